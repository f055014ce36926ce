/*
 * Cuts a request line into method, path, query and version, and reads typed values out of the
 * header map. The constructor throws on what it cannot accept; the readers parse their header anew
 * at each call and give nothing when it is absent. They look names up in lower case, so the caller
 * must have lowered them.
 */
#include "localserver/server/HttpRequest.h"

#include "localserver/utils/DateUtil.h"
#include "localserver/utils/ParamUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// ASCII digits only, so digits of other scripts fail, and so does an empty text: a Content-Length
// header without a value throws.
bool isDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar digit) { return digit >= u'0' && digit <= u'9'; });
}

/// A run of digits as a number; the largest one when it does not fit.
std::optional<qint64> number(QStringView digits)
{
    // Empty stands for a position left out: "bytes=-500" captures nothing for its first.
    if (digits.isEmpty())
        return std::nullopt;
    bool fits = false;
    const qint64 value = digits.toLongLong(&fits);
    return fits ? value : std::numeric_limits<qint64>::max();
}

} // namespace

HttpRequest::HttpRequest(const QString &requestLine, Headers headers, quint16 localPort)
    : m_headers(std::move(headers)), m_localPort(localPort)
{
    const QStringList words = requestLine.split(' ');
    if (words.size() < 3 || words[0].size() < 3)
        throw std::invalid_argument("The request line is malformed.");
    // A reader that took "+2", "2abc" or "2 2" otherwise than this server would see other requests in the
    // same bytes.
    if (const auto length = m_headers.find(QStringLiteral("content-length"));
        length != m_headers.end() && !isDigits(*length))
        throw std::invalid_argument("The length is not digits alone.");
    m_method = words[0];
    m_version = words[2];

    // Only the first mark cuts: "/a?b?c" gives "/a" and "b?c". Without a mark, left(-1) keeps the
    // whole target.
    const qsizetype mark = words[1].indexOf('?');
    m_path = words[1].left(mark);
    if (mark >= 0)
        m_queryString = words[1].mid(mark + 1);
}

QMap<QString, QString> HttpRequest::queryParams() const
{
    return m_queryString ? ParamUtil::deserialize(*m_queryString) : QMap<QString, QString>();
}

std::optional<qint64> HttpRequest::contentLength() const
{
    const auto header = m_headers.find(QStringLiteral("content-length"));
    return header == m_headers.end() ? std::nullopt : number(*header);
}

std::optional<HttpRequest::Range> HttpRequest::range() const
{
    // The branch reset numbers the positions of both forms 1 and 2. The last may be missing only
    // before a comma or the end, so "bytes=5-" matches and "bytes=5-x" does not.
    static const QRegularExpression form(R"(bytes=(?|(\d+)-(\d+|(?=\s*(?:,|\z)))|()-(\d+)))");
    const auto header = m_headers.find(QStringLiteral("range"));
    if (header == m_headers.end())
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(*header);
    const Range range{number(match.capturedView(1)), number(match.capturedView(2))};
    if (!match.hasMatch() || (range.first && range.last && *range.last < *range.first))
        return std::nullopt;
    return range;
}

std::optional<QDateTime> HttpRequest::ifModifiedSince() const
{
    const auto header = m_headers.find(QStringLiteral("if-modified-since"));
    return header == m_headers.end() ? std::nullopt : DateUtil::fromRFC822(*header);
}

std::optional<QString> HttpRequest::ifRange() const
{
    const auto header = m_headers.find(QStringLiteral("if-range"));
    return header == m_headers.end() ? std::nullopt : std::optional(*header);
}
