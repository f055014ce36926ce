#pragma once

#include <QObject>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// The source of every delay, so that a test can let time pass at once.
class Clock
{
public:
    using Action = std::function<void()>;
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;

    /// Runs the action once after the delay, unless `context` is gone by then; the delay, and all that the
    /// action holds, goes with `context`.
    virtual void after(Duration delay, QObject *context, Action action) = 0;
    /// The time since a moment of the clock's own, for telling how long something has lasted.
    virtual Duration now() const = 0;
};

/// The clock of the event loop.
class SystemClock : public Clock
{
public:
    void after(Duration delay, QObject *context, Action action) override;
    Duration now() const override;
};

/// A delay that can be stopped. It stops when it is destroyed or started anew, also from within its own
/// action.
class Timer
{
public:
    explicit Timer(Clock &clock) : m_clock(clock) {}

    void start(Clock::Duration delay, Clock::Action action);
    void startRepeating(Clock::Duration interval, Clock::Action action);
    void stop() { m_run.reset(); }
    bool running() const { return m_run != nullptr; }

private:
    Clock &m_clock;
    std::unique_ptr<QObject> m_run;
};
