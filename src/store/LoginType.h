#pragma once

#include "store/BreloData.h"

#include <optional>

/// The values of the setting row's "loginType".
namespace LoginType {

/// The provider whose login and logout pages serve this login type. Only these types can sync and log out.
inline std::optional<BreloData::Provider> provider(const QString &loginType)
{
    if (loginType == "parse")
        return BreloData::Email;
    if (loginType == "facebook")
        return BreloData::Facebook;
    if (loginType == "google")
        return BreloData::Google;
    return std::nullopt;
}

inline bool isLoggedIn(const QString &loginType)
{
    return provider(loginType) || loginType == "parseTwitter";
}

} // namespace LoginType
