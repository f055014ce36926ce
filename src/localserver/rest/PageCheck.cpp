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
                                                                : isKnown(origin, request.host());
    const QString referer = request.header(QStringLiteral("referer"));
    if (!referer.isNull())
        return isKnown(referer, request.host()) || isVouchedFor(request);
    // "none" is the user's own step, such as an address typed in; only a page's request names a site.
    const QString site = request.header(QStringLiteral("sec-fetch-site"));
    return site.isNull() || site == u"same-origin" || site == u"none" || isVouchedFor(request);
}

/// A page of the configured sites, or one of this server itself, by whatever loopback name.
bool PageCheck::isKnown(const QString &pageAddress, const QString &host) const
{
    const QString origin = Address::origin(pageAddress);
    if (origin.isEmpty())
        return false;
    const QUrl page(origin);
    if (Address::isLoopbackHost(page.host()) && page.port(80) == QUrl("http://" + host).port(80))
        return !host.isEmpty();
    const QStringList sites = BreloData::sites().addresses();
    return std::ranges::any_of(sites, [&](const QString &site) { return Address::origin(site) == origin; });
}

bool PageCheck::isVouchedFor(const HttpRequest &request) const
{
    const QString given = request.header(markHeader.toByteArray());
    return !m_mark.isEmpty() && !given.isNull() && sameInConstantTime(given.toLatin1(), m_mark);
}
