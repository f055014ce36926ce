#pragma once

#include "sites/roles/Site.h"

/// Login, sign-up and logout, the sync page with its record store, and the badge set-up page.
class AccountSite : public Site
{
public:
    explicit AccountSite(Context context);

private:
    Response logIn(const QJsonObject &form);
    Response identity(const Learner &learner) const;
    Response syncRecords(const QJsonObject &form);
    Response takeBadge(const QJsonObject &form);
};
