/*
 * Gathers a reply's status, headers and body, then turns them into one head and passes head and
 * body to the connection. Until flush() the setters only store values, and a later one replaces an
 * earlier; flush() sends once. Values kept outside the header map, such as the content range, are
 * written by head() only when they apply.
 */
#include "localserver/server/HttpResponse.h"

#include "localserver/server/HttpConnection.h"
#include "localserver/utils/DateUtil.h"
#include "platform/Logger.h"

#include <QStringBuilder>

namespace {

const Logger logger("HttpResponse");

// A code missing here gets an empty phrase, so its status line ends in a space.
const QHash<int, QString> phrases{
    {200, "OK"},
    {201, "Created"},
    {204, "No Content"},
    {206, "Partial Content"},
    {301, "Moved Permanently"},
    {304, "Not Modified"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {413, "Payload Too Large"},
    {414, "Request-URI Too Long"},
    {416, "Range Not Satisfiable"},
    {421, "Misdirected Request"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

} // namespace

HttpResponse::HttpResponse(HttpConnection &connection, const HttpRequest *request)
    : m_connection(connection), m_request(request)
{}

QString HttpResponse::status() const
{
    return QString::number(m_statusCode) % u' ' % phrases.value(m_statusCode);
}

void HttpResponse::setConnection(const QString &value)
{
    const QString name = QStringLiteral("Connection");
    if (value.isEmpty())
        m_headers.remove(name);
    else
        addHeader(name, value);
}

void HttpResponse::setAllowMethods(const QStringList &methods)
{
    setStatusCode(405);
    addHeader("Allow", methods.join(", "));
}

void HttpResponse::setContentRange(qint64 first, qint64 last, qint64 total)
{
    // Kept apart from the header map because head() writes it only along with a body. The file
    // service's 416, which has no span to name, adds its own header instead.
    m_contentRange = QString("bytes %1-%2/%3").arg(first).arg(last).arg(total);
}

void HttpResponse::setLastModified(const QDateTime &instant)
{
    addHeader(QStringLiteral("Last-Modified"), DateUtil::toRFC822(instant));
}

void HttpResponse::flush()
{
    if (m_written)
        return;
    // Built before the body is moved out below, since head() reads its size. The reply to HEAD
    // thus announces the length of a body that it does not send.
    const QString lines = head();
    logger.debug(lines);
    const bool sendsBody = m_body && !(m_request && m_request->method() == u"HEAD");
    m_connection.send(lines.toUtf8(), sendsBody ? std::move(*m_body) : HttpBody());
    m_written = true;
    // Comes after send(), so that the reply just begun still leaves before the connection ends.
    if (m_request && m_headers.value(QStringLiteral("Connection")) == u"close")
        m_connection.closeWhenSent();
}

QString HttpResponse::head() const
{
    QString lines;
    lines.reserve(512);
    lines += u"HTTP/1.1 " % status() % u"\r\n";
    const auto add = [&](QStringView name, QStringView value) { lines += name % u": " % value % u"\r\n"; };

    add(u"Date", DateUtil::toRFC822(QDateTime::currentDateTimeUtc()));
    add(u"Server", u"Tarvek/0.1.0");
    for (const auto &[name, value] : m_headers.asKeyValueRange())
        add(name, value);
    if (!location.isEmpty())
        add(u"Location", location);
    // A body of no bytes still states its length and type; a 204 or 304 without a body states
    // neither.
    if (m_body) {
        if (!m_contentRange.isEmpty())
            add(u"Content-Range", m_contentRange);
        add(u"Content-Length", QString::number(m_body->size()));
        add(u"Content-Type", contentType);
    } else if (m_statusCode != 204 && m_statusCode != 304) {
        add(u"Content-Length", u"0"); // without a length a page would wait for the body for ever
    }
    lines += u"\r\n";
    return lines;
}
