/*
 * Runs the local HTTP listener on a port that may change, and translates addresses to the present
 * one. `preListen` gives the listener its service, `listen` opens it, and the repeating timer
 * calls the same `tryToListen`, which does nothing while the listener is up. The ports gathered
 * there let `loopbackAddress` recognise locations made for an earlier port.
 */
#include "shell/ServerControl.h"

#include "localserver/errors/SocketError.h"
#include "shell/ShellLog.h"
#include "store/BreloData.h"
#include "store/StorageLayout.h"

#include <QAbstractSocket>
#include <QRandomGenerator>

namespace {

constexpr auto watchdogInterval = 3000ms;
constexpr int portDraws = 10;

void logging(const QString &line)
{
    shellLog().info("HttpListener logging: ", line);
}

} // namespace

ServerControl::ServerControl(ServerHost &host, Clock &clock, const StorageLayout &storage,
                             HttpListener::PortPicker pickPort)
    : m_host(host), m_clock(clock), m_storage(storage),
      m_pageMark(QByteArray::number(QRandomGenerator::system()->generate64(), 36) +
                 QByteArray::number(QRandomGenerator::system()->generate64(), 36)),
      listener(host, clock, logging, std::move(pickPort)), lsCheckTimer(clock)
{
    listener.setService(nullptr);
}

void ServerControl::preListen()
{
    if (!QFileInfo(m_storage.docRoot()).isDir()) {
        shellLog().error("docroot path is not found.");
        return;
    }
    // The listener is given a pointer into the optional, so a service built anew must be handed
    // over again.
    service.emplace(m_storage, m_host, m_clock, PageCheck(m_pageMark)).autoIndex = true;
    listener.setService(&*service);
}

void ServerControl::listen()
{
    tryToListen("root listen listener Error");
}

void ServerControl::httpTryExecution()
{
    if (!lsCheckTimer.running())
        lsCheckTimer.startRepeating(watchdogInterval, [this] { tryToListen("listener.listening NG Error"); });
}

QString ServerControl::loopbackAddress(const QString &location)
{
    listen();
    const QString base = "http://localhost:" + QString::number(port());
    if (location.startsWith('/'))
        return base + location;
    static const QRegularExpression loopback(R"(\Ahttp://(?:localhost|127\.0\.0\.1):(\d+)(?=/))");
    const QRegularExpressionMatch match = loopback.match(location);
    return m_portsUsed.contains(match.captured(1).toInt()) ? base + location.mid(match.capturedEnd())
                                                           : location;
}

/// Another program may hold the port drawn; the next draw is tried at once, since a page that asks for the
/// port now cannot wait for the watchdog.
void ServerControl::tryToListen(const char *failurePrefix)
{
    const int configured = BreloData::getLocalWebServerPORT().toInt();
    for (int attempt = 0; !listening() && attempt < portDraws; ++attempt) {
        try {
            listener.listen(configured, BreloData::getLocalWebServerIPaddress());
            m_portsUsed.insert(port());
            shellLog().info("Listening on port", port());
        } catch (const SocketError &error) {
            shellLog().warn(failurePrefix, error.what());
            // A configured port would be the same on the next try, so only a drawn port that is in
            // use leads to another draw, with ten tries at most.
            if (configured > 0 || error.code != QAbstractSocket::AddressInUseError)
                return;
        }
    }
}
