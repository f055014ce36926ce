#pragma once

#include <QObject>

class Clock;
class HttpConnection;
class ServerHost;

/// Carries out what an endpoint has left in SharedData's NextChangeViewPage for the time after its reply: a
/// "javascript:" call, a "breloscript:" command or a page id.
class DeferredAction : public QObject
{
public:
    DeferredAction(ServerHost &host, Clock &clock) : m_host(host), m_clock(clock) {}

    /// `connection` is the one whose reply has just been written.
    void run(HttpConnection &connection);

private:
    void runCommand(const QString &command, HttpConnection &connection);

    ServerHost &m_host;
    Clock &m_clock;
};
