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

constexpr qint64 bodyLimit = 16 << 20;
constexpr qint64 readAhead = 64 << 10;
constexpr int piecesPerTurn = 32;
constexpr QByteArrayView headerEnd = "\r\n\r\n";

/// Queries (a referrer has one too) and credentials stay out of the log.
void logHeader(const QList<QStringView> &lines)
{
    static const QRegularExpression credentials(R"(\A(\s*(?:cookie|authorization)\s*:).*)",
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QStringView line : lines)
        logger.debug(Address::withoutQuery(line.toString()).replace(credentials, "\\1"));
}

HttpRequest getHttpRequest(const QString &header)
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
        if (const qsizetype colon = line.indexOf(':'); colon >= 0)
            headers.insert(line.first(colon).trimmed().toString().toLower(),
                           line.sliced(colon + 1).trimmed().toString());
    }
    return {lines.first().toString(), std::move(headers)};
}

} // namespace

HttpConnection::HttpConnection(qintptr descriptor, QObject *parent)
    : QObject(parent), m_socket(new PeerSocket(descriptor, this))
{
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
    if (m_socket && m_unsent.size() == 0 && m_socket->bytesToWrite() == 0)
        dispose();
}

void HttpConnection::dispose()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    std::exchange(m_socket, nullptr)->close();
    m_buffer.clear();
    m_pending.reset();
    m_unsent = {};
    emit closed();
    if (!m_working)
        deleteLater();
}

/// Goes on as far as the socket allows, whenever bytes have arrived or left.
void HttpConnection::onSocketData()
{
    if (m_working) // the application may run the event loop while it handles a request
        return;
    m_working = true;
    try {
        fetchRequestStream();
    } catch (const std::exception &error) {
        refuse(error.what());
    }
    m_working = false;
    if (!m_socket)
        deleteLater();
}

void HttpConnection::fetchRequestStream()
{
    while (sendRest()) {
        if (m_closing)
            return closeWhenSent();
        if (const auto request = takeRequest())
            handleRequest(*request);
        else if (const QByteArray bytes = m_socket->read(readAhead); !bytes.isEmpty())
            m_buffer += bytes;
        else if (m_socket->atEnd() || !m_socket->isOpen())
            return dispose(); // every reply asked for has left
        else
            return;
    }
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
        HttpRequest request = getHttpRequest(QString::fromUtf8(m_buffer.constData(), end));
        m_buffer.remove(0, end + headerEnd.size());

        const qint64 length = request.contentLength().value_or(0);
        if (length > bodyLimit)
            throw std::length_error("The body is too long.");
        if (length == 0 || request.method() == u"GET")
            return request;
        m_pending = std::move(request);
    }

    const qint64 length = m_pending->contentLength().value_or(0);
    if (m_buffer.isEmpty() || m_buffer.size() < length)
        return std::nullopt;
    if (length < 0)
        throw std::length_error("The body has a negative length.");
    m_pending->requestBody = m_buffer.first(length);
    m_buffer = m_buffer.sliced(length);
    return std::exchange(m_pending, std::nullopt);
}

void HttpConnection::handleRequest(const HttpRequest &request)
{
    HttpResponse response(*this, &request);
    response.setConnection(request.connection());
    emit handle({m_socket, request, response});
}

void HttpConnection::refuse(const char *reason)
{
    logger.debug(reason);
    HttpResponse response(*this);
    response.setConnection("close");
    response.setStatusCode(400);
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
