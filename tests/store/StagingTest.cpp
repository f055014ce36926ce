/*
 * Checks that files and database rows agree again after a download, install or deletion was cut
 * short. A test stages a copy through Staging, stops the install in its record callback by
 * throwing or returning false, and then constructs a DownloadQueue on the same storage to act as
 * the next start. That start, or the next download, uses the journal and the rows to choose
 * between the earlier copy and the new one. Some removals finish on the global thread pool, so
 * tests wait for it before they list folders.
 */
#include "store/DownloadFixture.h"

#include "store/download/HistoryRecord.h"

#include <QStorageInfo>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

// Thrown from the record callback to stand for the process dying there. It does not derive from
// std::exception, so a handler for that type would not stop it, and install() has to let it
// through with its files and journal left as they are.
struct Killed {};

class StagingTest : public DownloadFixture
{
protected:
    /// Stages a new copy of a book and puts it in place, and then the process is killed: before the rows
    /// are written, or after their transaction has committed.
    void killInstall(const Staging::Book &book, bool rowsWritten)
    {
        const Staging killed(storage);
        Files::write(killed.book() + "/OEBPS/Text/chapter.xhtml", "second");
        Files::write(killed.cover(), "second cover");
        Files::write(killed.badges() + "/badge.png", "second badge");
        // install() calls this once the new files are in place, so the throw leaves them there.
        // What differs between the two kinds of kill is whether the rows already speak for the new
        // copy.
        const auto record = [&](const QString &downloadDate) -> bool {
            if (rowsWritten) {
                db.transaction([&] {
                    return HistoryRecord::swvEventmyHistory({{"contentID", book.contentID}}) &&
                           HistoryRecord::markDownloaded(book.contentID, book.bookID,
                                                         storage.relative(*storage.bookCover(book.bookID)),
                                                         downloadDate) &&
                           db.update("testLog", {{"correct", "second"}}, {{"contentID", book.contentID}});
                });
            }
            // transaction() has returned by now, so the rows are committed before the kill.
            throw Killed{};
        };
        EXPECT_THROW(killed.install(book, record), Killed);
    }
};

} // namespace

TEST_F(StagingTest, TheNextStartPutsBackABookThatWasMovedAsideAndEmptiesTheTrash)
{
    ASSERT_EQ(download("c1", {.chapter = "first"}), "completed");
    const QString aside = storage.downloadStaging() + "/aside/epub_content";
    // This is the state between moving the earlier book away and putting the new one in its place:
    // the row lists the book, but its folder is only in aside.
    ASSERT_TRUE(QDir().mkpath(aside) && QDir().rename(*storage.bookFolder("0f3a"), aside + "/0f3a"));
    // Work that the download left on the pool must end first, so that emptying the trash is up to
    // the next start.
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
    // in place, but never recorded
    EXPECT_THROW(killed.install({"renamed", "c1", "half.zip", "0f3a"},
                                [](const QString &) -> bool { throw Killed{}; }),
                 Killed);
    // The install moved the staged folder away, so this creates a new one at the same path. If the
    // next download reused it uncleaned, "stale" would end up in the book "next".
    Files::write(killed.book() + "/stale", "");

    ASSERT_EQ(download("c2", {.identifier = "next"}), "completed");
    EXPECT_EQ(chapter("c1"), "first");
    // Neither "renamed" nor half.zip is left, while c1 is back under its old folder name.
    EXPECT_THAT(content(), ElementsAre("0f3a", "course.epub", "next"));
    EXPECT_THAT(names(storage.coverRoot()), ElementsAre("0f3a.png", "next.png", "tempbookicon.png"));
    EXPECT_FALSE(names(*storage.bookFolder("next")).contains("stale"));
    EXPECT_FALSE(QFileInfo::exists(storage.downloadStaging()));
    EXPECT_TRUE(waitFor([&] { return names(storage.trash()).isEmpty(); }));
}

TEST_F(StagingTest, AfterAKillDuringAnInstallTheNextStartListsOneWholeCopy)
{
    const TestBook first{.chapter = "first", .testDescription = TestBook::twoTests()};
    ASSERT_EQ(download("c1", first), "completed");
    // Kept as bytes, because these come from the downloaded book, whereas killInstall() writes
    // fixed texts.
    const QByteArray firstCover = cover("c1"), firstBadge = read("data/mybadges/c1/badge.png");
    // The cases run in order on one storage, and each starts from what the one before left. The
    // second commits "second", so the third, which is undone, must return to "second" and not to
    // "first". The fourth has no earlier copy, so nothing may remain of it. The archive new.epub
    // is missing from the last list because killInstall() stages no archive.
    const struct {
        Staging::Book book;
        bool rowsWritten;
        QByteArray chapter, cover, badge;
        QString key;
        QStringList content;
    } cases[] = {
        {{"0f3a", "c1", "course.epub", "0f3a"},
         false,
         "first",
         firstCover,
         firstBadge,
         "a,b,c",
         {"0f3a", "course.epub"}},
        {{"0f3a", "c1", "course.epub", "0f3a"},
         true,
         "second",
         "second cover",
         "second badge",
         "second",
         {"0f3a", "course.epub"}},
        {{"again", "c1", "course.epub", "0f3a"},
         false,
         "second",
         "second cover",
         "second badge",
         "second",
         {"0f3a", "course.epub"}},
        {{"new", "c2", "new.epub"}, false, "(none)", "(none)", "(none)", "", {"0f3a", "course.epub"}},
        {{"new", "c2", "new.epub"},
         true,
         "second",
         "second cover",
         "second badge",
         "",
         {"0f3a", "course.epub", "new"}},
    };
    for (const auto &killed : cases) {
        const QString contentID = killed.book.contentID;
        SCOPED_TRACE(
            (contentID + (killed.rowsWritten ? " with its rows" : " without its rows")).toStdString());
        killInstall(killed.book, killed.rowsWritten);

        // The queue lives until the end of the round, so the next kill happens with no queue
        // running.
        const DownloadQueue nextStart(storage, http, clock);
        EXPECT_EQ(chapter(contentID), killed.chapter);
        EXPECT_EQ(cover(contentID), killed.cover);
        EXPECT_EQ(read("data/mybadges/" + contentID + "/badge.png"), killed.badge);
        // A committed install has written "second" to the book's rows, so DISTINCT gives that one
        // value; an undone one must leave the key as it was. For c2, which has no test rows, the
        // join is empty.
        EXPECT_EQ(
            column(db.query("SELECT DISTINCT correct FROM testLog WHERE contentID = :id AND testID = 't1'",
                            {{"id", contentID}}),
                   "correct")
                .join(','),
            killed.key);
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(content(), killed.content);
        // The claims folder may exist or not, but a journal or an aside folder left here would
        // mean that the install was not settled.
        EXPECT_THAT(names(storage.downloadStaging()), testing::IsSubsetOf(QStringList{"claims"}));
    }
}

TEST_F(StagingTest, TheNextStartDropsWhatAKilledDownloadStagedButNotItsPartialArchive)
{
    const Staging killed(storage);
    // The archive's place is in the content folder and not in staging, so clearing the staged book
    // and cover does not touch it.
    Files::write(killed.placeForArchive("half.epub"), "PK");
    Files::write(killed.book() + "/mimetype", "");
    Files::write(killed.cover(), "");

    const DownloadQueue nextStart(storage, http, clock);
    EXPECT_THAT(content(), ElementsAre("half.epub"));
    EXPECT_THAT(names(storage.downloadStaging()), ElementsAre("claims"));
    EXPECT_TRUE(waitFor([&] { return names(storage.trash()).isEmpty(); }));
}

// Undone while the rows cannot be read, a copy whose rows were written would be torn once they can. The next
// download settles it, as the next start would.
TEST_F(StagingTest, AnInstallWaitsToBeSettledWhileTheDatabaseCannotTell)
{
    ASSERT_EQ(download("c1", {.chapter = "first", .testDescription = TestBook::twoTests()}), "completed");
    // The round without rows has to come first: it ends with "first" in place, which is the
    // earlier copy that the second round starts from.
    for (const bool rowsWritten : {false, true}) {
        SCOPED_TRACE(rowsWritten ? "with its rows" : "without its rows");
        killInstall({"0f3a", "c1", "course.epub", "0f3a"}, rowsWritten);
        // Renaming makes statements on history fail without losing its rows. It happens after the
        // kill, so the journal exists by the time the table cannot be read.
        ASSERT_TRUE(db.execute("ALTER TABLE history RENAME TO away"));
        {
            const LogCapture failures;
            // This start has to leave both copies and the journal alone, since it cannot know
            // whether the rows were committed.
            const DownloadQueue unreadable(storage, http, clock);
        }
        ASSERT_TRUE(db.execute("ALTER TABLE away RENAME TO history"));

        // Another book's download is enough to settle c1, and no new start takes place in between.
        EXPECT_EQ(download("c2", {.identifier = "next"}), "completed");
        EXPECT_EQ(chapter("c1"), rowsWritten ? "second" : "first");
        EXPECT_EQ(cover("c1") == "second cover", rowsWritten);
        EXPECT_EQ(
            column(db.query("SELECT DISTINCT correct FROM testLog WHERE contentID = 'c1' AND testID = 't1'"),
                   "correct")
                .join(','),
            rowsWritten ? "second" : "a,b,c");
    }
}

// The new copy cannot leave the place that it took, so the earlier one cannot come back from aside: both
// stay, with the journal, through every start until the way is clear.
TEST_F(StagingTest, AnUndoThatFailsKeepsTheEarlierCopyUntilALaterStartPutsItBack)
{
    ASSERT_EQ(download("c1", {.chapter = "first", .testDescription = TestBook::twoTests()}), "completed");
    const QByteArray firstCover = cover("c1");
    const Staging failing(storage);
    Files::write(failing.book() + "/OEBPS/Text/chapter.xhtml", "second");
    Files::write(failing.cover(), "second cover");
    // By now the staged folder has moved into place and its old path is free. A plain file there
    // stops the folder from moving back, and "&& false" then reports that the rows were not
    // written, which sets off the undo.
    const auto blockTheWayBack = [&](const QString &) { return Files::write(failing.book(), "") && false; };
    EXPECT_FALSE(failing.install({"0f3a", "c1", "course.epub", "0f3a"}, blockTheWayBack));

    // Two starts, because the first must not use up the journal or the aside copy that the second
    // still needs.
    for (int start = 0; start < 2; ++start) {
        const DownloadQueue blocked(storage, http, clock);
        QThreadPool::globalInstance()->waitForDone();
    }
    EXPECT_EQ(download("c2", {.identifier = "next"}), transferError) << "nothing is staged over it";
    QThreadPool::globalInstance()->waitForDone();

    // With the plain file gone, the new copy can leave the book's place and the earlier one can
    // return.
    ASSERT_TRUE(QFile::remove(failing.book()));
    const DownloadQueue nextStart(storage, http, clock);
    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_EQ(cover("c1"), firstCover);
    EXPECT_THAT(names(storage.downloadStaging()), testing::IsSubsetOf(QStringList{"claims"}));
    EXPECT_EQ(download("c2", {.identifier = "next"}), "completed");
}

// While no rename leads back from aside, a copy of the earlier book stands in its place, so that the listed
// copy stays readable; a later start that can move the earlier copy itself back replaces the stand-in.
TEST_F(StagingTest, WhileTheEarlierCopyCannotComeBackACopyOfItStandsInItsPlace)
{
    // A rename cannot cross file systems, so a folder on another one is what makes the move back
    // fail while the files stay readable.
    QTemporaryDir elsewhere("/dev/shm/brelo-XXXXXX");
    if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()) == QStorageInfo(storage.docRoot()))
        GTEST_SKIP() << "no second file system";
    ASSERT_EQ(download("c1", {.chapter = "first", .testDescription = TestBook::twoTests()}), "completed");
    const QByteArray firstCover = cover("c1");
    const Staging failing(storage);
    Files::write(failing.book() + "/OEBPS/Text/chapter.xhtml", "second");
    Files::write(failing.cover(), "second cover");
    const QString asideContent = storage.downloadStaging() + "/aside/epub_content";
    // Runs while the earlier copy is aside: copies it to the other file system, deletes it and
    // puts a link in its place. The steps are chained so that the original is deleted only after
    // copyTree() returned an empty result, which means success. Paths through the link can then be
    // read but not renamed back.
    const auto strand = [&] {
        return Files::copyTree(asideContent, elsewhere.path()).isEmpty() &&
               QDir(asideContent).removeRecursively() && QFile::link(elsewhere.path(), asideContent);
    };
    EXPECT_FALSE(failing.install({"0f3a", "c1", "course.epub", "0f3a"},
                                 [&](const QString &) { return strand() && false; }));
    EXPECT_EQ(chapter("c1"), "first") << "readable at once";
    EXPECT_EQ(cover("c1"), firstCover);

    {
        const DownloadQueue stillBlocked(storage, http, clock);
        QThreadPool::globalInstance()->waitForDone();
    }
    EXPECT_EQ(chapter("c1"), "first");
    ASSERT_TRUE(QFile::exists(storage.downloadStaging() + "/install"));

    // remove() deletes the link and not the folder behind it, so the copy can be brought back to
    // the first file system, where a rename works again.
    ASSERT_TRUE(QFile::remove(asideContent) && Files::copyTree(elsewhere.path(), asideContent).isEmpty());
    const DownloadQueue nextStart(storage, http, clock);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_THAT(names(storage.downloadStaging()), testing::IsSubsetOf(QStringList{"claims"}));
    EXPECT_EQ(download("c2", {.identifier = "next"}), "completed");
}

// A deletion commits its rows first; a kill before its files are gone leaves them to the next start, which
// removes what the deletion would have removed: not the badge pictures, which a deletion keeps.
TEST_F(StagingTest, TheNextStartRemovesTheFilesOfABookWhoseDeletionWasCutShortAndNothingElse)
{
    ASSERT_EQ(download("c1", {.testDescription = TestBook::twoTests()}), "completed");
    ASSERT_EQ(download("c2", {.identifier = "next", .testDescription = TestBook::twoTests()}), "completed");
    // These three belong to no deleted book: an archive without a row, a reader page outside the
    // books, and a claim. The archive and the page must stay; of the claims, only the folder has
    // to.
    Files::write(*storage.archive("kept.epub"), "PK");
    Files::write(storage.docRoot() + "/mainreader/reader.html", "");
    Files::write(storage.downloadStaging() + "/claims/0f3a", "");
    // Does by hand the part of a deletion that commits, and leaves the folder 0f3a and its cover
    // on disk.
    ASSERT_TRUE(db.transaction([&] {
        return db.update("history", {{"DeleteFlag", 1}}, {{"contentID", "c1"}}) &&
               db.remove("badge", {{"contentID", "c1"}});
    }));

    const DownloadQueue nextStart(storage, http, clock);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_THAT(content(), ElementsAre("course.epub", "kept.epub", "next"));
    EXPECT_THAT(names(storage.coverRoot()), ElementsAre("next.png", "tempbookicon.png"));
    EXPECT_THAT(names(storage.badgesRoot()), ElementsAre("c1", "c2"));
    EXPECT_TRUE(QFile::exists(storage.docRoot() + "/mainreader/reader.html"));
    EXPECT_THAT(names(storage.downloadStaging()), ElementsAre("claims"));
    EXPECT_EQ(chapter("c2"), TestBook{}.chapter);
}

// A kill or a failed removal can leave folders that no listed row names: a reset's books, or the folder of an
// edition that a new one with another bookID replaced. The start removes them once every install is settled,
// but not a folder that the journal of an install will still put back.
TEST_F(StagingTest, TheNextStartRemovesTheBookFoldersThatNoListedRowNames)
{
    ASSERT_EQ(download("c1", {.identifier = "first"}), "completed");
    ASSERT_EQ(download("c1", {.identifier = "second"}), "completed");
    ASSERT_EQ(download("c2", {.identifier = "Kept"}), "completed");
    ASSERT_EQ(download("c3", {.identifier = "deleted"}), "completed");
    // The row stays, flagged as deleted and without a downloadDate, while the folder is still
    // there. Such a row does not count as listed.
    ASSERT_TRUE(db.update("history", {{"DeleteFlag", 1}, {"downloadDate", {}}}, {{"contentID", "c3"}}));
    // Replacing "first" by "second" may still be removing the old folder; the wait keeps that from
    // taking the one planted next.
    QThreadPool::globalInstance()->waitForDone();
    // ".hidden" makes sure that the clean-up also finds names that an ordinary folder listing
    // leaves out.
    for (const char *left : {"first", "after-a-reset", ".hidden"})
        Files::write(*storage.bookFolder(left) + "/OEBPS/Text/chapter.xhtml", "");
    Files::write(*storage.archive("kept.zip"), "PK");
    killInstall({"pending", "c4", "pending.epub"}, false);
    const QString stagingWork = QFileInfo(Staging(storage).book()).path();
    // A plain file where the staging work folder was keeps "pending" from being moved back, so its
    // install stays unsettled.
    ASSERT_TRUE(QDir(stagingWork).removeRecursively() && Files::write(stagingWork, "")) << "no way back";
    const QStringList everything{".hidden", "Kept",     "after-a-reset", "course.epub", "deleted",
                                 "first",   "kept.zip", "pending",       "second"};
    ASSERT_EQ(content(), everything);

    {
        const DownloadQueue unsettled(storage, http, clock);
        QThreadPool::globalInstance()->waitForDone();
    }
    // One open install holds back the whole clean-up, even for folders that have nothing to do
    // with it, such as "after-a-reset".
    EXPECT_EQ(content(), everything);

    ASSERT_TRUE(QFile::remove(stagingWork));
    const DownloadQueue nextStart(storage, http, clock);
    QThreadPool::globalInstance()->waitForDone();
    // Left are the folders of c1 and c2 and the two archives. kept.zip has no row either, but the
    // clean-up is about folders. "pending" goes too, as its install was undone.
    EXPECT_THAT(content(), ElementsAre("Kept", "course.epub", "kept.zip", "second"));
    EXPECT_EQ(chapter("c1"), TestBook{}.chapter);
    EXPECT_TRUE(names(storage.trash()).isEmpty());
}
