/*
 * Drives an online and a reader web view: what they load, where they are placed and what their
 * pages may do or be told. An online procedure builds an `OnlineLoad::Plan` and hands it to the
 * one `m_load`, which hears of the online view's complete and error signals; the plan's callbacks
 * then move the view, change the popup or restart the server's watchdog. `attemptsAt` makes the
 * base plan and `pageLoad` adds the showing of the page. The reader has no plan: it is shown once
 * its load has started, and a call for its page waits in `m_callForStartPage`.
 */
#include "shell/WebViewManager.h"

#include "components/PopupManager.h"
#include "components/Tip.h"
#include "components/parva/Screens.h"
#include "components/parva/navigation/brelo_HdBreloWeb.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "platform/Addresses.h"
#include "platform/TextCodecs.h"
#include "shell/ServerControl.h"
#include "shell/ShellLog.h"
#include "shell/TrustedPages.h"
#include "store/SharedData.h"

namespace {

constexpr auto pageTimeOut = 5000ms;
constexpr auto blankPageTimeOut = 2000ms;
constexpr auto syncPageTimeOut = 3000ms;

} // namespace

WebViewManager::WebViewManager(AppRoot &app, WebViewFactory &factory, ServerControl &server,
                               const TrustedPages &trusted)
    : m_app(app), m_factory(factory), m_server(server), m_trusted(trusted),
      m_online(app, factory, WebViewFactory::Online), m_offline(app, factory, WebViewFactory::Offline),
      m_load(app.clock())
{
    connect(&onlineSwv(), &WebView::error, this, &WebViewManager::onLocationChangeError); // this view only
    connect(&m_online, &PlacedWebView::complete, this, [this] {
        // The flag is set before the load is told, so that the plan's callbacks already see the
        // new state.
        m_onlineFailed = false;
        m_load.onComplete();
    });
    connect(&m_online, &PlacedWebView::error, this, [this] {
        m_onlineFailed = true;
        m_load.onError();
    });
    connect(&m_offline, &PlacedWebView::complete, this, [this] {
        // The call is taken out before it is sent, so the next page that the reader loads does not
        // get it again.
        if (!m_callForStartPage.isEmpty())
            offlineSwvCallJavascript(std::exchange(m_callForStartPage, {}));
    });
    connect(&m_offline, &PlacedWebView::error, this, &WebViewManager::onReaderLoadError);
    for (const PlacedWebView *view : {&m_online, &m_offline})
        connect(view, &PlacedWebView::moved, this,
                [this] { m_app.popups().setBuried(m_online.inSight() || m_offline.inSight()); });
}

void WebViewManager::interceptNavigations(const std::function<bool(const WebView::Navigation &)> &intercept)
{
    m_online.interceptNavigation =
        m_offline.interceptNavigation = [this, intercept](const WebView::Navigation &navigation) {
            return refuses(navigation) || intercept(navigation);
        };
}

bool WebViewManager::refuses(const WebView::Navigation &navigation) const
{
    const QString &location = navigation.location;
    // The first entry of the way is the page that asked and the last is the step just before
    // `location`; with one entry they are the same, and with none both are empty.
    const QString asking = navigation.way.value(0);
    const QString previous = navigation.way.value(navigation.way.size() - 1);
    if (navigation.kind == WebView::Navigation::NewWindow && Address::leadsToThisDevice(location) &&
        !m_trusted.trusts(asking)) {
        shellLog().warn("A new window to this device was refused to a page of another site:",
                        Address::withoutQuery(asking));
        return true;
    }
    // After a load of the application's own, a redirect reaches the server as the learner's own step, whoever
    // sent it.
    if (navigation.kind == WebView::Navigation::Redirect && m_trusted.isOwn(location) &&
        !m_trusted.isOwn(previous)) {
        shellLog().warn("A redirect to this server was refused from", Address::withoutQuery(previous));
        return true;
    }
    return false;
}

void WebViewManager::callTrusted(WebView &view, const QString &call)
{
    // The page shown, not the one being loaded: the call reaches the page that is there now.
    const QString page = view.shownPage();
    if (m_trusted.trusts(page))
        view.call(call);
    else
        shellLog().warn("A call was kept from a page of another site:", Address::withoutQuery(page));
}

void WebViewManager::layOut()
{
    m_online.layOut();
    m_offline.layOut();
}

void WebViewManager::showTipsIn(Tip &tip)
{
    for (const PlacedWebView *view : {&m_online, &m_offline})
        connect(view, &PlacedWebView::tipChanged, &tip, &Tip::show);
}

void WebViewManager::onlineSwvLoad(const QString &url)
{
    m_load.run(pageLoad(url, PlacedWebView::WithFooter));
}

void WebViewManager::onlineSwvLoadLogin(const QString &urlpath, const LoadListener &listener)
{
    OnlineLoad::Plan plan = attemptsAt("about:blank", blankPageTimeOut);
    // A blank page that is not complete within two seconds does not hold up the login page.
    plan.completed =
        plan.timedOut = [this, urlpath, listener] { onlineSwvLoadLoginStep2(urlpath, listener); };
    // `loaded` is left out here, since it must report the login page and not the blank one.
    plan.listener.failed = listener.failed;
    m_load.run(plan);
}

void WebViewManager::onlineSwvLoadLoginStep2(const QString &urlpath, const LoadListener &listener)
{
    m_load.run(pageLoad(urlpath, PlacedWebView::WithoutFooter, listener));
}

void WebViewManager::onlineSwvLoadLoginBreloWeb(const QString &urlpath)
{
    OnlineLoad::Plan plan = pageLoad(urlpath, PlacedWebView::WithoutFooter);
    // The capture copies the old `completed` before it is replaced, so the header appears after
    // the page has been placed.
    plan.completed = [this, show = plan.completed] {
        show();
        m_app.screens().webLinkHeader().setVisible(true);
    };
    // Single errors stay silent here; the popup tells of a failure only when the load is given up
    // or the time has run out, and the page is then not shown.
    plan.erred = {};
    plan.gaveUp = plan.timedOut = [this] {
        m_app.rootMsgCompoDlg().showLoadError();
        m_server.httpTryExecution();
    };
    m_load.run(plan);
}

void WebViewManager::onlineSwvLoadLogout(const QString &urlpath, const std::function<void()> &done)
{
    // Without the provider's own log-out, its cookie would log the next learner in as the last.
    const auto withoutPage = [this, done] {
        m_factory.clearCookies();
        done();
    };
    m_online.moveTo(PlacedWebView::ParkedForLogout);
    // An empty address makes the start fail without a load. When the load is given up, times out
    // or is dropped, the cookies are cleared here; a completed page is left to have done its own
    // log-out. `done` runs in each of these cases.
    m_load.run({.start = [this, urlpath] { return !urlpath.isEmpty() && onlineSwv().loadURL(urlpath); },
                .timeOut = pageTimeOut,
                .attempts = 1,
                .parked = true,
                .completed = done,
                .gaveUp = withoutPage,
                .timedOut = withoutPage,
                .dropped = withoutPage});
}

void WebViewManager::onlineSwvLoadwithEvent(const QString &urlpath, const QString &cognitoID,
                                            const QString &token, const std::function<void()> &failed)
{
    const QString call = Text::javascriptCall(
        "setCognitoTokenInfo", {Text::encodeURIComponent(cognitoID), Text::encodeURIComponent(token)});
    OnlineLoad::Plan plan = attemptsAt(urlpath, syncPageTimeOut);
    plan.parked = true;
    // A timeout is not yet a failure: the page may already be able to take the call, so
    // `callOnSite` is tried, and only its false leads to `failed`.
    plan.completed = plan.timedOut = [this, urlpath, call, failed] {
        if (!onlineSwv().callOnSite(urlpath, call))
            failed();
    };
    plan.listener.failed = failed;
    m_online.moveTo(PlacedWebView::ParkedForSync);
    m_load.run(plan);
}

bool WebViewManager::onlineSwvHolds(const QString &site)
{
    // Only the part after "//" is compared, so http and https count as the same site. The flag is
    // tested too, since the location alone does not tell whether the page loaded.
    return !m_onlineFailed && onlineSwv().location().contains(site.section("//", 1));
}

void WebViewManager::onlineSwvBlank()
{
    m_load.drop();
    // An empty site makes the next page shown by `pageLoad` clear the history, whatever its site.
    m_historySite.clear();
    onlineSwv().loadBlank();
}

void WebViewManager::onlineSwvFlush()
{
    m_load.drop();
    m_online.flush();
}

void WebViewManager::offlineSwvLoad(const QString &url)
{
    m_callForStartPage.clear();
    if (offlineSwv().loadURL(url))
        offlineSwvVisible();
}

void WebViewManager::offlineSwvLoadwithEvent(const QString &urlpath, const QString &queryparam)
{
    offlineSwvLoad(urlpath);
    // Must follow `offlineSwvLoad`, which empties this field.
    m_callForStartPage = Text::javascriptCall("getBreloQueryParam", {Text::base64(queryparam)});
}

void WebViewManager::offlineSwvVisible(bool underDebugHeader)
{
    m_offline.moveTo(underDebugHeader ? PlacedWebView::UnderDebugHeader : PlacedWebView::Reader);
}

void WebViewManager::offlineSwvFlush()
{
    m_callForStartPage.clear();
    m_offline.flush();
}

void WebViewManager::flushAndForget()
{
    onlineSwvFlush();
    offlineSwvFlush();
    m_factory.clearStorage();
}

void WebViewManager::leavePage()
{
    // A parked load, for a log-out or a sync, goes on out of sight when the learner leaves;
    // another load is dropped.
    m_load.dropUnlessParked();
    onlineSwvUnVisible();
    if (SharedData::getIsMacOS())
        offlineSwvFlush();
    else
        offlineSwvUnVisible();
}

/// A load that does nothing yet when it succeeds.
OnlineLoad::Plan WebViewManager::attemptsAt(const QString &url, Clock::Duration timeOut)
{
    const auto start = [this, url] {
        m_server.stopWatchdog();
        m_onlineFailed = false;
        // A load to another site may mix the history even if it fails later, so the known site is
        // forgotten at once. After A, a failed B and then A again, the history is therefore
        // cleared, although A was the last site to load.
        if (Address::origin(url) != m_historySite)
            m_historySite.clear();
        return onlineSwv().loadURL(url);
    };
    const auto giveUp = [this] {
        m_onlineFailed = true;
        m_server.httpTryExecution();
    };
    // The watchdog restarts here only when the load is given up or dropped; `completed` and
    // `timedOut` are the caller's to fill in.
    return {.start = start, .timeOut = timeOut, .gaveUp = giveUp, .dropped = giveUp};
}

/// A load under the loading popup that shows its page when it has loaded, or when the wait is over.
OnlineLoad::Plan WebViewManager::pageLoad(const QString &url, PlacedWebView::Place place,
                                          const LoadListener &listener)
{
    OnlineLoad::Plan plan = attemptsAt(url, pageTimeOut);
    // After five seconds without completion the page is shown as it stands, instead of leaving the
    // learner behind the popup.
    plan.completed = plan.timedOut = [this, place] {
        m_online.moveTo(place);
        m_app.rootMsgCompoDlg().close();
        m_server.httpTryExecution();
    };
    plan.erred = [this] { m_app.rootMsgCompoDlg().showLoadError(); };
    plan.listener.failed = listener.failed;
    plan.listener.loaded = [this, url, loaded = listener.loaded] {
        startHistoryAt(url);
        if (loaded)
            loaded();
    };
    return plan;
}

/// Keeps "back" from leading out of one site into another's pages, such as a login page that would report
/// again.
void WebViewManager::startHistoryAt(const QString &url)
{
    // From A to A the history stays; from A to B, or from an empty site, it is cleared.
    if (const QString site = Address::origin(url); std::exchange(m_historySite, site) != site)
        onlineSwv().clearHistory();
}

void WebViewManager::onLocationChangeError()
{
    m_app.rootMsgCompoDlg().alertWin.setText("LocationChange");
    m_app.rootMsgCompoDlg().showLoadError();
}

/// The engine's error page in place of the reader would be a window with no way out, as the reader's own
/// buttons are part of its page.
void WebViewManager::onReaderLoadError()
{
    // An error in a hidden reader is not in the learner's way, so it is passed over.
    if (!m_offline.inSight())
        return;
    offlineSwvFlush();
    m_app.rootMsgCompoDlg().openLoading("Reader", "FtEbook");
    m_app.rootMsgCompoDlg().showLoadError();
}
