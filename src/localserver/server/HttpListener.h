#pragma once

#include "localserver/server/DeferredAction.h"
#include "localserver/server/ServerLimits.h"
#include "localserver/services/EmptyService.h"

#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpServer;
struct HandleEvent;

/// The loopback server: accepts connections, checks their requests, hands them to its service and writes the
/// replies. It may be closed, shut down and started again from within any call that it makes to its host.
class HttpListener : public QObject
{
public:
    using PortPicker = std::function<quint16()>;

    HttpListener(ServerHost &host, Clock &clock, std::function<void(const QString &)> log,
                 PortPicker pickPort);
    ~HttpListener() override;

    /// One of the hundred ports from 8081 upward.
    static quint16 randomPort();

    /// The service is not owned. Without one every request fails.
    void setService(IService *service) { m_service = service; }

    /// Does nothing while listening. A port that is not positive leaves the choice to the picker.
    /// Throws SocketError with the socket's message.
    void listen(int port, const QString &address = "127.0.0.1");
    bool listening() const;
    /// 0 when not listening.
    quint16 localPort() const;

    /// The connections served at once, below what the process's descriptor limit leaves.
    int connectionLimit() const { return m_connectionLimit; }

    /// Stops listening and disposes every connection.
    void close();
    void shutdown() { close(); }

private:
    void onClose();
    void onConnect(qintptr descriptor);
    void onConnectionClose(HttpConnection *connection);
    bool full() const { return m_connections.size() >= m_connectionLimit; }
    /// Clients may wait in the backlog, for a place or for descriptors.
    bool clientsMayWait() const { return full() || m_outOfDescriptors; }
    bool accepting() const;
    void acceptWaiting();
    HttpConnection *longestIdle() const;
    void waitForPlace();
    void waitForDescriptors();
    void resumeAccepting();
    void stopAccepting();
    void onHandle(const HandleEvent &event);
    void serve(const HttpRequest &request, HttpResponse &response);
    void exitHandling(HttpResponse &response);

    ServerHost &m_host;
    Clock &m_clock;
    std::function<void(const QString &)> m_log;
    PortPicker m_pickPort;
    DeferredAction m_deferredAction;
    EmptyService m_emptyService;
    IService *m_service = &m_emptyService;
    std::unique_ptr<QTcpServer> _serverSocket;
    std::unique_ptr<QSocketNotifier> m_acceptable; ///< on the listening socket, enabled while accepting
    int m_connectionLimit;
    bool m_outOfDescriptors = false; ///< the last try to accept found none for the next client
    QList<HttpConnection *> m_connections;
    Timer m_placeCheck{m_clock};
};
