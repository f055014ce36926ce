/*
 * Drives the shelf of badges in a real window: how it groups badges into series, opens them, copes
 * with broken rows and tries out baking with a test picture. Tests add their badge rows before the
 * shelf is launched or opened, then show it and act through tiles and buttons found by object
 * name. Results are read from three places that have to agree: the items on the screen, the
 * shelf's own counters and the database.
 */
#include "app/CourseFixture.h"

#include "components/parva/badges/BadgePng.h"
#include "components/parva/badges/badgeWinMsg.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

namespace {

class BadgeShelf : public CourseFixture
{
protected:
    brelo_badgeList &shelf() const { return screens().badgeList(); }

    void showShelf()
    {
        // No page goes by this name, so the shelf is made visible by hand instead of through its
        // footer button.
        select("no such page");
        shelf().setVisible(true);
    }

    void clickTile(int index)
    {
        // The frame brings the tiles up to date with the last change, so that index and position
        // belong to the shelf as it is now.
        window->frame();
        const QQuickItem *button = window->findAll("thumb_Btn").at(index);
        window->clickAt(button->mapToScene({10, 10}));
    }

    QList<QUrl> pictures() const
    {
        QList<QUrl> sources;
        for (const QQuickItem *picture : window->findAll("badgeIconImage"))
            sources << picture->property("source").toUrl();
        return sources;
    }
};

} // namespace

TEST_F(BadgeShelf, GroupsBadgesAndOpensEachOne)
{
    addBadge("sky", {{"status", "baked"}});
    addBadge("sea", {{"status", "passed"}, {"TitleName", "The Sea"}});
    addBadge("land", {{"TitleName", "The Land"}});
    launch({"windows", {1000, 700}});
    openWindow();
    showShelf();
    EXPECT_EQ(shelf().gap(), 40);
    EXPECT_EQ(window->find("badgeIconImage")->width(), 200);
    ASSERT_EQ(pictures().size(), 3);
    // Only the baked badge has a picture of its own; one that is merely passed still looks like
    // one without a result.
    EXPECT_NE(pictures()[0], pictures()[1]);
    EXPECT_EQ(pictures()[1], pictures()[2]);

    shelf().badge_selectBtn.press();
    clickTile(0);
    // One badge is ticked through its tile and another through its check box; both must end up in
    // the series.
    window->click("thumb_chkBox");
    window->click("badge_seriesBtn");
    EXPECT_EQ(shelf().seriesNumLength, 2);
    EXPECT_THAT(textsOf("BookTitle"), ElementsAre("Series", "The Sea"));
    shelf().badge_selectBtn.press();
    // Only the badge outside the series still has a check box, so a series cannot be ticked.
    EXPECT_EQ(window->findAll("thumb_chkBox").size(), 1);
    window->screenshot("badge-shelf");
    window->click("badge_cancelBtn");

    clickTile(0);
    EXPECT_THAT(textsOf("BookTitle"), ElementsAre("The Night Sky", "The Land"));
    clickTile(0);
    EXPECT_THAT(shown(), ElementsAre("brelo_badgeInfo"));
    EXPECT_EQ(SharedData::getContentID(), "sky");
    EXPECT_EQ(SharedData::getReturnBadgeInfoPage(), "FtBadgeBtn");
}

TEST_F(BadgeShelf, GroupsAllTickedBadgesOrNoneAndSaysSo)
{
    for (const QString contentID : {"sky", "sea", "land"})
        addBadge(contentID);
    openWindow();
    showShelf();
    const auto series = [this] { return column(db().query("SELECT SeriesId FROM badge"), "SeriesId"); };

    shelf().badge_selectBtn.press();
    clickTile(0);
    clickTile(2);
    // The first write to the table succeeds and the second fails, so the first has to be undone
    // for all three rows to be without a series again.
    failWritesFrom(2, {"badge"});
    {
        const LogCapture failures;
        window->click("badge_seriesBtn");
    }
    stopFailingWrites();
    EXPECT_THAT(series(), ElementsAre("", "", ""));
    EXPECT_EQ(shelf().seriesNumLength, 0);
    EXPECT_EQ(app->popups().top(), &shelf().badge_notice);
    EXPECT_EQ(window->textOf("badge_notice_alertText"),
              "The badges could not be grouped into a series. The device may be out of space.");
    window->click("badge_notice_alertTextButtonId");
    clock.advance(0ms);

    shelf().badge_selectBtn.press();
    clickTile(0);
    clickTile(2);
    window->click("badge_seriesBtn");
    EXPECT_EQ(series()[0], series()[2]);
    EXPECT_NE(series()[0], "");
    EXPECT_EQ(series()[1], "");
    EXPECT_EQ(app->popups().top(), nullptr);
}

TEST_F(BadgeShelf, IsNotDisturbedByBrokenRows)
{
    // Each row is broken in its own way: null titles with a missing file, paths that climb out of
    // the badge's folder or are absolute, a contentID of "..", a file that is no picture, and a
    // null series.
    addBadge("sky", {{"TitleName", {}}, {"ChapName", {}}, {"badgeIconblankPath", "missing.png"}});
    addBadge("sea", {{"badgeIconblankPath", "../sky/badge.png"}});
    addBadge("..", {{"badgeIconblankPath", "mybadges/sky/badge.png"}});
    addBadge("absolute", {{"badgeIconblankPath", *storage.badgeFile("sky", "badge.png")}});
    addBadge("corrupt");
    Files::write(*storage.badgeFile("corrupt", "blank.png"), "no picture");
    addBadge("no series", {{"SeriesId", {}}});
    launch();
    openWindow();
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
    // Built at the start, but not drawn, so no picture has been read.
    EXPECT_EQ(shelf().shelf().size(), 5);
    EXPECT_THAT(window->findEvenHidden("main_badgeList"), testing::IsEmpty());

    showShelf();
    // Six rows were added but five tiles are expected, each with an empty source: a tile without a
    // usable picture stays on the shelf.
    EXPECT_EQ(pictures(), QList<QUrl>(5));
}

TEST_F(BadgeShelf, BakesItsTestPictureAndCallsTheSetUpPage)
{
    addBadge();
    const QByteArray picture = *Files::read(*storage.badgeFile("sky", "badge.png"));
    web.serve("/testbadge.png", picture);
    openWindow();
    showShelf();

    window->click("badge_popupShowBtn");
    ASSERT_TRUE(waitFor([this] { return pictures().size() == 2; }));
    EXPECT_EQ(pictures().last(), QUrl(app->loopbackAddress("/badge2.png")));
    EXPECT_TRUE(waitFor([this] { return window->find("badgeIconImage")->property("progress") == 1; }));
    window->screenshot("badge-shelf-test");
    // The fetched picture is stored as it came; the baked copy goes into a second file, which the
    // shelf loads from the app's own loopback address.
    EXPECT_EQ(Files::read(storage.docRoot() + "/badge.png"), picture);
    EXPECT_EQ(BadgePng::getMetaData(*Files::read(storage.docRoot() + "/badge2.png")).value(0).first,
              "openbadges");

    shelf().badge_selectBtn.press();
    window->click("badge_sendBtn");
    emit online().complete();
    emit online().complete();
    EXPECT_THAT(online().scripts, ElementsAre(HasText(R"(alert("test"))")));
}

TEST_F(BadgeShelf, ClosesItsDetailPopup)
{
    openWindow();
    auto *popup = new badgeWinMsg(&shelf(), app->popups());
    popup->badgeWin_name1.setText("Stargazer");
    popup->open();
    EXPECT_EQ(window->textOf("badgeWin_name1"), "Stargazer");
    window->screenshot("badge-popup");
    window->click("closeButton");
    // The pointer is still used after the click, so closing must hide the popup without deleting
    // it at once.
    EXPECT_FALSE(popup->isPopUp());
}
