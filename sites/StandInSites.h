#pragma once

#include "platform/Sites.h"
#include "sites/Learners.h"

#include <memory>
#include <vector>

class Site;

/// Plays the five online services on loopback, one port each. Destroying it closes every port and connection.
class StandInSites
{
public:
    /// The learners, their books and their badges are kept in `stateFolder`.
    explicit StandInSites(const QString &stateFolder);
    ~StandInSites();

    /// Serves each role whose address is plain HTTP on loopback; port 0 means any free port. False when a
    /// port cannot be had, though the other roles are served all the same.
    bool listen(const Sites &addresses);
    bool listenOnFreePorts();

    /// The addresses given to `listen`, with the ports that were taken.
    Sites addresses() const { return m_addresses; }
    QStringList servedRoles() const { return m_servedRoles; }

    Learners &learners() { return m_learners; }

private:
    template <typename Role>
    bool serve(const QString &role);

    Learners m_learners;
    Sites m_addresses;
    QStringList m_servedRoles;
    std::vector<std::unique_ptr<Site>> m_sites;
};
