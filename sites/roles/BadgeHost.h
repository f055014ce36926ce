#pragma once

#include "sites/roles/Site.h"

/// The Open Badges 1.0 documents: badge classes, their issuer and criteria, and hosted assertions.
class BadgeHost : public Site
{
public:
    explicit BadgeHost(Context context);

private:
    QJsonObject badgeClass(const QString &contentID) const;
    Response assertion(const QString &learnerId, const QString &contentID) const;
};
