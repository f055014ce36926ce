#pragma once

#include "platform/Lifecycle.h"

class AppRoot;
class ServerControl;
class UrlSchemeHandler;
class WebViewManager;

/// What the application does when the system sends it to the background, brings it back, resizes or ends it.
class AppEvents : public QObject
{
public:
    AppEvents(AppRoot &app, Lifecycle &lifecycle, ServerControl &server, WebViewManager &webViews,
              UrlSchemeHandler &urlScheme)
        : m_app(app), m_lifecycle(lifecycle), m_server(server), m_webViews(webViews), m_urlScheme(urlScheme)
    {}

    void subscribe();
    void onResize();

private:
    void onNetworkChange();
    void onDeactivate();
    void onActivate();
    void onOrientationChange() { setComponentSize(); }
    void checkForOrientationChange();
    void setComponentSize();

    AppRoot &m_app;
    Lifecycle &m_lifecycle;
    ServerControl &m_server;
    WebViewManager &m_webViews;
    UrlSchemeHandler &m_urlScheme;
};
