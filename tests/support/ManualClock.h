#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <map>

/// A clock that stands still until the test moves it.
class ManualClock : public Clock
{
public:
    void after(Duration delay, QObject *context, Action action) override;
    Duration now() const override { return m_now; }

    /// Runs, in order, every action that falls due within the time.
    void advance(Duration time);

private:
    struct Pending {
        QPointer<QObject> context;
        Action action;
    };

    Duration m_now{0};
    std::multimap<Duration, Pending> m_pending;
};
