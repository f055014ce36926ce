/*
 * Starts a server for each role and writes the port it got back into that role's address. The
 * servers share references to one address table and one learner store, so a page built later shows
 * the final ports of the other roles.
 */
#include "sites/StandInSites.h"

#include "sites/roles/AccountSite.h"
#include "sites/roles/BadgeHost.h"
#include "sites/roles/HomeSite.h"
#include "sites/roles/LibrarySite.h"
#include "sites/roles/ProxySite.h"

StandInSites::StandInSites(const QString &stateFolder) : m_learners(stateFolder) {}

// Defined here, where Site is a complete type, as destroying the pointers needs it.
StandInSites::~StandInSites() = default;

template <typename Role>
bool StandInSites::serve(const QString &role)
{
    QString &address = *m_addresses.byRole(role);
    QUrl url(address);
    const QHostAddress host(url.host() == "localhost" ? "127.0.0.1" : url.host());
    // An address elsewhere counts as success, because there is nothing to serve for it.
    if (url.scheme() != "http" || !host.isLoopback())
        return true;

    auto site = std::make_unique<Role>(Site::Context{m_addresses, m_learners});
    const quint16 port = site->listen(host, url.port(80));
    if (port == 0)
        return false;
    url.setPort(port);
    address = url.toString();
    m_servedRoles.append(role);
    m_sites.push_back(std::move(site));
    return true;
}

bool StandInSites::listen(const Sites &addresses)
{
    // The old servers go first, so that their ports are free to be taken again.
    m_sites.clear();
    m_servedRoles.clear();
    m_addresses = addresses;
    // A braced list runs each call from left to right, even after one has failed; a chain of &&
    // would stop at the first taken port.
    const QList<bool> results{serve<AccountSite>("account"), serve<LibrarySite>("library"),
                              serve<ProxySite>("proxy"), serve<HomeSite>("home"), serve<BadgeHost>("badges")};
    return !results.contains(false);
}

bool StandInSites::listenOnFreePorts()
{
    const QString any = "http://127.0.0.1:0";
    return listen({any, any, any, any, any});
}
