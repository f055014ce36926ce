#include "platform/UrlOpener.h"

#include "platform/Addresses.h"
#include "platform/Logger.h"

void UrlOpener::open(const QString &address)
{
    if (Address::mayOpenOutside(address))
        handOver(address);
    else
        Logger::plain().warn("Refused to open", Address::withoutQuery(address));
}
