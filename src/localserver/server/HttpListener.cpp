#include "localserver/server/HttpListener.h"

#include "localserver/ServerHost.h"
#include "localserver/errors/BlockResponseSignal.h"
#include "localserver/errors/SocketError.h"
#include "localserver/server/HttpConnection.h"
#include "localserver/server/ServerLimits.h"
#include "platform/Addresses.h"
#include "platform/Logger.h"

#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpServer>

#include <limits>

namespace {

const Logger logger("HttpListener");

constexpr int firstPort = 8081;
constexpr int portCount = 100;
/// Qt's own number.
constexpr int acceptsPerTurn = 30;

/// Hands each accepted socket over before Qt makes a socket of its own for it.
class Acceptor : public QTcpServer
{
public:
    explicit Acceptor(std::function<void(qintptr)> take) : m_take(std::move(take)) {}

protected:
    void incomingConnection(qintptr descriptor) override { m_take(descriptor); }

private:
    std::function<void(qintptr)> m_take;
};

/// The status of a request that no service is to see.
std::optional<int> refusal(const HttpRequest &request)
{
    static const QStringList versions{"HTTP/1.1", "HTTP/1.0"};
    static const QStringList methods{"GET", "POST", "PUT", "DELETE", "HEAD"};
    if (!versions.contains(request.version()))
        return 505;
    if (!methods.contains(request.method()))
        return 501;
    if ((request.method() == u"POST" || request.method() == u"PUT") && !request.contentLength())
        return 411;
    return std::nullopt;
}

} // namespace

HttpListener::HttpListener(ServerHost &host, Clock &clock, std::function<void(const QString &)> log,
                           PortPicker pickPort)
    : m_host(host), m_clock(clock), m_log(std::move(log)), m_pickPort(std::move(pickPort)),
      m_deferredAction(host, clock)
{}

HttpListener::~HttpListener()
{
    close();
}

quint16 HttpListener::randomPort()
{
    return firstPort + QRandomGenerator::global()->bounded(portCount);
}

void HttpListener::listen(int port, const QString &address)
{
    if (listening())
        return;
    if (port > std::numeric_limits<quint16>::max())
        throw SocketError("The port is out of range.");

    _serverSocket = std::make_unique<Acceptor>([this](qintptr descriptor) { onConnect(descriptor); });
    _serverSocket->setProxy(QNetworkProxy::NoProxy);
    // Such a socket accepts nothing more, yet says that it listens; closed, it is noticed and replaced.
    connect(_serverSocket.get(), &QTcpServer::acceptError, this, &HttpListener::close);
    _serverSocket->setListenBacklogSize(ServerLimits::listenBacklog);
    if (!_serverSocket->listen(QHostAddress(address), port > 0 ? port : m_pickPort()))
        throw SocketError(_serverSocket->errorString().toStdString(), _serverSocket->serverError());
}

bool HttpListener::listening() const
{
    return _serverSocket && _serverSocket->isListening();
}

quint16 HttpListener::localPort() const
{
    return listening() ? _serverSocket->serverPort() : 0;
}

void HttpListener::close()
{
    if (!listening())
        return;
    _serverSocket->close();
    onClose();
}

void HttpListener::onClose()
{
    for (HttpConnection *connection : std::exchange(m_connections, {}))
        connection->dispose();
}

void HttpListener::onConnect(qintptr descriptor)
{
    if (full()) {
        if (HttpConnection *idle = longestIdle())
            idle->dispose();
    }
    auto *connection = new HttpConnection(descriptor, m_clock, this);
    connect(connection, &HttpConnection::handle, this, &HttpListener::onHandle, Qt::DirectConnection);
    connect(connection, &HttpConnection::closed, this, [this, connection] { onConnectionClose(connection); });
    m_connections << connection;
    if (full())
        waitForPlace();
}

void HttpListener::onConnectionClose(HttpConnection *connection)
{
    m_connections.removeOne(connection);
    if (!full())
        resumeAccepting();
}

/// The connection on which nothing has been under way for longest, if that has lasted the grace.
HttpConnection *HttpListener::longestIdle() const
{
    HttpConnection *longest = nullptr;
    const Clock::Duration latest = m_clock.now() - ServerLimits::idleGrace;
    Clock::Duration since = latest;
    for (HttpConnection *connection : m_connections) {
        if (const auto idle = connection->idleSince();
            idle && *idle <= latest && (!longest || *idle < since)) {
            longest = connection;
            since = *idle;
        }
    }
    return longest;
}

/// New clients wait in the backlog until a connection closes, or one has been idle long enough to give its
/// place to the next.
void HttpListener::waitForPlace()
{
    if (longestIdle())
        return;
    // Pausing alone would not stop the accepts under way; no place for a pending one stops them at once.
    _serverSocket->setMaxPendingConnections(0);
    m_placeCheck.start(ServerLimits::idleGrace / 4, [this] {
        if (!full() || longestIdle())
            resumeAccepting();
        else
            waitForPlace();
    });
}

void HttpListener::resumeAccepting()
{
    m_placeCheck.stop();
    if (listening() && _serverSocket->maxPendingConnections() == 0) {
        _serverSocket->setMaxPendingConnections(acceptsPerTurn);
        _serverSocket->resumeAccepting();
    }
}

void HttpListener::onHandle(const HandleEvent &event)
{
    if (full()) // others may wait for a place
        event.response.setConnection("close");
    try {
        // A page of any site may reach the server under a name of its own that leads to this device; only a
        // request to the loopback address is answered. A program that names no host is served as well.
        if (const QString host = event.request.host(); !host.isEmpty() && !Address::isLoopbackHost(host))
            event.response.refuse(421);
        else if (const auto status = refusal(event.request))
            event.response.setStatusCode(*status);
        else
            serve(event.request, event.response);
        exitHandling(event.response);
    } catch (const BlockResponseSignal &) {
        return;
    } catch (const std::exception &error) {
        Logger::plain().debug("A reply or its deferred action failed:", error.what());
        event.response.httpConnection().dispose();
    }
}

void HttpListener::serve(const HttpRequest &request, HttpResponse &response)
{
    try {
        if (!m_service)
            throw std::logic_error("There is no service.");
        m_service->doService(request, response);
    } catch (const std::exception &error) {
        logger.error("(500 Internal Server Error)", error.what());
        m_host.pageSelect("FtMyBookBtn");
        response.setStatusCode(500);
    }
}

void HttpListener::exitHandling(HttpResponse &response)
{
    if (response.isBodyEmpty() && response.statusCode() >= 400) {
        response.contentType = "text/html";
        response.setBody("<html><body><h1>" + response.status() + "</h1></body></html>");
    }
    response.flush();
    if (!response.isRefused())
        m_deferredAction.run(response.httpConnection());
}
