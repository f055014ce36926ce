#pragma once

#include <QString>

class AppRoot;
class CloudSync;
class ServerControl;
class WebViewManager;

/// Answers the marker locations to which pages navigate in order to reach the application.
class MarkerBridge
{
public:
    MarkerBridge(AppRoot &app, WebViewManager &webViews, ServerControl &server, CloudSync &sync)
        : m_app(app), m_webViews(webViews), m_server(server), m_sync(sync)
    {}

    /// True when the location holds a marker, so that the navigation is cancelled.
    bool onLocationChange(const QString &encodedLocation);

private:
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
};
