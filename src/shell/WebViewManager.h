#pragma once

#include "components/WebViews.h"
#include "shell/OnlineLoad.h"
#include "shell/PlacedWebView.h"

class ServerControl;
class Tip;
class TrustedPages;

/// Owns the two web views and runs the load procedures. The server's watchdog rests during an online load.
class WebViewManager : public QObject, public WebViews
{
public:
    WebViewManager(AppRoot &app, WebViewFactory &factory, ServerControl &server, const TrustedPages &trusted);

    /// Hands every navigation that a page starts, in either view, to `intercept`, unless the view refuses it
    /// itself; true cancels it. What the application loads for a page goes out as the learner's own step, so
    /// a view opens a new window to this device only for a page that it trusts, and follows no redirect to
    /// the server from elsewhere.
    void interceptNavigations(const std::function<bool(const WebView::Navigation &)> &intercept);
    /// Gives both views their rectangles for the present size of the window.
    void layOut();
    /// Shows the pages' tips, of these views and of those that replace them, in `tip`.
    void showTipsIn(Tip &tip);

    WebView &onlineSwv() override { return m_online.view(); }
    WebView &offlineSwv() override { return m_offline.view(); }
    QString offlineLocation() const { return m_offline.view().location(); }

    void onlineSwvLoad(const QString &url) override;
    void onlineSwvLoadLogin(const QString &urlpath, const LoadListener &listener = {}) override;
    void onlineSwvLoadLoginBreloWeb(const QString &urlpath) override;
    void onlineSwvLoadLogout(const QString &urlpath, const std::function<void()> &done) override;
    /// Loads the sync page out of sight and hands it the identity, provided that it is still the page's site.
    void onlineSwvLoadwithEvent(const QString &urlpath, const QString &cognitoID, const QString &token,
                                const std::function<void()> &failed);
    bool onlineSwvHolds(const QString &site) override;
    void onlineSwvVisible() override { m_online.moveTo(PlacedWebView::WithFooter); }
    void onlineSwvVisibleNoFooter() override { m_online.moveTo(PlacedWebView::WithoutFooter); }
    void onlineSwvUnVisible() override { m_online.moveTo(PlacedWebView::Hidden); }
    void onlineSwvBlank() override;
    void onlineSwvFlush() override;
    /// A call tells a page the port, records or tokens, so it goes only to a page that the application
    /// trusts; one for any other page is dropped.
    void onlineSwvCallJavascript(const QString &call) { callTrusted(onlineSwv(), call); }

    void offlineSwvLoad(const QString &url) override;
    void offlineSwvLoadwithEvent(const QString &urlpath, const QString &queryparam) override;
    void offlineSwvVisible(bool underDebugHeader = false) override;
    void offlineSwvUnVisible() { m_offline.moveTo(PlacedWebView::Hidden); }
    void offlineSwvFlush();
    void offlineSwvCallJavascript(const QString &call) { callTrusted(offlineSwv(), call); }

    void leavePage() override;
    /// Replaces both views and forgets all that pages have kept: cookies, cache and every other store.
    void flushAndForget();

private:
    bool refuses(const WebView::Navigation &navigation) const;
    void callTrusted(WebView &view, const QString &call);
    void onlineSwvLoadLoginStep2(const QString &urlpath, const LoadListener &listener);
    OnlineLoad::Plan attemptsAt(const QString &url, Clock::Duration timeOut);
    OnlineLoad::Plan pageLoad(const QString &url, PlacedWebView::Place place,
                              const LoadListener &listener = {});
    void startHistoryAt(const QString &url);
    void onLocationChangeError();
    void onReaderLoadError();

    AppRoot &m_app;
    WebViewFactory &m_factory;
    ServerControl &m_server;
    const TrustedPages &m_trusted;
    PlacedWebView m_online;
    PlacedWebView m_offline;
    OnlineLoad m_load;
    bool m_onlineFailed = false; ///< the online view's last load failed or was given up
    QString m_historySite;       ///< the site of every page in the online history; empty when they are mixed
    QString m_callForStartPage;
};
