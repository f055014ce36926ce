#pragma once

#include "localserver/rest/RestService.h"
#include "localserver/server/HttpListener.h"
#include "platform/Clock.h"

#include <QSet>

/// Starts the loopback server and keeps it listening. Every new listen takes a new port.
class ServerControl
{
public:
    ServerControl(ServerHost &host, Clock &clock, const StorageLayout &storage,
                  HttpListener::PortPicker pickPort);

    /// Builds the service over the document root, which must exist by now.
    void preListen();
    /// Makes sure that the server listens; a failure is logged and left to the watchdog.
    void listen();
    void listenShutdown() { listener.shutdown(); }

    /// Starts the watchdog unless it runs.
    void httpTryExecution();
    void stopWatchdog() { lsCheckTimer.stop(); }

    bool listening() const { return listener.listening(); }
    quint16 port() const { return listener.localPort(); }
    /// Whether the server listens there now or has listened there in this run.
    bool isOwnPort(int port) const { return m_portsUsed.contains(port); }
    /// See AppRoot::loopbackAddress.
    QString loopbackAddress(const QString &location);
    /// What the web engine adds, as PageCheck::markHeader, to the requests of the application's own local
    /// pages: letters and digits, new at each run, and never logged.
    const QByteArray &pageMark() const { return m_pageMark; }

private:
    void tryToListen(const char *failurePrefix);

    ServerHost &m_host;
    Clock &m_clock;
    const StorageLayout &m_storage;
    QByteArray m_pageMark;
    std::optional<RestService> service;
    HttpListener listener;
    Timer lsCheckTimer;
    QSet<int> m_portsUsed;
};
