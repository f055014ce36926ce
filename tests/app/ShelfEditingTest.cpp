/*
 * Deletes, groups and ungroups books in the shelf's select mode and checks the tiles, the database
 * rows and the files on disk. An edit follows one path: the select button, taps that tick tiles,
 * then the button of the operation, which also ends select mode. Five books are on the shelf; B
 * and C share series S and appear as the one tile [C], so ticking C stands for both. The last test
 * makes the writes fail at every point of an edit to show that it happens as a whole or not at
 * all.
 */
#include "app/ShelfFixture.h"
#include "components/ConfirmPopup.h"
#include "support/LogCapture.h"

#include <QThreadPool>

using namespace testing;

namespace {

class ShelfEditingTest : public ShelfFixture
{
protected:
    ShelfEditingTest()
    {
        launch();
        shelve("A", 1);
        shelve("B", 2, "S");
        // C is listed but not downloaded, and its row points to the default cover. A deletion of C
        // must spare that cover, since it does not belong to one book.
        shelve("C", 3, "S",
               {{"downloadDate", QVariant()}, {"bookIconPath", storage.relative(storage.defaultCover())}});
        shelve("D", 4);
        shelve("E", 5, "T");
        for (const char *contentID : {"A", "B", "C", "D", "E"})
            addTestRows(contentID);
        select("FtMyBookBtn");
    }
    // Runs before the base fixture is torn down, so that no task of the thread pool still works on
    // files while the storage goes away.
    ~ShelfEditingTest() override { QThreadPool::globalInstance()->waitForDone(); }

    static void addTestRows(const QString &contentID)
    {
        const Row test{{"contentID", contentID}, {"testID", "t1"}};
        const auto add = [&](const QString &table, const QStringList &requiredColumns) {
            Row values = test;
            // The table's other required columns get a filler, since only contentID and testID
            // matter here.
            for (const QString &name : requiredColumns)
                values.insert(name, "x");
            // A failed ASSERT inside the lambda leaves only the lambda, so the remaining tables
            // are still filled.
            ASSERT_TRUE(db().insert(table, values));
        };
        add("badge", {"status", "badgeInfo", "badgeIconPath", "badgeIconblankPath", "createDate"});
        add("badgeTest", {"createDate"});
        add("testLog", {"Q2Num"});
    }

    void tick(const QStringList &contentIDs) const
    {
        // The select button has to come first: outside select mode a tap opens the book or the
        // series instead of ticking it.
        mybook().mybook_selectBtn.press();
        for (const QString &contentID : contentIDs)
            tap(contentID);
    }

    void confirmDeletion() const
    {
        mybook().mybook_deleteBtn.press();
        // The question must be the topmost popup by now, because the cast gives null for any other
        // kind.
        qobject_cast<ConfirmPopup *>(app->popups().top())->yesBtn.press();
    }

    /// The text of the shelf's notice while it is open.
    QString notice() const
    {
        return app->popups().top() == &mybook().mybook_notice ? mybook().mybook_notice.alertText.text()
                                                              : QString();
    }

    bool hasFiles(const QString &contentID) const
    {
        // Cover and folder must come and go together. The check sits here so that each use of
        // hasFiles() also catches a half-removed book.
        EXPECT_EQ(QFile::exists(coverOf(contentID)), QFile::exists(folderOf(contentID)));
        return QFile::exists(folderOf(contentID));
    }
};

TEST_F(ShelfEditingTest, SelectModeSwapsTheHeaderAndKeepsItsTicksUntilItIsLeft)
{
    openWindow();
    const auto header = [&] {
        QStringList names{"mybooksTitleText", "mybook_selectBtn", "mybook_cancelBtn",
                          "mybook_deleteBtn", "mybook_seriesBtn", "mybook_seriesBtn2"};
        names.removeIf([&](const QString &name) { return !window->shows("header_myBook/" + name); });
        return names;
    };
    EXPECT_THAT(header(), ElementsAre("mybooksTitleText", "mybook_selectBtn"));
    window->click("mybook_selectBtn");
    EXPECT_THAT(header(),
                ElementsAre("mybook_cancelBtn", "mybook_deleteBtn", "mybook_seriesBtn", "mybook_seriesBtn2"));

    // The thumbnail and the checkbox toggle the same tick. D is ticked by one and unticked by the
    // other, which leaves A and C.
    for (const char *target : {"A/thumb_Btn", "C/thumb_chkBox", "D/thumb_chkBox", "D/thumb_Btn"})
        window->click(target);
    window->screenshot("shelf-select");
    window->click("mybook_deleteBtn");
    EXPECT_EQ(window->textOf("delete_alertText"), "Are you sure you want to delete this book from My Books?");
    // Declining the question keeps select mode and its ticks.
    window->click("cancelBtn");
    EXPECT_THAT(mybook().shelf.ticked(),
                ElementsAre(Field(&ShelfTile::contentID, "A"), Field(&ShelfTile::contentID, "C")));
    EXPECT_TRUE(window->find("A/thumb_chkBox")->property("selected").toBool());

    window->click("mybook_cancelBtn");
    EXPECT_THAT(header(), ElementsAre("mybooksTitleText", "mybook_selectBtn"));
    EXPECT_FALSE(window->shows("thumb_chkBox"));
    EXPECT_THAT(mybook().shelf.ticked(), IsEmpty());
    EXPECT_EQ(tiles(), "D A [C] [E]");

    window->click("mybook_selectBtn");
    window->click("D/thumb_Btn");
    window->click("mybook_deleteBtn");
    window->click("yesBtn");
    window->frame();
    EXPECT_FALSE(window->shows("D") || window->shows("delete_alertText"));
    // Select mode ended with the deletion, so these clicks open again: first the series behind C,
    // then book B in it.
    window->click("C/thumb_Btn");
    window->click("B/thumb_Btn");
    EXPECT_EQ(SharedData::getContentID(), "B");
}

TEST_F(ShelfEditingTest, DeletingMarksTheRowsAndRemovesTestsAndDownloadedFiles)
{
    tick({"A", "C"});
    confirmDeletion();

    EXPECT_EQ(tiles(), "D [E]");
    EXPECT_FALSE(mybook().selectState());
    // The rows are marked, not removed. B is marked as well, though only the tile of C was ticked.
    EXPECT_THAT(column(db().getSyncHistoryAll(), "DeleteFlag"), ElementsAre("1", "1", "1", "0", "0"));
    // The dates are text that sorts by time, so anything above day(31) was stamped by the
    // deletion. B keeps its date but loses its series.
    EXPECT_GT(row("A").value("createDate").toString(), day(31));
    EXPECT_EQ(row("B").value("createDate"), day(2));
    EXPECT_EQ(row("B").value("SeriesId"), "");
    for (const QString table : {"badge", "badgeTest", "testLog"})
        EXPECT_THAT(column(db().query("SELECT contentID FROM " + table), "contentID"), ElementsAre("D", "E"));
    EXPECT_FALSE(hasFiles("A") || hasFiles("B"));
    // Only the files of downloaded books go. C was never downloaded, so its files stay although
    // its row is marked.
    EXPECT_TRUE(hasFiles("C") && hasFiles("D") && hasFiles("E"));
    EXPECT_TRUE(QFile::exists(storage.defaultCover()));
}

TEST_F(ShelfEditingTest, GroupingMakesOneNewSeriesAndUngroupingDissolvesIt)
{
    tick({"A", "C"});
    mybook().mybook_seriesBtn.press();
    EXPECT_EQ(tiles(), "[C] D [E]");
    // The id of a new series is a time stamp in the form of "2015-01-02 09:00:00:000".
    EXPECT_THAT(row("B").value("SeriesId").toString().toStdString(), MatchesRegex("20[-0-9]{8} [:0-9]{12}"));
    // Opening the new series shows B too, which came along with the tile of C.
    tap("C");
    EXPECT_EQ(tiles(), "C B A");

    mybook().showIcon();
    // D belongs to no series and may be ticked all the same. Series T was not ticked and stays.
    tick({"C", "D"});
    mybook().mybook_seriesBtn2.press();
    EXPECT_EQ(tiles(), "D C B A [E]");
    EXPECT_FALSE(mybook().selectState());
}

TEST_F(ShelfEditingTest, NothingChangesWithoutATickOrForATileWhoseRowIsGone)
{
    const std::function<void()> operations[] = {[&] { confirmDeletion(); },
                                                [&] { mybook().mybook_seriesBtn.press(); },
                                                [&] { mybook().mybook_seriesBtn2.press(); }};
    for (const auto &operate : operations) {
        // Takes back the marks of the pass before, so that every operation starts with all five
        // books.
        db().update("history", {{"DeleteFlag", 0}}, {{"DeleteFlag", 1}});
        mybook().showIcon();
        tick({"A", "C"});
        // The rows are marked behind the shelf's back after the tiles were ticked. B, in the same
        // series as C, is still there and must not be changed either.
        db().execute("UPDATE history SET DeleteFlag = 1 WHERE contentID IN ('A', 'C')");
        const QList<Row> before = db().getSyncHistoryAll();
        operate();
        EXPECT_EQ(db().getSyncHistoryAll(), before);
        EXPECT_FALSE(mybook().selectState());
    }
}

TEST_F(ShelfEditingTest, AnEditCutShortAtAnyWriteChangesNoRowAndNoFile)
{
    const auto state = [&] {
        QList<Rows> rows;
        for (const char *table : {"history", "badge", "badgeTest", "testLog"})
            rows << db().query(QString("SELECT * FROM ") + table);
        QString files;
        for (const char *contentID : {"A", "B", "C", "D", "E"})
            files += hasFiles(contentID) ? contentID : "-";
        // The file part reads "ABCDE" while every book has its files, with "-" in place of a
        // missing one.
        return std::pair(rows, files);
    };
    const struct {
        const char *name;
        QStringList ticked;
        // The number of rows that the edit writes. Grouping A, C and D takes 4, because C brings B
        // along; ungrouping C and E takes 3; deleting A, B and C takes 3 books times 4 tables, 12.
        // With too small a number the last points would go untested, with too large a one the edit
        // would succeed and fail the comparison.
        int writes;
        std::function<void()> operate;
        QString failure;
    } edits[] = {
        {"group",
         {"A", "C", "D"},
         4,
         [&] { mybook().mybook_seriesBtn.press(); },
         "The books could not be grouped into a series. The device may be out of space."},
        {"ungroup",
         {"C", "E"},
         3,
         [&] { mybook().mybook_seriesBtn2.press(); },
         "The series could not be ungrouped. The device may be out of space."},
        {"delete",
         {"A", "C"},
         12,
         [&] { confirmDeletion(); },
         "The books could not be deleted, so they stay on the shelf. The device may be out of space."},
    };
    for (const auto &edit : edits) {
        const auto before = state();
        for (int cut = 1; cut <= edit.writes; ++cut) {
            mybook().showIcon();
            tick(edit.ticked);
            failWritesFrom(cut, {"history", "badge", "badgeTest", "testLog"});
            {
                const LogCapture failures;
                edit.operate();
            }
            stopFailingWrites();
            // File work may still be running in the thread pool, so it has to end before state()
            // looks at the disk.
            QThreadPool::globalInstance()->waitForDone();
            EXPECT_EQ(state(), before) << edit.name << " cut at write " << cut;
            EXPECT_EQ(notice(), edit.failure) << edit.name << " cut at write " << cut;
            // The notice is closed before the next pass, since notice() and confirmDeletion() both
            // look at the topmost popup.
            mybook().mybook_notice.alertTextButtonId.press();
            clock.advance(0ms);
        }
        // The same edit without a failure must change something, or the passes above would have
        // proved nothing.
        mybook().showIcon();
        tick(edit.ticked);
        edit.operate();
        EXPECT_NE(state(), before) << edit.name << " as a whole";
        EXPECT_EQ(notice(), "") << edit.name << " as a whole";
        // Puts back only the series, which is all that grouping and ungrouping need for the next
        // edit to start from the same books. The deletion is not undone by this and therefore has
        // to stay last in the list.
        for (const Row &book : before.first.first())
            db().update("history", {{"SeriesId", book.value("SeriesId")}},
                        {{"seqNum", book.value("seqNum")}});
    }
}

} // namespace
