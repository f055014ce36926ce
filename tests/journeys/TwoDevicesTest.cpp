/*
 * Runs the app as one device after another against the same sites and checks what passes between
 * runs: a synced shelf in the first test, a login cookie in both. One RealApp lives at a time, and
 * each block or temporary ends it before the next begins. The state that outlives a run is in the
 * sites and under the test's folder.
 */
#include "journeys/Journey.h"

TEST_F(Journey, TheShelfOfOneDeviceReachesAnother)
{
    {
        RealApp first(device("android"));
        first.logIn("login_breloBtn", "Ann Lee", "ann@example.org");
        first.download("night-sky");
        first.download("nihongo-kisetsu");
        for (const char *control :
             {"mybook_selectBtn", "night-sky/thumb_Btn", "nihongo-kisetsu/thumb_Btn", "mybook_seriesBtn"})
            first.window.click(control);
        first.sync();
    }

    RealApp second(device("ios"));
    second.logIn("login_facebookBtn", "Ann Lee", "ann@example.org");
    second.sync();
    // The first device put both books into one series before it synced, so a single thumbnail
    // stands for them until it is clicked.
    ASSERT_EQ(second.window.findAll("thumb_Btn").size(), 1) << "one series";
    second.window.click("thumb_Btn");
    second.awaitText("night-sky/booktitle", "The Night Sky");
    second.awaitText("nihongo-kisetsu/booktitle", "日本語で学ぶ四季");
    second.window.screenshot("synced-series");
    second.window.click("nihongo-kisetsu/thumb_Btn");
    second.dismiss("Completed!!");
    second.openBook("nihongo-kisetsu");
    second.leaveBook();

    second.window.click("myBook_series_backtoMybookBtn");
    second.window.click("mybook_synchroBtn");
    second.window.click("syncLogin_cancelBtn");
    // The clicks that follow need the popup gone, as a blocking one could still cover the buttons.
    await("the sync popup to close", [&] { return !second.app.popups().blocking(); });
    second.window.click("FtLibraryBtn");
    second.site.awaitElement("#course-rhythm");
    second.window.click("FtBadgeBtn");
    second.site.awaitElement("h1");
    second.window.click("FtMyBookBtn");
    EXPECT_TRUE(second.window.shows("brelo_mybook"));
    EXPECT_FALSE(second.app.popups().blocking());

    // Offline the provider's logout page cannot load, and yet its cookie must go.
    sites.reset();
    second.logOut();
    // The sites return on the same folder and addresses, so the login page can load again; it must
    // ask for the address anew and not resume the old session.
    ASSERT_TRUE(sites.emplace(folder.filePath("sites")).listen(addresses));
    second.window.click("login_facebookBtn");
    second.site.awaitElement("#email");
    EXPECT_TRUE(SqliteBrelo::getInstance().getSyncHistoryAll().isNull());
}

TEST_F(Journey, AResetWithoutALogoutPageForgetsTheCookieOfAnEarlierRun)
{
    // The temporary lives to the end of this statement, so the app has gone before its database is
    // removed.
    RealApp(device("android")).logIn("login_googleBtn", "Ann Lee", "ann@example.org");
    // Without the database the next run has no record of the login, while the rest of the device's
    // folder stays.
    QFile::remove(folder.filePath("android/brelo.db"));
    {
        RealApp brelo(device("android"));
        brelo.app.reinitializeAll();
        brelo.dismiss("Initialized");
    }
    RealApp next(device("android"));
    next.window.click("login_googleBtn");
    next.site.awaitElement("#email");
    EXPECT_FALSE(next.site.has("#login[data-resume]"));
}
