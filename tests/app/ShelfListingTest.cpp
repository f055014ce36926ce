/*
 * Drives the shelf without a window: a test launches the app, stores history rows, selects the
 * shelf tab and compares the tiles and controls with what those rows should give. The rows are
 * read when the shelf is drawn, so a test that changes them selects the tab again before it looks.
 * The last tests follow a tap from the shelf into the reader and back, moving the clock by hand
 * past the delayed steps.
 */
#include "app/ShelfFixture.h"
#include "components/parva/navigation/rootMsgCompo.h"

using namespace testing;

using ShelfListingTest = ShelfFixture;

TEST_F(ShelfListingTest, SingleBooksStandTogetherNewestFirstAndEachSeriesAtItsFirstRow)
{
    launch();
    shelve("first", 1, "T");
    shelve("A", 2);
    shelve("B", 3, "S");
    shelve("D", 6);
    shelve("C", 5, "S", notDownloaded);
    shelve("deleted", 9, "S", {{"DeleteFlag", 1}});
    addBook("unset", {{"SeriesId", QVariant()}, {"createDate", day(4)}});
    select("FtMyBookBtn");
    // The singles D (6), unset (4) and A (2) form one run at the row of the earliest of them, A,
    // so T stands before it and S after it. S shows C (5) rather than B (3), downloaded or not,
    // and the deleted row is passed over although its 9 is the highest.
    EXPECT_EQ(tiles(), "[first] D unset A [C]");
    EXPECT_FALSE(mybook().mybook_cautionText.visible());

    // With no undeleted row left, the caution text takes the place of the tiles and there is
    // nothing to select.
    db().update("history", {{"DeleteFlag", 1}}, {{"DeleteFlag", 0}});
    select("FtMyBookBtn");
    EXPECT_EQ(tiles(), "");
    EXPECT_TRUE(mybook().mybook_cautionText.visible());
    EXPECT_FALSE(mybook().mybook_selectBtn.visible());
}

TEST_F(ShelfListingTest, ASeriesStaysOpenAcrossPagesUntilTheTopLevelIsDrawn)
{
    launch();
    shelve("alone", 1);
    shelve("old", 2, "S");
    shelve("new", 3, "S");
    select("FtMyBookBtn");
    // Either way draws the top level anew, so each round starts from the closed series and can tap
    // its tile.
    const std::function<void()> waysOut[] = {[&] { mybook().myBook_series_backtoMybookBtn.press(); },
                                             [&] {
                                                 app->resize({900, 700});
                                             }};
    for (const auto &leave : waysOut) {
        tap("new");
        select("FtSettingBtn");
        select("FtMyBookBtn");
        EXPECT_EQ(tiles(), "new old");
        EXPECT_TRUE(mybook().header_myBook_series.visible() && !mybook().header_myBook.visible());

        leave();
        EXPECT_EQ(tiles(), "alone [new]");
        EXPECT_TRUE(!mybook().header_myBook_series.visible() && mybook().header_myBook.visible());
        EXPECT_EQ(SharedData::getDownloadSeriesId(), "");
    }
}

TEST_F(ShelfListingTest, TheSyncButtonFollowsTheLoginTypeAndTheProbeButNeverShowsInSelectMode)
{
    launch();
    shelve("A", 1);
    const Control &button = mybook().mybook_synchroBtn;
    SharedData::setNetStatus(true);
    for (const auto &[loginType, offered] : {std::pair{"", false},
                                             {"parseTwitter", false},
                                             {"parse", true},
                                             {"facebook", true},
                                             {"google", true}}) {
        logIn(loginType);
        mybook().showIcon();
        EXPECT_EQ(button.visible(), offered) << loginType;
    }

    web.serve("/", "home");
    // With the status false, selecting the tab hides the button until the home page's answer
    // arrives.
    const auto showBeforeTheProbeAnswers = [&] {
        SharedData::setNetStatus(false);
        select("FtMyBookBtn");
        EXPECT_FALSE(button.visible());
    };
    showBeforeTheProbeAnswers();
    EXPECT_TRUE(waitFor([&] { return button.visible(); }));

    showBeforeTheProbeAnswers();
    mybook().mybook_selectBtn.press();
    // The probe answers while select mode is on: sycnBtnVisible() turns true but the button stays
    // hidden, and cancelling reveals it without another probe.
    ASSERT_TRUE(waitFor([&] { return mybook().sycnBtnVisible(); }));
    EXPECT_FALSE(button.visible());
    mybook().mybook_cancelBtn.press();
    EXPECT_TRUE(button.visible());
}

TEST_F(ShelfListingTest, ATapOpensTheBookInTheReaderOfEachSystem)
{
    // An unescaped hash would cut the address off at a fragment, and a bare percent sign would
    // spoil the decoding. The id itself is stored unescaped, as the checks on the book name and
    // the setting show.
    const QString bookID = "urn:a b#1%";
    const QString desktopPage = "/mainreader/simpleviewer.html?epub=../epub_content/urn%3Aa%20b%231%25";
    const struct {
        QString os, location, loaded;
    } cases[] = {
        {"windows", desktopPage, desktopPage},
        {"mac", desktopPage, desktopPage},
        {"android", desktopPage, "/data/mainreader/mainreaderjsStart.html"},
        {"ios", "/iosreader/indexBrelo04.html?urn%3Aa%20b%231%25", "/data/iosreader/iosreaderStart.html"},
    };
    for (const auto &[os, location, loaded] : cases) {
        SCOPED_TRACE(os.toStdString());
        launch({.os = os});
        // A different id in the setting beforehand proves that the tap writes it.
        db().updateSettingBookID("another");
        addBook(os, {{"bookID", bookID}});
        select("FtMyBookBtn");
        tap(os);
        clock.advance(1s);

        EXPECT_THAT(shown(), IsEmpty());
        EXPECT_THAT(offline().address, HasText(loaded));
        EXPECT_EQ(SharedData::getEpubPageLocation(), location);
        EXPECT_EQ(SharedData::getContentID(), os);
        EXPECT_EQ(SharedData::getEpubBookName(), bookID);
        EXPECT_EQ(db().getSettingAll(1).value("bookID"), bookID);
        select("FtMyBookBtn");
        EXPECT_TRUE(mybook().mybook_selectBtn.enabled());
    }
}

TEST_F(ShelfListingTest, AReaderThatCannotLoadLeadsBackToTheShelf)
{
    for (const QString os : {"windows", "ios"}) {
        SCOPED_TRACE(os.toStdString());
        launch({.os = os});
        addBook(os);
        select("FtMyBookBtn");
        tap(os);
        clock.advance(1s);
        ASSERT_TRUE(offline().isShown());

        emit offline().error();
        EXPECT_FALSE(offline().isShown());
        rootMsgCompo &popup = app->rootMsgCompoDlg();
        ASSERT_TRUE(popup.isPopUp());
        EXPECT_EQ(popup.alertText.text(), "Loading ERROR...");
        EXPECT_EQ(popup.alertTextButtonId.text(), "CANCEL");

        popup.alertTextButtonId.press();
        // Advancing by nothing still runs what the press has put off without a delay.
        clock.advance(0ms);
        EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
        emit offline().error(); // a view out of sight has nothing to leave
        EXPECT_FALSE(popup.isPopUp());
    }
}
