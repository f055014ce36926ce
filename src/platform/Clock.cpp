#include "platform/Clock.h"

#include <QTimer>

void SystemClock::after(Duration delay, QObject *context, Action action)
{
    // The delay belongs to its context and goes with it. One that a guard only ignored would stay queued
    // until it fell due; under connection churn they add up to hundreds of thousands, and the timer list then
    // holds up the event thread.
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // An action may destroy the context, and with it the timer, while it runs.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        timer->deleteLater();
        action();
    });
    timer->start(delay);
}

Clock::Duration SystemClock::now() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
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
