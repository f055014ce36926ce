#include "shell/UrlSchemeHandler.h"

#include "components/AppRoot.h"
#include "components/PopupManager.h"
#include "components/parva/AllScreens.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/Addresses.h"
#include "platform/AppDescriptor.h"
#include "platform/Lifecycle.h"
#include "platform/TextCodecs.h"
#include "platform/UrlOpener.h"
#include "shell/ShellLog.h"
#include "shell/TrustedPages.h"
#include "store/SharedData.h"

namespace {

/// Nothing when an escape is malformed.
std::optional<QVariantMap> parseParameters(const QString &query)
{
    // Some senders encode each value, others the query as a whole; only the first kind has a literal "=".
    const bool encodedAsAWhole = !query.contains('=');
    const auto pairs = encodedAsAWhole ? Text::decodeURIComponent(query) : query;
    if (!pairs)
        return std::nullopt;
    const auto decode = [&](const QString &text) {
        return encodedAsAWhole ? text : Text::decodeURIComponent(text);
    };

    QVariantMap parameters;
    for (const QString &pair : pairs->split('&')) {
        const auto name = decode(pair.section('=', 0, 0));
        const auto value = decode(pair.section('=', 1));
        if (!name || !value)
            return std::nullopt;
        parameters.insert(*name, pair.contains('=') ? QVariant(*value) : QVariant());
    }
    return parameters;
}

} // namespace

struct UrlSchemeHandler::Method {
    const char *name;
    void (UrlSchemeHandler::*perform)(const QVariantMap &);
};

const UrlSchemeHandler::Method UrlSchemeHandler::methods[] = {
    {"downloadEpub", &UrlSchemeHandler::downloadEpub},
    {"navigateURLFunc", &UrlSchemeHandler::navigateURLFunc},
    {"setOnlineSwvURL", &UrlSchemeHandler::setOnlineSwvURL},
    {"setOfflineSwvURL", &UrlSchemeHandler::setOfflineSwvURL}};

void UrlSchemeHandler::onInvokeEvent(const QString &url)
{
    if (!m_begun) {
        m_waiting << url;
        return;
    }
    if (url.isEmpty() || url == AppDescriptor::urlScheme || compareArguments(url))
        return;

    const QString remainder = url.section(AppDescriptor::urlScheme, 1);
    const QString query = remainder.section('?', 1);
    const auto invokeParams = query.isEmpty() ? QVariantMap() : parseParameters(query);
    if (!invokeParams || (query.isEmpty() && remainder.contains('?')))
        return;
    if (invokeParams->value("exit").toString() == "true")
        m_lifecycle.exit();

    QString name = remainder.section('?', 0, 0);
    name.chop(name.endsWith('/') ? 1 : 0);
    for (const Method &method : methods) {
        if (name == method.name)
            (this->*method.perform)(*invokeParams);
    }
}

void UrlSchemeHandler::begin()
{
    m_begun = true;
    for (const QString &url : std::exchange(m_waiting, {}))
        onInvokeEvent(url);
}

bool UrlSchemeHandler::onLinkFollowed(const QString &location)
{
    if (!location.startsWith(AppDescriptor::urlScheme))
        return false;
    // The learner cannot have followed a link of a page out of sight, which runs on, and asks on, while the
    // shelf or another screen is in front.
    if (!m_app.popups().buried()) {
        shellLog().warn("Dropped a link of the URL scheme from a page out of sight");
        return true;
    }
    // The engine takes the method for a host name and lower-cases it.
    QString url = location;
    for (const Method &method : methods) {
        const QString start = AppDescriptor::urlScheme + QString(method.name);
        if (url.startsWith(start, Qt::CaseInsensitive))
            url.replace(0, start.size(), start);
    }
    onInvokeEvent(url);
    return true;
}

/// The platform may deliver one invocation twice, so a repeat of the last one is dropped.
bool UrlSchemeHandler::compareArguments(const QString &url)
{
    return std::exchange(_invokedArguments, url) == url;
}

/// The parameter "scheme" when a web view may load it. Any page can open the scheme, and a page of another
/// site in the application's views would look like the application's own.
std::optional<QString> UrlSchemeHandler::pageAddress(const QVariantMap &parameters) const
{
    const QString address = parameters.value("scheme").toString();
    if (m_trusted.trusts(address))
        return address;
    shellLog().warn("Refused to load", Address::withoutQuery(address));
    return std::nullopt;
}

void UrlSchemeHandler::downloadEpub(const QVariantMap &invokeParams)
{
    SharedData::setQueryParams(invokeParams);
    // Any page can open the scheme, and a book's pages are this server's own.
    m_app.screens().mybook().askBeforeNextDownload();
    m_app.router().pageSelect("FtMyBookBtnUnDisp");
}

void UrlSchemeHandler::navigateURLFunc(const QVariantMap &invokeParams)
{
    if (const QString address = invokeParams.value("scheme").toString(); !address.isEmpty())
        m_app.urlOpener().openForPage(address);
}

void UrlSchemeHandler::setOnlineSwvURL(const QVariantMap &invokeParams)
{
    if (const auto address = pageAddress(invokeParams)) {
        SharedData::setBreloWebPage(*address);
        m_app.router().pageSelect("FtLoginScreenOL");
    }
}

void UrlSchemeHandler::setOfflineSwvURL(const QVariantMap &invokeParams)
{
    if (const auto address = pageAddress(invokeParams)) {
        SharedData::setEpubPageLocation(*address);
        m_app.router().pageSelect("FtEbookBtn");
    }
}
