/*
 * Tests how the queue orders, breaks off and resumes downloads. The server can stall in the middle
 * of a body, which holds a transfer still while a test rolls back or resets. After rollBack()
 * nothing starts until resume(), and the waiting requests are kept; endAll() drops them as well.
 */
#include "store/DownloadFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class DownloadQueueTest : public DownloadFixture
{
protected:
    /// One download in mid-transfer and another waiting.
    void startTwo()
    {
        const QByteArray bytes = TestBook().bytes();
        // Old percentages would end the wait below before this transfer has sent anything.
        progress.clear();
        request("c1", server.serve("/0f3a.epub", {.body = bytes, .stallAt = bytes.size() / 2}));
        request("c2", server.serve("/waits.epub", bytes));
        ASSERT_TRUE(waitFor([&] { return !progress.isEmpty(); }));
    }

    void expectNothingMoreToHappen()
    {
        events.clear();
        EXPECT_FALSE(queue.busy());
        EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
        // A minute is longer than the pause between downloads and the thirty seconds without a
        // byte that end a transfer, so a timer left running would show up in events.
        clock.advance(60s);
        EXPECT_THAT(events, IsEmpty());
    }
};

TEST_F(DownloadQueueTest, ARequestWaitsItsTurnWithItsOwnRecord)
{
    request("c1", server.serve("/a.epub", TestBook().bytes()), {{"TitleName", "First"}});
    // Nothing is served at this address. Its failure must neither hold up the third request nor
    // leave a row.
    request("c2", server.address("/missing.epub"));
    request("c3", server.address("/a.epub"), {{"TitleName", "Third"}});
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_TRUE(queue.busy());
        outcome();
        clock.advance(DownloadQueue::pauseBetweenDownloads);
    }
    EXPECT_THAT(events, ElementsAre("started", "unzipping", "completed", "started", transferError, "started",
                                    "unzipping", "completed"));
    EXPECT_THAT(column(db.getHistoryAll(), "TitleName"), ElementsAre("First", "Third"));
    EXPECT_FALSE(queue.busy());
}

TEST_F(DownloadQueueTest, RollingBackATransferRemovesItsArchiveEvenWithTheStatusCleared)
{
    // The connection closes after two of four bytes. The transfer is over when rollBack() runs, so
    // it gives false, but it still removes the piece on disk.
    request("c1", server.serve("/cut.epub", {.body = "PKPK", .cutOffAt = 2}));
    ASSERT_EQ(outcome(), transferError);
    EXPECT_FALSE(queue.rollBack());
    EXPECT_THAT(content(), IsEmpty());
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "");
    queue.resume();

    startTwo();
    // With the status blank, the rollback has to know from the queue itself that a transfer is
    // running.
    SharedData::setDownloadUnzipStatus("");
    EXPECT_TRUE(queue.rollBack());
    EXPECT_THAT(content(), IsEmpty());
    EXPECT_EQ(SharedData::getDownloadEpubFileName(), "");

    // The waiting one goes on after the activation only.
    events.clear();
    request("c3", server.serve("/later.epub", TestBook{.identifier = "later"}.bytes()));
    clock.advance(60s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(queue.busy());
    queue.resume();
    for (int turn = 0; turn < 2; ++turn) {
        // The clock goes first here, because events was cleared and outcome() needs at least one
        // entry.
        clock.advance(DownloadQueue::pauseBetweenDownloads);
        EXPECT_EQ(outcome(), "completed");
    }
    EXPECT_THAT(column(db.getHistoryAll(), "contentID"), testing::UnorderedElementsAre("c2", "c3"));
    expectNothingMoreToHappen();
}

TEST_F(DownloadQueueTest, RollingBackSparesWhatAnEarlierDownloadWrote)
{
    ASSERT_EQ(download("c1", {.chapter = "first", .testDescription = TestBook::twoTests()}), "completed");
    SharedData::setContentID("c1");
    // This archive is called 0f3a.epub, and 0f3a is also the folder of the book already on the
    // shelf. A rollback that went by the name would delete that folder.
    startTwo();
    server.resume();
    ASSERT_TRUE(waitFor([&] { return events.last() == "unzipping"; }));
    queue.rollBack();
    EXPECT_THAT(content(), ElementsAre("0f3a", "0f3a.epub"));
    queue.endAll();
    queue.resume();
    expectNothingMoreToHappen();

    ASSERT_EQ(download("c1", {.testDescription = "<broken"}), formatError);
    // The failed update leaves this status behind, and the rollback that meets it must not take
    // the rows and files of the first download for its own.
    ASSERT_EQ(SharedData::getDownloadUnzipStatus(), "DbUpdating");
    queue.rollBack();

    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_EQ(names(*storage.badgeFolder("c1")).size(), 3);
    EXPECT_EQ(db.count("testLog", {{"contentID", "c1"}}), 5);
}

TEST_F(DownloadQueueTest, NothingIsWrittenAfterAReset)
{
    startTwo();
    queue.endAll();
    QDir(storage.contentRoot()).removeRecursively();
    // The rest of the body is released only after the folder is gone, so a transfer that was still
    // alive would create it again.
    server.resume();
    expectNothingMoreToHappen();
    EXPECT_FALSE(QFileInfo::exists(storage.contentRoot()));
    EXPECT_THAT(db.getSyncHistoryAll(), IsEmpty());
    EXPECT_EQ(download("c3", {}), "completed");
}
