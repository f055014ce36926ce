#pragma once

#include <QString>

/// Who this application is.
namespace AppDescriptor {

QString id();
QString versionNumber();

/// What every URL that opens the application starts with.
inline constexpr QLatin1String urlScheme("rezazizerer://");

} // namespace AppDescriptor
