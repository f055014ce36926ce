/*
 * Checks an address by the rule for its origin, application or page, then hands it over through
 * the subclass or logs the refusal without the query.
 */
#include "platform/UrlOpener.h"

#include "platform/Addresses.h"
#include "platform/Logger.h"

void UrlOpener::open(const QString &address)
{
    openIf(Address::mayOpenOutside(address), address);
}

void UrlOpener::openForPage(const QString &address)
{
    openIf(Address::mayOpenForPage(address), address);
}

void UrlOpener::openIf(bool allowed, const QString &address)
{
    if (allowed)
        handOver(address);
    else
        Logger::plain().warn("Refused to open", Address::withoutQuery(address));
}
