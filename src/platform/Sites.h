#pragma once

#include <QStringList>

/// The online services by role. Each address is scheme, host and port, without a path.
struct Sites {
    QString account;
    QString library;
    QString proxy;
    QString home;
    QString badges;

    /// The addresses that the build was configured with.
    static Sites compiledIn();

    /// All five.
    QStringList addresses() const { return {account, library, proxy, home, badges}; }

    /// Whether the address is of a page of one of the five, by its scheme, host and port.
    bool holdPage(const QString &address) const;

    /// The address of the role with this name, or null when there is no such role.
    QString *byRole(const QString &role);
};
