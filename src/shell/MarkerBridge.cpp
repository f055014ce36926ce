#include "shell/MarkerBridge.h"

#include "components/parva/Screens.h"
#include "components/parva/navigation/brelo_viewMode.h"
#include "platform/Addresses.h"
#include "platform/TextCodecs.h"
#include "shell/CloudSync.h"
#include "shell/ServerControl.h"
#include "shell/ShellLog.h"
#include "shell/TrustedPages.h"
#include "shell/WebViewManager.h"
#include "store/SharedData.h"

namespace {

/// The argument of `marker/argument` (with the given separator) or of `marker('argument'`.
std::optional<QString> argumentOf(const QString &location, const QString &marker, const QString &separator)
{
    if (separator.isEmpty())
        return QString();
    if (location.contains(marker + separator))
        return location.section(marker + separator, 1, 1);
    if (location.contains(marker + "('"))
        return location.section(marker + "('", 1).section('\'', 0, 0);
    return std::nullopt;
}

} // namespace

/// The first page or server that the application does not trust on the way to a marker and at the marker
/// itself, or an empty text for a frame or a new window.
std::optional<QString> MarkerBridge::strangerOn(const WebView::Navigation &navigation) const
{
    using Navigation = WebView::Navigation;
    if (navigation.kind == Navigation::FrameStep || navigation.kind == Navigation::NewWindow ||
        navigation.way.isEmpty())
        return QString();
    const QStringList way = QStringList(navigation.way) << navigation.location;
    const auto stranger =
        std::ranges::find_if(way, [this](const QString &page) { return !m_trusted.trusts(page); });
    return stranger == way.end() ? std::nullopt : std::optional(*stranger);
}

bool MarkerBridge::onLocationChange(const WebView::Navigation &navigation)
{
    static const struct {
        const char *name;
        const char *separator; ///< empty for a marker without an argument
        void (MarkerBridge::*answer)(const QString &);
        const char *debugLabel = nullptr;
    } markers[] = {
        {"breloApiCallback", "/", &MarkerBridge::breloApiCallback, "Call listen callbackFuncName: "},
        {"getBreloApiPort", "", &MarkerBridge::getBreloApiPort},
        {"setBreloApiSync", "?", &MarkerBridge::setBreloApiSync},
        {"breloApiDirect", "/", &MarkerBridge::breloApiDirect,
         "onLocationChange breloApiDirect DirecCallFuncName: "}};

    const QString location = Text::unescape(navigation.location);
    const QString loggable = Address::withoutQuery(location); // the marker itself may stand in the query
    doOfflineDebug("onLocationChange currLocation: ", loggable);
    for (const auto &[name, separator, answer, debugLabel] : markers) {
        if (!location.contains(name))
            continue;
        // Any page can navigate to a marker; only the application's own pages and the sites' learn the port,
        // hand over records or start a sync. A frame of another site may send the page as a whole there, and
        // the engine does not say so: the marker's own address is trusted too.
        if (const auto stranger = strangerOn(navigation)) {
            shellLog().warn("A marker was dropped from a page of another site:",
                            stranger->isEmpty() ? QStringLiteral("a frame or a new window")
                                                : Address::withoutQuery(*stranger));
            return true;
        }
        if (const auto argument = argumentOf(location, name, separator)) {
            if (debugLabel)
                doOfflineDebug(debugLabel, argumentOf(loggable, name, separator).value_or(""));
            (this->*answer)(*argument);
        }
        return true;
    }
    return false;
}

void MarkerBridge::breloApiCallback(const QString &name)
{
    listenAgain();
    if (name == "getSyncDB2") {
        m_sync.getSyncDB2Func();
    } else if (Text::isFunctionName(name)) {
        const QString call = portCall(name);
        doOfflineDebug("Call listen Javascript: ", call);
        if (m_webViews.offlineSwv().viewPort().isEmpty())
            m_webViews.onlineSwvCallJavascript(call);
        else
            m_webViews.offlineSwvCallJavascript(call);
    }
}

void MarkerBridge::getBreloApiPort(const QString &)
{
    listenAgain();
    m_webViews.onlineSwvCallJavascript(portCall("setBreloApiPort"));
}

void MarkerBridge::setBreloApiSync(const QString &data)
{
    m_sync.onPullMessage(data);
}

void MarkerBridge::breloApiDirect(const QString &text)
{
    listenAgain();
    if (!text.contains('?')) {
        m_sync.getSyncDB2Func();
    } else if (const auto pairs = Text::deserialize(text.section('?', 1))) {
        QVariantMap record;
        for (const auto [name, value] : pairs->asKeyValueRange())
            record.insert(name, value);
        SharedData::setUpdateSyncObj(record);
        m_sync.updateSyncDB();
    }
}

/// iOS reclaims the sockets of a suspended application without notice, so there the server starts afresh.
void MarkerBridge::listenAgain()
{
    if (SharedData::getDeviceOS() == "IOS")
        m_server.listenShutdown();
    m_server.listen();
}

QString MarkerBridge::portCall(const QString &function) const
{
    return Text::javascriptCall(function, {QString::number(m_server.port())});
}

void MarkerBridge::doOfflineDebug(const QString &label, const QString &value)
{
    m_app.screens().viewMode().appendLog(label + ' ' + value);
    shellLog().info(label, value);
}
