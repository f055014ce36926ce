#include "localserver/rest/PageCheck.h"

#include "localserver/server/HttpRequest.h"
#include "platform/Addresses.h"
#include "store/BreloData.h"

#include <QUrl>

namespace {

/// Takes as long whatever the bytes, so that the time of a refusal tells nothing of the mark.
bool sameInConstantTime(QByteArrayView given, QByteArrayView mark)
{
    unsigned char difference = given.size() == mark.size() ? 0 : 1;
    for (qsizetype at = 0; at < mark.size(); ++at)
        difference |= static_cast<unsigned char>(mark[at] ^ (at < given.size() ? given[at] : 0));
    return difference == 0;
}

} // namespace

bool PageCheck::allows(const HttpRequest &request) const
{
    const QString origin = request.header(QStringLiteral("origin"));
    if (!origin.isNull())
        return origin == u"null" || origin.startsWith(u"file:") ? isVouchedFor(request)
                                                                : isKnown(origin, request.localPort());
    if (isVouchedFor(request))
        return true;
    // "none" is the user's own step, such as an address typed in; only a page's request names a site.
    const QString site = request.header(QStringLiteral("sec-fetch-site"));
    const bool fromHere = site.isNull() || site == u"same-origin" || site == u"none";
    const QString referer = request.header(QStringLiteral("referer"));
    if (referer.isNull())
        return fromHere;
    // Without an Origin the Referer names the page that shows a picture, a frame or a script, even when
    // another site sent it on here by a redirect. Only what the page itself sends is vouched for: a request
    // that stayed at this server, or a navigation of the site's page as a whole.
    switch (kindOf(referer, request.localPort())) {
    case Page::OfThisServer:
        return fromHere;
    case Page::OfASite:
        return request.header(QStringLiteral("sec-fetch-mode")) == u"navigate" &&
               request.header(QStringLiteral("sec-fetch-dest")) == u"document";
    case Page::Other:
        break;
    }
    return false;
}

/// A page of the configured sites, or one of this server itself, by whatever loopback name.
bool PageCheck::isKnown(const QString &pageAddress, quint16 serverPort) const
{
    return kindOf(pageAddress, serverPort) != Page::Other;
}

PageCheck::Page PageCheck::kindOf(const QString &pageAddress, quint16 serverPort) const
{
    const QString origin = Address::origin(pageAddress);
    if (origin.isEmpty())
        return Page::Other;
    // The port that the request came in on, not what its Host says: a page of another program on loopback is
    // no page of this server.
    const QUrl page(origin);
    if (page.scheme() == u"http" && Address::isLoopbackHost(page.host()) && serverPort != 0 &&
        page.port(80) == serverPort)
        return Page::OfThisServer;
    return BreloData::sites().holdPage(origin) ? Page::OfASite : Page::Other;
}

bool PageCheck::isVouchedFor(const HttpRequest &request) const
{
    const QString given = request.header(markHeader.toByteArray());
    return !m_mark.isEmpty() && !given.isNull() && sameInConstantTime(given.toLatin1(), m_mark);
}
