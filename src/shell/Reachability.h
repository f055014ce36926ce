#pragma once

#include <QObject>

#include <functional>

class AppRoot;

/// Finds out whether the network can be reached by asking the home site for its root page.
class Reachability : public QObject
{
public:
    explicit Reachability(AppRoot &app) : m_app(app) {}

    /// Starts a probe, which sets the network status and then runs `reported`. Probes do not wait for each
    /// other.
    void networkMonitor(const std::function<void()> &reported = {});

private:
    AppRoot &m_app;
};
