/*
 * Lets two claims meet on one storage folder and checks that the later one becomes the first once
 * the earlier is gone, or when only an empty lock file is left.
 */
#include "platform/SingleInstance.h"

#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QThread>

using enum SingleInstance::Outcome;

TEST(SingleInstance, ALaterOneTakesOverFromOneThatEndsWithoutHearingIt)
{
    const QTemporaryDir storage;
    std::optional<SingleInstance> first(storage.path());
    ASSERT_EQ(first->claimOrHandOver({}), First);

    auto outcome = Unanswered;
    // The later claim blocks while it waits for an answer, so it needs a thread of its own.
    const std::unique_ptr<QThread> later(
        QThread::create([&] { outcome = SingleInstance(storage.path()).claimOrHandOver("url"); }));
    later->start();
    EXPECT_FALSE(later->wait(200)) << "nobody has taken its URL yet";
    first.reset();
    later->wait();
    EXPECT_EQ(outcome, First);
}

TEST(SingleInstance, TakesOverTheEmptyLockOfAKilledProcess)
{
    const QTemporaryDir storage;
    ASSERT_TRUE(Files::write(storage.filePath("brelo.lock"), ""));
    EXPECT_EQ(SingleInstance(storage.path()).claimOrHandOver({}), First);
}
