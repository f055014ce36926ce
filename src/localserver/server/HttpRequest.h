#pragma once

#include <QDateTime>
#include <QHash>
#include <QMap>

#include <optional>

/// A parsed request. Nothing in it is percent-decoded or normalised.
class HttpRequest
{
public:
    /// Trimmed values by trimmed, lower-cased names.
    using Headers = QHash<QString, QString>;

    /// "bytes=first-last", of which one position may be left out. Without `first`, `last` counts the bytes
    /// wanted from the end.
    struct Range {
        std::optional<qint64> first, last;
    };

    /// `localPort` is the port on which the server took the request, 0 when unknown. Throws
    /// std::invalid_argument when the request line is malformed, or the length is not digits alone.
    HttpRequest(const QString &requestLine, Headers headers, quint16 localPort = 0);

    const QString &method() const { return m_method; }
    const QString &path() const { return m_path; }
    const QString &version() const { return m_version; }
    /// What follows the first "?" of the target.
    const std::optional<QString> &queryString() const { return m_queryString; }
    /// Throws std::invalid_argument when the query does not decode.
    QMap<QString, QString> queryParams() const;

    /// Null when the request has no such header; `name` is lower-case.
    QString header(const QString &name) const { return m_headers.value(name); }
    QString host() const { return m_headers.value(QStringLiteral("host")); }
    /// This server's own port, which a Host header may only repeat.
    quint16 localPort() const { return m_localPort; }
    QString connection() const { return m_headers.value(QStringLiteral("connection")).toLower(); }
    QString contentType() const { return m_headers.value(QStringLiteral("content-type")); }
    std::optional<qint64> contentLength() const;
    /// The first range asked for; nothing when the header does not parse or runs backwards.
    std::optional<Range> range() const;
    std::optional<QDateTime> ifModifiedSince() const;
    /// The validator on which a range depends, as given.
    std::optional<QString> ifRange() const;

private:
    QString m_method, m_path, m_version;
    std::optional<QString> m_queryString;
    Headers m_headers;
    quint16 m_localPort;
};
