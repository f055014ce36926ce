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
#include <QSocketNotifier>
#include <QTcpServer>

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

const Logger logger("HttpListener");

constexpr int firstPort = 8081;
constexpr int portCount = 100;
/// Connections taken in one turn of the event loop; the rest wait for the next turn.
constexpr int acceptsPerTurn = 30;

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
      m_deferredAction(host, clock),
      m_connectionLimit(ServerLimits::connectionBound(PeerSocket::descriptorLimit()))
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

    stopAccepting();
    _serverSocket = std::make_unique<QTcpServer>();
    _serverSocket->setProxy(QNetworkProxy::NoProxy);
    _serverSocket->setListenBacklogSize(ServerLimits::listenBacklog);
    if (!_serverSocket->listen(QHostAddress(address), port > 0 ? port : m_pickPort()))
        throw SocketError(_serverSocket->errorString().toStdString(), _serverSocket->serverError());
    // The toolkit would try again at once, and for ever, to accept while descriptors run short; the
    // connections are taken here instead, before it could wrap them in sockets of its own.
    _serverSocket->pauseAccepting();
    m_acceptable =
        std::make_unique<QSocketNotifier>(_serverSocket->socketDescriptor(), QSocketNotifier::Read);
    connect(m_acceptable.get(), &QSocketNotifier::activated, this, &HttpListener::acceptWaiting);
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
    stopAccepting();
    m_placeCheck.stop();
    m_outOfDescriptors = false;
    _serverSocket->close();
    onClose();
}

void HttpListener::onClose()
{
    for (HttpConnection *connection : std::exchange(m_connections, {}))
        connection->dispose();
}

void HttpListener::acceptWaiting()
{
    for (int turn = 0; turn < acceptsPerTurn && accepting(); ++turn) {
        const PeerSocket::Accepted accepted = PeerSocket::accept(_serverSocket->socketDescriptor());
        m_outOfDescriptors = accepted.outcome == PeerSocket::Accepted::OutOfDescriptors;
        switch (accepted.outcome) {
        case PeerSocket::Accepted::Taken:
            onConnect(accepted.descriptor);
            break;
        case PeerSocket::Accepted::Aborted:
            break;
        case PeerSocket::Accepted::NoneWaits:
            return;
        case PeerSocket::Accepted::OutOfDescriptors:
            if (HttpConnection *idle = longestIdle()) {
                idle->dispose(); // its descriptor goes to the next client
                break;
            }
            return waitForDescriptors();
        case PeerSocket::Accepted::Failed:
            // Such a socket accepts nothing more, yet says that it listens; closed, it is noticed and
            // replaced.
            logger.error("Accepting failed:", std::strerror(errno));
            return close();
        }
    }
}

void HttpListener::onConnect(qintptr descriptor)
{
    if (full()) {
        if (HttpConnection *idle = longestIdle())
            idle->dispose();
    }
    auto *connection = new HttpConnection(descriptor, m_clock, this, [this] { return clientsMayWait(); });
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
    m_acceptable->setEnabled(false);
    m_placeCheck.start(ServerLimits::idleGrace / 4, [this] {
        if (!full() || longestIdle())
            resumeAccepting();
        else
            waitForPlace();
    });
}

/// The system has no descriptor for the next client, and the listening socket stays readable while it waits:
/// accepting rests, or it would be tried again at once and for ever.
void HttpListener::waitForDescriptors()
{
    logger.debug("Out of descriptors: the next clients wait.");
    m_acceptable->setEnabled(false);
    m_placeCheck.start(ServerLimits::descriptorRetry, [this] {
        if (!full())
            resumeAccepting();
        else
            waitForPlace();
    });
}

void HttpListener::resumeAccepting()
{
    m_placeCheck.stop();
    if (listening() && !m_acceptable->isEnabled())
        m_acceptable->setEnabled(true);
}

/// Also from within the notifier's own notice.
void HttpListener::stopAccepting()
{
    if (m_acceptable) {
        m_acceptable->setEnabled(false);
        m_acceptable.release()->deleteLater();
    }
}

bool HttpListener::accepting() const
{
    return m_acceptable && m_acceptable->isEnabled();
}

void HttpListener::onHandle(const HandleEvent &event)
{
    if (clientsMayWait())
        event.response.setConnection("close");
    try {
        // A page of any site may reach the server under a name of its own that leads to this device; only a
        // request to the loopback address, at this server's port, is answered. A program that names no host
        // is served as well.
        if (const QString host = event.request.host();
            !host.isEmpty() && !Address::isLoopbackHost(host, event.request.localPort()))
            event.response.refuse(421);
        else if (m_service && !m_service->admits(event.request))
            event.response.refuse(403);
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
