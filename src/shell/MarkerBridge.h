#pragma once

#include <QString>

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

    /// True when the location holds a marker, so that the navigation is cancelled. Only the marker of a page
    /// that the application trusts is answered; `page` is the one that navigates.
    bool onLocationChange(const QString &encodedLocation, const QString &page);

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
    const TrustedPages &m_trusted;
};
