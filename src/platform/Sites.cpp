#include "platform/Sites.h"

#include "BuildConfig.h"

#include <QHash>

Sites Sites::compiledIn()
{
    return {BRELO_SITE_ACCOUNT, BRELO_SITE_LIBRARY, BRELO_SITE_PROXY, BRELO_SITE_HOME, BRELO_SITE_BADGES};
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
