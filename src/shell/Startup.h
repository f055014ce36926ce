#pragma once

#include <QObject>

class AppEvents;
class AppRoot;
class LocalData;
class Reachability;
class ServerControl;
class UrlSchemeHandler;

/// The way from the splash picture to the first page.
class Startup : public QObject
{
public:
    Startup(AppRoot &app, LocalData &localData, ServerControl &server, AppEvents &events,
            Reachability &reachability, UrlSchemeHandler &urlScheme)
        : m_app(app), m_localData(localData), m_server(server), m_events(events),
          m_reachability(reachability), m_urlScheme(urlScheme)
    {}

    /// Call when the splash picture has appeared. Throws std::runtime_error when the first run fails.
    void group1_creationCompleteHandler();

private:
    void startPrepare();
    void networkMonitor2();
    void stopWaiting();
    void startBrelo();

    AppRoot &m_app;
    LocalData &m_localData;
    ServerControl &m_server;
    AppEvents &m_events;
    Reachability &m_reachability;
    UrlSchemeHandler &m_urlScheme;
    int m_awaited = 2; ///< the splash's minimum time and the first probe, which run side by side
};
