#pragma once

#include <QString>

class ServerControl;
class StorageLayout;

/// Tells the pages that the application talks to from all others: those of its own loopback server, its own
/// files in storage and the configured sites. Any other page may be shown, but is told nothing, and nothing
/// that it asks for is done.
class TrustedPages
{
public:
    TrustedPages(const ServerControl &server, const StorageLayout &storage)
        : m_server(server), m_storage(storage)
    {}

    bool trusts(const QString &address) const;
    /// Whether it is a page of the application's own: of its loopback server, at a port where the server
    /// listens or has listened, or a file of the storage's document root.
    bool isOwn(const QString &address) const;

private:
    const ServerControl &m_server;
    const StorageLayout &m_storage;
};
