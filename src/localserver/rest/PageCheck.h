#pragma once

#include <QByteArray>

class HttpRequest;

/// Tells the pages that may call the API from all others: the application's own pages and those of the
/// configured sites may, and so may a program on the device, which names no page. A browser names the page
/// behind a request by its Origin or, without one, by its Referer and its Sec-Fetch-Site.
class PageCheck
{
public:
    /// The header by which the application's web engine vouches for a page of its own that it opened from a
    /// file; the origin of such a page is "file://" or "null", as is that of a sandboxed frame of any site. A
    /// browser sends this header, with a value of letters and digits, without asking first by OPTIONS, which
    /// the server does not answer.
    static constexpr QByteArrayView markHeader = "content-language";

    /// An empty mark vouches for nothing.
    explicit PageCheck(QByteArray mark = {}) : m_mark(std::move(mark)) {}

    bool allows(const HttpRequest &request) const;

private:
    enum class Page { OfThisServer, OfASite, Other };

    /// `serverPort` is the port on which this server took the request.
    bool isKnown(const QString &pageAddress, quint16 serverPort) const;
    Page kindOf(const QString &pageAddress, quint16 serverPort) const;
    bool isVouchedFor(const HttpRequest &request) const;

    QByteArray m_mark;
};
