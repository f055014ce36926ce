#include "platform/Clock.h"

#include <QPointer>
#include <QTimer>

void SystemClock::after(Duration delay, QObject *context, Action action)
{
    // The guard, not Qt's own context, decides: an action may destroy its context while it runs.
    QTimer::singleShot(delay, Qt::PreciseTimer, [guard = QPointer(context), action = std::move(action)] {
        if (guard)
            action();
    });
}

void Timer::start(Clock::Duration delay, Clock::Action action)
{
    m_run = std::make_unique<QObject>();
    m_clock.after(delay, m_run.get(), [this, action = std::move(action)] {
        stop();
        action();
    });
}

void Timer::startRepeating(Clock::Duration interval, Clock::Action action)
{
    start(interval, [this, interval, action = std::move(action)] {
        startRepeating(interval, action);
        action();
    });
}
