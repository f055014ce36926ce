#include "platform/WebView.h"

#include "platform/Addresses.h"
#include "platform/TextCodecs.h"

namespace {

QString scriptOf(const QString &javascriptCall)
{
    return javascriptCall.section(':', 1);
}

} // namespace

void WebView::call(const QString &javascriptCall)
{
    runScript(scriptOf(javascriptCall));
}

bool WebView::callOnSite(const QString &siteAddress, const QString &javascriptCall)
{
    const QString origin = Address::origin(siteAddress);
    if (origin.isEmpty() || Address::origin(location()) != origin)
        return false;
    // During a load the location already names the next page while the last one still runs, so the page asks
    // too.
    runScript("if (location.origin === " + Text::scriptLiteral(origin) + ") " + scriptOf(javascriptCall));
    return true;
}
