#include "store/DownloadFixture.h"

using testing::ElementsAre;

using StagingTest = DownloadFixture;

TEST_F(StagingTest, TheNextStartPutsBackABookThatWasMovedAsideAndEmptiesTheTrash)
{
    ASSERT_EQ(download("c1", {.chapter = "first"}), "completed");
    const QString aside = storage.downloadStaging() + "/aside/epub_content";
    ASSERT_TRUE(QDir().mkpath(aside) && QDir().rename(*storage.bookFolder("0f3a"), aside + "/0f3a"));
    QThreadPool::globalInstance()->waitForDone();
    Files::write(storage.trash() + "/old/file", "");

    const DownloadQueue nextStart(storage, http, clock);
    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_TRUE(waitFor([&] { return names(storage.trash()).isEmpty(); }));
}

TEST_F(StagingTest, TheNextDownloadRemovesWhatAKilledOneLeft)
{
    ASSERT_EQ(download("c1", {.chapter = "first"}), "completed");
    const Staging killed(storage);
    Files::write(killed.placeForArchive("half.zip"), "PK");
    Files::write(killed.book() + "/mimetype", "");
    Files::write(killed.cover(), "");
    killed.install("renamed", "0f3a", "c1", [] { return true; }); // in place, but never recorded
    Files::write(killed.book() + "/stale", "");

    ASSERT_EQ(download("c2", {.identifier = "next"}), "completed");
    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_THAT(content(), ElementsAre("0f3a", "course.epub", "next"));
    EXPECT_THAT(names(storage.coverRoot()), ElementsAre("0f3a.png", "next.png", "tempbookicon.png"));
    EXPECT_FALSE(names(*storage.bookFolder("next")).contains("stale"));
    EXPECT_FALSE(QFileInfo::exists(storage.downloadStaging()));
    EXPECT_TRUE(waitFor([&] { return names(storage.trash()).isEmpty(); }));
}
