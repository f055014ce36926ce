#include "platform/Sites.h"

#include "BuildConfig.h"
#include "platform/Addresses.h"

#include <QHash>

Sites Sites::compiledIn()
{
    return {BRELO_SITE_ACCOUNT, BRELO_SITE_LIBRARY, BRELO_SITE_PROXY, BRELO_SITE_HOME, BRELO_SITE_BADGES};
}

bool Sites::holdPage(const QString &address) const
{
    const QString origin = Address::origin(address);
    const QStringList sites = addresses();
    return !origin.isEmpty() &&
           std::ranges::any_of(sites, [&](const QString &site) { return Address::origin(site) == origin; });
}

QString *Sites::byRole(const QString &role)
{
    const QHash<QString, QString *> roles{{"account", &account},
                                          {"library", &library},
                                          {"proxy", &proxy},
                                          {"home", &home},
                                          {"badges", &badges}};
    return roles.value(role);
}
