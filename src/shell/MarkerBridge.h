#pragma once

#include "platform/WebView.h"

class AppRoot;
class CloudSync;
class ServerControl;
class TrustedPages;
class WebViewManager;

/// Answers the marker locations to which pages navigate in order to reach the application.
class MarkerBridge
{
public:
    MarkerBridge(AppRoot &app, WebViewManager &webViews, ServerControl &server, CloudSync &sync,
                 const TrustedPages &trusted)
        : m_app(app), m_webViews(webViews), m_server(server), m_sync(sync), m_trusted(trusted)
    {}

    /// True when the location holds a marker, so that the navigation is cancelled. A marker is answered only
    /// when the application trusts its own address and everyone on its way: the page that navigates and
    /// each server that redirected it.
    bool onLocationChange(const WebView::Navigation &navigation);

private:
    std::optional<QString> strangerOn(const WebView::Navigation &navigation) const;
    void breloApiCallback(const QString &name);
    void getBreloApiPort(const QString &);
    void setBreloApiSync(const QString &data);
    void breloApiDirect(const QString &text);

    void listenAgain();
    QString portCall(const QString &function) const;
    void doOfflineDebug(const QString &label, const QString &value);

    AppRoot &m_app;
    WebViewManager &m_webViews;
    ServerControl &m_server;
    CloudSync &m_sync;
    const TrustedPages &m_trusted;
};
