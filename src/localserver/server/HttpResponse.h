#pragma once

#include "localserver/server/HttpBody.h"

#include <QDateTime>
#include <QMap>

#include <optional>

class HttpConnection;
class HttpRequest;

/// The reply to one request: filled by a service, written once by the listener.
class HttpResponse
{
public:
    /// Only the reply to malformed input has no request.
    explicit HttpResponse(HttpConnection &connection, const HttpRequest *request = nullptr);

    HttpConnection &httpConnection() const { return m_connection; }
    const HttpRequest *httpRequest() const { return m_request; }

    int statusCode() const { return m_statusCode; }
    void setStatusCode(int code) { m_statusCode = code; }
    /// The code and its phrase.
    QString status() const;
    /// A request that the server will not serve: it starts nothing, not even a deferred action left before.
    void refuse(int code)
    {
        setStatusCode(code);
        m_refused = true;
    }
    bool isRefused() const { return m_refused; }

    /// True while no body is set; a body of no bytes is a body.
    bool isBodyEmpty() const { return !m_body; }
    void setBody(HttpBody body) { m_body = std::move(body); }
    void setBody(const QByteArray &bytes) { setBody(HttpBody(bytes)); }
    void setBody(const QString &text) { setBody(text.toUtf8()); }

    void addHeader(const QString &name, const QString &value) { m_headers.insert(name, value); }
    /// The empty text removes the header.
    void setConnection(const QString &value);
    /// Refuses the request's method.
    void setAllowMethods(const QStringList &methods);
    void setContentRange(qint64 first, qint64 last, qint64 total);
    void setLastModified(const QDateTime &instant);

    /// Writes the reply, unless that has been done. Throws SocketError when the socket is gone.
    void flush();

    QString contentType = QStringLiteral("text/html");
    QString location;

private:
    QString head() const;

    HttpConnection &m_connection;
    const HttpRequest *m_request;
    int m_statusCode = 200;
    QMap<QString, QString> m_headers;
    QString m_contentRange;
    std::optional<HttpBody> m_body;
    bool m_written = false;
    bool m_refused = false;
};
