#include "platform/qt/EngineWebView.h"

#include "platform/Addresses.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

/// Where each frame of the page leaves the element that the pointer last entered, in the application's own
/// script world, out of the pages' reach.
const QString hoveredName = "breloHovered";
const QString hoverScript = QString("document.addEventListener('mouseover', event => { try { top[%1] = "
                                    "event.target; } catch (e) {} }, true);")
                                .arg(Text::scriptLiteral(hoveredName));

/// Watches the requests to the loopback server. It vouches for those that a page opened from a file sends:
/// its origin is "null", as is that of a sandboxed frame of any site; the page behind the request is what
/// tells them apart. And it refuses a redirect from elsewhere that would reach the server as the learner's
/// own step.
class ServerRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    ServerRequestGuard(QByteArray header, QByteArray value, std::function<bool(int)> isServerPort)
        : m_header(std::move(header)), m_value(std::move(value)), m_isServerPort(std::move(isServerPort))
    {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!toServer(info.requestUrl()))
            return;
        // A load of the application's own has no initiator, and reaches the server as the learner's step, as
        // does every redirect after it. Its first party is then still the address that redirected. The views
        // refuse such a redirect from elsewhere; this holds when a page has made one look like a step of its
        // own, as by history.pushState() to the address that redirects, while that address is loading.
        const QUrl previous = info.firstPartyUrl();
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
            info.initiator().isEmpty() && !previous.isEmpty() && !previous.isLocalFile() &&
            !toServer(previous)) {
            Logger::plain().warn("A redirect to this server was refused from",
                                 Address::withoutQuery(previous.toString(QUrl::FullyEncoded)));
            return info.block(true);
        }
        // The frame that sends it counts, not only the page in the view: a frame of another site, or a
        // sandboxed one whose origin is opaque, may sit within a page of our own.
        // Another program on the device may listen on loopback too, and must not learn the mark. A header set
        // here also stays on the request when its site redirects it, so a request that leaves the server
        // carries none.
        if (previous.isLocalFile() && info.initiator().scheme() == u"file")
            info.setHttpHeader(m_header, m_value);
    }

private:
    bool toServer(const QUrl &url) const
    {
        return Address::isLoopbackHost(url.host()) && m_isServerPort(url.port(80));
    }

    QByteArray m_header, m_value;
    std::function<bool(int)> m_isServerPort;
};

} // namespace

void EngineWebViewFactory::prepareEngine()
{
#ifdef Q_OS_LINUX
    if (geteuid() == 0) // the engine's sandbox refuses to start for the superuser
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false"); // a page of facts at every start
    QtWebEngineQuick::initialize();
}

EngineWebViewFactory::EngineWebViewFactory(QQuickView &window, QString profileFolder)
    : m_window(window), m_profileFolder(std::move(profileFolder))
{}

EngineWebViewFactory::~EngineWebViewFactory()
{
    qDeleteAll(findChildren<EngineWebView *>()); // a profile must outlive its views
}

WebView *EngineWebViewFactory::create(Kind kind)
{
    return new EngineWebView(*this, kind);
}

void EngineWebViewFactory::clearCookies()
{
    // An engine that has not loaded a page yet would only note the wish, and forget it at the exit.
    if (m_profiles[Online])
        m_profiles[Online]->cookieStore()->deleteAllCookies();
    else
        QDir(m_profileFolder).removeRecursively();
}

void EngineWebViewFactory::clearStorage()
{
    // The engine can empty neither its local storage nor its databases, and keeps their files open while a
    // profile lives. So every page goes, then the profiles, then their folder; the next page starts anew.
    for (EngineWebView *view : findChildren<EngineWebView *>())
        view->dropItem();
    for (auto &profile : m_profiles)
        profile.reset();
    QDir(m_profileFolder).removeRecursively();
}

void EngineWebViewFactory::markLocalPageRequests(const QByteArray &header, const QByteArray &value,
                                                 const std::function<bool(int port)> &isServerPort)
{
    m_marker = std::make_unique<ServerRequestGuard>(header, value, isServerPort);
    for (auto &profile : m_profiles) {
        if (profile)
            profile->setUrlRequestInterceptor(m_marker.get());
    }
}

QQuickItem *EngineWebViewFactory::createItem(Kind kind, const QString &pageStyle)
{
    // Adopted before the page is parsed, so that the page is never drawn without it.
    const QString script =
        pageStyle.isEmpty()
            ? QString()
            : QString("{ const sheet = new CSSStyleSheet(); sheet.replaceSync(%1); "
                      "document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet]; }")
                  .arg(Text::scriptLiteral(pageStyle));
    if (!m_component)
        m_component =
            std::make_unique<QQmlComponent>(m_window.engine(), QUrl("qrc:/platform/EngineWebViewItem.qml"));
    auto *item = qobject_cast<QQuickItem *>(
        m_component->createWithInitialProperties({{"objectName", kind == Online ? "onlineSwv" : "offlineSwv"},
                                                  {"profile", QVariant::fromValue(profile(kind))},
                                                  {"opensFiles", kind == Offline},
                                                  {"pageScript", script},
                                                  {"hoverScript", hoverScript}}));
    if (!item)
        qFatal("The web engine cannot be loaded: %s", qPrintable(m_component->errorString()));
    item->setParentItem(m_window.contentItem());
    item->setZ(1);
    return item;
}

QQuickWebEngineProfile *EngineWebViewFactory::profile(Kind kind)
{
    auto &profile = m_profiles[kind];
    if (profile)
        return profile.get();
    profile = std::make_unique<QQuickWebEngineProfile>();
    profile->setUrlRequestInterceptor(m_marker.get());
    if (kind == Online) {
        profile->setPersistentStoragePath(m_profileFolder);
        profile->setCachePath(m_profileFolder + "/cache");
        profile->setStorageName("online");
        profile->setOffTheRecord(false);
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
    } else {
        profile->setHttpCacheType(
            QQuickWebEngineProfile::NoCache); // a book can be replaced under its address
    }
    return profile.get();
}

EngineWebView::EngineWebView(EngineWebViewFactory &factory, WebViewFactory::Kind kind)
    : WebView(&factory), m_factory(factory), m_kind(kind)
{}

EngineWebView::~EngineWebView()
{
    if (m_item)
        m_item->disconnect(this);
}

bool EngineWebView::loadURL(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || url.isRelative())
        return false;
    if (std::exchange(m_requested, url).isEmpty())
        QMetaObject::invokeMethod(this, &EngineWebView::startRequestedLoad, Qt::QueuedConnection);
    m_requestedFor.clear();
    return true;
}

QString EngineWebView::location() const
{
    const QUrl url = m_requested.isEmpty() && m_item ? m_item->property("url").toUrl() : m_requested;
    return url.toString(QUrl::FullyEncoded);
}

/// The page whose document is in the view: while a load is under way, the view's address already names the
/// next one.
QString EngineWebView::shownPage() const
{
    if (!m_item)
        return {};
    const auto *history = m_item->property("history").value<QWebEngineHistory *>();
    return history ? history->currentItem().url().toString(QUrl::FullyEncoded) : QString();
}

bool EngineWebView::isHistoryBackEnabled() const
{
    return m_item && m_item->property("canGoBack").toBool();
}

bool EngineWebView::isHistoryForwardEnabled() const
{
    return m_item && m_item->property("canGoForward").toBool();
}

void EngineWebView::historyBack()
{
    later([this] { QMetaObject::invokeMethod(m_item.get(), "goBack"); });
}

void EngineWebView::historyForward()
{
    later([this] { QMetaObject::invokeMethod(m_item.get(), "goForward"); });
}

void EngineWebView::clearHistory()
{
    later([this] { m_item->property("history").value<QWebEngineHistory *>()->clear(); });
}

void EngineWebView::reload()
{
    later([this] { QMetaObject::invokeMethod(m_item.get(), "reload"); });
}

void EngineWebView::runScript(const QString &script)
{
    later(
        [this, script] { QMetaObject::invokeMethod(m_item.get(), "runJavaScript", Q_ARG(QString, script)); });
}

void EngineWebView::setViewPort(const QRectF &viewPort)
{
    WebView::setViewPort(viewPort);
    placeItem();
}

void EngineWebView::dropItem()
{
    if (m_item)
        m_item->disconnect(this);
    m_item.reset();
    m_awaited.clear();
    m_awaitedFor.clear();
    m_unfinished.clear();
    m_overtaken.clear();
}

void EngineWebView::later(const std::function<void()> &command)
{
    if (m_item)
        QMetaObject::invokeMethod(
            this,
            [this, command] {
                if (m_item) // unless it was dropped meanwhile
                    command();
            },
            Qt::QueuedConnection);
}

void EngineWebView::startRequestedLoad()
{
    if (!m_item) {
        m_item.reset(m_factory.createItem(m_kind, pageStyle));
        m_item->setSize(m_item->window()->size());
        connect(m_item.get(), SIGNAL(loadReported(int, QUrl)), SLOT(onLoadReported(int, QUrl)));
        connect(m_item.get(), SIGNAL(navigationAsked(QObject *)), SLOT(onNavigationAsked(QObject *)));
        connect(m_item.get(), SIGNAL(newWindowAsked(QObject *)), SLOT(onNewWindowAsked(QObject *)));
        connect(m_item.get(), SIGNAL(tipRequested(int, QString, qreal, qreal)),
                SLOT(onTipRequested(int, QString, qreal, qreal)));
        connect(m_item.get(), SIGNAL(tipAsked(QString, QRectF, QVariant)),
                SLOT(onTipAsked(QString, QRectF, QVariant)));
        placeItem();
    }
    m_awaited = std::exchange(m_requested, {});
    m_awaitedFor = std::exchange(m_requestedFor, {});
    m_overtaken = std::exchange(m_unfinished, m_awaited);
    m_item->setProperty("url", QUrl(m_awaited));
}

void EngineWebView::placeItem()
{
    if (!m_item)
        return;
    // A hidden page keeps its size, and so its layout.
    const QRectF place = viewPort();
    if (!place.isEmpty()) {
        m_item->setPosition(place.topLeft());
        m_item->setSize(place.size());
    }
    m_item->setVisible(!place.isEmpty());
    m_item->setFocus(!place.isEmpty() && place.top() < m_item->window()->height());
}

void EngineWebView::onLoadReported(int status, const QUrl &address)
{
    if (status != QWebEngineLoadingInfo::LoadStartedStatus && !m_way.isEmpty() &&
        address.toString(QUrl::FullyEncoded) == m_way.last())
        m_wayEnded = true;
    if (status == QWebEngineLoadingInfo::LoadStartedStatus || address == m_awaited)
        m_awaited.clear();
    if (!m_requested.isEmpty() || !m_awaited.isEmpty())
        return;
    // A load that was merely stopped, as by a marker, is neither.
    const bool succeeded = status == QWebEngineLoadingInfo::LoadSucceededStatus;
    if (!succeeded && status != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    // The engine can fold a load into the one that it overtakes and report that one's end alone. Only a
    // repeat tells how the later one ends.
    const QUrl latest = std::exchange(m_unfinished, {});
    const QUrl overtaken = std::exchange(m_overtaken, {});
    if (!overtaken.isEmpty() && address == overtaken && address != latest)
        loadURL(latest.toString(QUrl::FullyEncoded));
    else if (succeeded)
        emit complete();
    else
        emit error();
}

void EngineWebView::onNavigationAsked(QObject *asked)
{
    auto *request = qobject_cast<QWebEngineNavigationRequest *>(asked);
    const QString address = request->url().toString(QUrl::FullyEncoded);
    QStringList way; // that leads here, this address not included
    switch (request->navigationType()) {
    case QWebEngineNavigationRequest::TypedNavigation:
        m_awaited.clear();
        if (!m_awaitedFor.isEmpty())
            way << std::exchange(m_awaitedFor, {});
        break;
    case QWebEngineNavigationRequest::BackForwardNavigation:
    case QWebEngineNavigationRequest::ReloadNavigation:
        break;
    default:
        // A redirect comes from the server that the navigation went to, and from all that led there.
        // The engine names a step that a page's script takes while it loads, or by location.replace(), a
        // redirect too. That comes once the page of the way's last address is in the view, which a redirect
        // never is.
        const bool pageIsIn = m_wayEnded || (!m_wayRepeats && shownPage() == m_way.value(m_way.size() - 1));
        const bool redirect =
            request->navigationType() == QWebEngineNavigationRequest::RedirectNavigation && !pageIsIn;
        const Navigation::Kind kind = !request->isMainFrame() ? Navigation::FrameStep
                                      : redirect              ? Navigation::Redirect
                                                              : Navigation::PageStep;
        way = kind == Navigation::Redirect   ? m_way
              : kind == Navigation::PageStep ? QStringList{shownPage()}
                                             : QStringList();
        // The engine would hand a scheme that it does not know to the system, without asking the learner.
        static const QStringList pageSchemes{"http", "https", "file", "about", "data", "blob"};
        const bool intercepted =
            interceptNavigation && interceptNavigation({kind, Address::asWritten(address), way});
        if (intercepted || !pageSchemes.contains(request->url().scheme())) {
            request->reject();
            return;
        }
    }
    if (request->isMainFrame()) {
        m_way = way << address;
        m_wayEnded = false;
        m_wayRepeats = shownPage() == address;
    }
}

void EngineWebView::onNewWindowAsked(QObject *asked)
{
    const QUrl url = qobject_cast<QWebEngineNewWindowRequest *>(asked)->requestedUrl();
    const QString address = url.toString(QUrl::FullyEncoded);
    // The engine does not tell whether the page or a frame within it asks.
    const QString page = shownPage();
    if (!(interceptNavigation &&
          interceptNavigation({Navigation::NewWindow, Address::asWritten(address), {page}})) &&
        Address::isWeb(address) && loadURL(address))
        m_requestedFor = page;
}

void EngineWebView::onTipRequested(int asking, const QString &text, qreal x, qreal y)
{
    if (tipScript.isEmpty()) {
        emit tipChanged(text, QRectF(x, y, 1, 1), {});
        return;
    }
    const qreal zoom = m_item->property("zoomFactor").toReal();
    const QString call = QString("(%1)(%2, %3, %4, %5)")
                             .arg(tipScript, Text::scriptLiteral(text), QString::number(x / zoom),
                                  QString::number(y / zoom), Text::scriptLiteral(hoveredName));
    later([this, asking, call, text, around = QRectF(x, y, 1, 1)] {
        QMetaObject::invokeMethod(m_item.get(), "findTip", Q_ARG(QVariant, asking), Q_ARG(QVariant, call),
                                  Q_ARG(QVariant, text), Q_ARG(QVariant, around));
    });
}

void EngineWebView::onTipAsked(const QString &text, const QRectF &anchor, const QVariant &neighbours)
{
    QList<QRectF> boxes;
    for (const QVariant &box : neighbours.toList())
        boxes << box.toRectF();
    emit tipChanged(text, anchor, boxes);
}
