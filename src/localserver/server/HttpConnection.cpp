#include "localserver/server/HttpConnection.h"

#include "localserver/errors/SocketError.h"
#include "localserver/server/HttpResponse.h"
#include "localserver/server/ServerLimits.h"
#include "platform/Addresses.h"
#include "platform/Logger.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {

const Logger logger("HttpConnection");

/// Framed input that the connection will not take.
struct TooLarge : std::length_error {
    using std::length_error::length_error;
};

constexpr qint64 readAhead = 64 << 10;
constexpr int piecesPerTurn = 32;
/// A peer that pipelines without end must not hold the event thread.
constexpr int requestsPerTurn = 32;
constexpr QByteArrayView headerEnd = "\r\n\r\n";

/// Queries (a referrer has one too) and credentials, the mark of the application's own pages among them, stay
/// out of the log.
void logHeader(const QList<QStringView> &lines)
{
    static const QRegularExpression credentials(R"(\A(\s*(?:cookie|authorization|content-language)\s*:).*)",
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QStringView line : lines)
        logger.debug(Address::withoutQuery(line.toString()).replace(credentials, "\\1"));
}

HttpRequest getHttpRequest(const QString &header, quint16 localPort)
{
    const QList<QStringView> lines = QStringView(header).split(u"\r\n");
    // A lone CR or LF would be echoed into the reply's own header lines.
    if (std::any_of(lines.begin(), lines.end(),
                    [](QStringView line) { return line.contains('\r') || line.contains('\n'); }))
        throw std::invalid_argument("A line of the header holds a lone CR or LF.");
    if (logger.isDebugEnabled())
        logHeader(lines);

    HttpRequest::Headers headers;
    for (const QStringView line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = line.first(colon).trimmed().toString().toLower();
        QString value = line.sliced(colon + 1).trimmed().toString();
        // Where two readers of one request could take different hosts or lengths, a later line must not
        // silently win: a proxy and this server would then see two different requests.
        if (name == u"host" && headers.contains(name))
            throw std::invalid_argument("The request names its host twice.");
        if (name == u"content-length") {
            if (headers.contains(name))
                value = headers.value(name) + ',' + value;
            const QStringList lengths = value.split(',');
            if (std::any_of(lengths.begin(), lengths.end(), [&](const QString &length) {
                    return length.trimmed() != lengths.first().trimmed();
                }))
                throw std::invalid_argument("The request gives two different lengths.");
            value = lengths.first().trimmed();
        }
        headers.insert(name, value);
    }
    return {lines.first().toString(), std::move(headers), localPort};
}

} // namespace

HttpConnection::HttpConnection(qintptr descriptor, Clock &clock, QObject *parent,
                               std::function<bool()> othersWait)
    : QObject(parent), m_socket(new PeerSocket(descriptor, this)), m_clock(clock),
      m_othersWait(std::move(othersWait)), m_lastHeard(clock.now()), m_watch(clock)
{
    // One check in each span, not a timer for each request: a busy connection answers thousands a second.
    m_watch.startRepeating(ServerLimits::requestTimeout, [this] {
        noteTaken();
        // A reply moves only while it is read.
        const qint64 taken = m_socket->bytesTaken();
        const bool moved = std::exchange(m_takenAtCheck, taken) != taken;
        if (!std::exchange(m_answered, false) && !moved && !mayGoOnReading())
            dispose();
    });
    connect(m_socket, &PeerSocket::readyRead, this, &HttpConnection::onSocketData);
    connect(m_socket, &PeerSocket::bytesWritten, this, &HttpConnection::onSocketData);
    connect(m_socket, &PeerSocket::disconnected, this, &HttpConnection::dispose);
}

void HttpConnection::send(QByteArray head, HttpBody body)
{
    if (!m_socket || !m_socket->isOpen())
        throw SocketError("The connection is closed.");
    m_unsent = std::move(body);
    writePiece(std::move(head));
}

void HttpConnection::closeWhenSent()
{
    m_closing = true;
    if (!m_socket || isSending())
        return;
    if (!std::exchange(m_lingering, true)) {
        // Closed while bytes of the peer wait unread, the socket would be reset, and the end of the reply
        // that the system still holds lost. So the output ends, and the input is dropped until the peer
        // closes or the time-out passes.
        m_socket->endOutput();
        m_buffer.clear();
        m_pending.reset();
        m_watch.start(ServerLimits::requestTimeout, [this] { dispose(); });
    }
    discardInput();
}

void HttpConnection::dispose()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    std::exchange(m_socket, nullptr)->close();
    m_watch.stop();
    m_buffer.clear();
    m_pending.reset();
    m_unsent = {};
    emit closed();
    if (!m_working)
        deleteLater();
}

std::optional<Clock::Duration> HttpConnection::idleSince() const
{
    if (!m_socket || m_working)
        return std::nullopt;
    if (m_lingering) // all its replies have left
        return Clock::Duration::min();
    noteTaken();
    // The system may still hold much of a reply that it took, for a peer that reads it slowly.
    if (!m_buffer.isEmpty() || m_pending || isSending() || m_socket->bytesTaken() < m_socket->bytesSent())
        return std::nullopt;
    return m_lastHeard;
}

/// A peer is heard also while its system takes the reply that this one's had taken long before.
void HttpConnection::noteTaken() const
{
    if (const qint64 taken = m_socket->bytesTaken(); std::exchange(m_takenSeen, taken) != taken)
        m_lastHeard = m_clock.now();
}

/// A reply whose peer has shown no progress for a span is given longer while no client waits for the place.
bool HttpConnection::mayGoOnReading() const
{
    const bool replying = isSending() || m_socket->bytesTaken() < m_socket->bytesSent();
    return replying && !m_lingering && !m_othersWait() &&
           m_clock.now() - m_lastHeard < ServerLimits::slowReaderTimeout;
}

/// Goes on as far as the socket allows, whenever bytes have arrived or left.
void HttpConnection::onSocketData()
{
    m_lastHeard = m_clock.now();
    if (m_working) // the application may run the event loop while it handles a request
        return;
    m_working = true;
    try {
        fetchRequestStream();
    } catch (const TooLarge &error) {
        refuse(413, error.what());
    } catch (const std::exception &error) {
        refuse(400, error.what());
    }
    m_working = false;
    if (!m_socket)
        deleteLater();
}

void HttpConnection::fetchRequestStream()
{
    for (int answered = 0; sendRest();) {
        if (m_closing)
            return closeWhenSent();
        if (answered == requestsPerTurn) {
            // Others, and the rest of the application, have their turn; then this goes on where it stopped.
            QMetaObject::invokeMethod(this, &HttpConnection::onSocketData, Qt::QueuedConnection);
            return;
        }
        if (const auto request = takeRequest()) {
            handleRequest(*request);
            ++answered;
        } else if (const QByteArray bytes = m_socket->read(readAhead); !bytes.isEmpty())
            m_buffer += bytes;
        else if (m_socket->atEnd() || !m_socket->isOpen())
            return dispose(); // every reply asked for has left
        else
            return;
    }
}

void HttpConnection::discardInput()
{
    for (int turn = 0; turn < piecesPerTurn; ++turn) {
        if (m_socket->read(readAhead).isEmpty()) {
            if (m_socket->atEnd() || !m_socket->isOpen())
                dispose();
            return;
        }
    }
    m_socket->notifyWhenReadable(); // the event loop gets its turn while a peer goes on sending
}

/// The next request once it is complete. Throws when the input is malformed.
std::optional<HttpRequest> HttpConnection::takeRequest()
{
    if (!m_pending) {
        // The limit holds for this head alone; requests may follow it in the buffer.
        const qsizetype end = QByteArrayView(m_buffer)
                                  .first(std::min(m_buffer.size(), ServerLimits::headLimit))
                                  .indexOf(headerEnd);
        if (end < 0 && m_buffer.size() >= ServerLimits::headLimit)
            throw std::length_error("The header is too long.");
        if (end < 0)
            return std::nullopt;
        HttpRequest request =
            getHttpRequest(QString::fromUtf8(m_buffer.constData(), end), m_socket->localPort());
        m_buffer.remove(0, end + headerEnd.size());

        m_bodyLeft = request.contentLength().value_or(0);
        if (m_bodyLeft > ServerLimits::bodyLimit)
            throw TooLarge("The body is too long.");
        if (m_bodyLeft == 0 || request.method() == u"GET")
            return request;
        m_pending = std::move(request);
    }

    if (m_buffer.isEmpty())
        return std::nullopt;
    // Nothing reads a body, so it is dropped as it arrives.
    const qsizetype dropped = std::min(m_bodyLeft, qint64(m_buffer.size()));
    m_buffer.remove(0, dropped);
    if ((m_bodyLeft -= dropped) > 0)
        return std::nullopt;
    return std::exchange(m_pending, std::nullopt);
}

void HttpConnection::handleRequest(const HttpRequest &request)
{
    m_answered = true;
    HttpResponse response(*this, &request);
    response.setConnection(request.connection());
    emit handle({request, response});
}

void HttpConnection::refuse(int status, const char *reason)
{
    logger.debug(reason);
    HttpResponse response(*this);
    response.setConnection("close");
    response.setStatusCode(status);
    response.contentType = "text/plain";
    response.setBody(QByteArray());
    try {
        response.flush();
        closeWhenSent();
    } catch (const SocketError &error) {
        logger.error("The reply to a malformed request was not written:", error.what());
        dispose();
    }
}

/// Queues the next piece of the body behind `piece`, so that a short reply leaves in one packet.
void HttpConnection::writePiece(QByteArray piece)
{
    if (m_unsent.takePiece(piece) && m_socket->write(std::move(piece)))
        return;
    // The length has been promised: only closing tells the peer that the rest will not come.
    Logger::plain().debug("The body of a reply broke off.");
    dispose();
}

/// Sends as much of the present reply as the peer takes. True when all of it has left.
bool HttpConnection::sendRest()
{
    for (int turn = 0; m_socket && m_socket->bytesToWrite() == 0; ++turn) {
        if (m_unsent.size() == 0)
            return true;
        if (turn == piecesPerTurn) { // the event loop gets its turn during a long file
            m_socket->notifyWhenWritable();
            return false;
        }
        writePiece();
    }
    return false;
}
