#pragma once

#include "components/WebViews.h"
#include "platform/Clock.h"

#include <optional>

/// The one load that is under way in the online web view. It works in attempts, each of which ends with the
/// first of completion, error and time-out; a later load supersedes it.
class OnlineLoad
{
public:
    using Action = std::function<void()>;

    struct Plan {
        /// Starts one attempt; false counts as an error.
        std::function<bool()> start;
        Clock::Duration timeOut;
        int attempts = 3;
        /// Whether it goes on when the page changes, since it will never be shown.
        bool parked = false;
        Action completed;
        Action erred; ///< at every error
        Action gaveUp;
        Action timedOut;
        Action dropped; ///< superseded or abandoned before it ended
        LoadListener listener;
    };

    explicit OnlineLoad(Clock &clock) : m_timeOut(clock) {}

    void run(Plan plan);
    void drop();
    void dropUnlessParked();

    void onComplete();
    void onError();

private:
    void attempt();
    Plan finish();

    std::optional<Plan> m_plan; ///< stays after a time-out, for its listener
    Timer m_timeOut;            ///< runs while an attempt is pending
    int onlineSwvLoadTryNum = 0;
};
