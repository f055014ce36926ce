#include "platform/Clock.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <memory>

TEST(SystemClock, ADelayGoesWithItsContextAndAStoppedTimerLeavesNothingQueued)
{
    SystemClock clock;
    const auto held = std::make_shared<int>(0);
    int runs = 0;
    {
        QObject context;
        clock.after(1h, &context, [held] {});
        Timer timer(clock);
        timer.startRepeating(1h, [held] {});
        Timer stopped(clock);
        stopped.start(1h, [held] {});
        stopped.stop();
        EXPECT_EQ(held.use_count(), 3); // the stopped one holds nothing more

        // What is due still runs, and may end its own context.
        auto *ending = new QObject;
        clock.after(0ms, ending, [&runs, ending] {
            ++runs;
            delete ending;
        });
        timer.start(0ms, [&runs] { ++runs; });
        EXPECT_TRUE(waitFor([&] { return runs == 2; }));
    }
    EXPECT_EQ(held.use_count(), 1);
}
