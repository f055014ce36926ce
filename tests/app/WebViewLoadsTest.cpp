/*
 * Steps page loads of the online and offline views through their outcomes: shown, timed out,
 * failed, superseded or left. The tests emit complete and error themselves and move time with
 * clock.advance, so each test decides when a load ends. What happened is read from the popup's
 * text, the view's place and the list of recorded loads. The constructor launches the application
 * and goes to the settings page, so every test starts there.
 */
#include "support/AppFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Loads : public AppFixture
{
protected:
    Loads()
    {
        launch();
        select("FtSettingBtn");
    }

    rootMsgCompo &popup() const { return app->rootMsgCompoDlg(); }
    // "closed" stands for a popup that is not up, so one comparison checks both that it shows and
    // what it says.
    QString popupText() const { return popup().isPopUp() ? popup().alertText.text() : "closed"; }
    void cancel()
    {
        popup().alertTextButtonId.press();
        // An advance by nothing gives work that the press queued its turn, without bringing a
        // time-out nearer.
        clock.advance(0ms);
    }
    void failThrice() const
    {
        // The first two errors each lead to another load and the third ends the attempt, which
        // makes three recorded loads in all.
        for (int attempt = 0; attempt < 3; ++attempt)
            emit online().error();
    }
    void resize(int width, int height)
    {
        app->resize(QSizeF(width, height));
        clock.advance(200ms);
    }

    // The header takes 77 and the footer 59, so the view is 768 - 77 - 59 = 632 high above a
    // footer and 691 high without one.
    const QRectF withFooter{0, 77, 1024, 768 - 77 - 59};
    const QRectF withoutFooter{0, 77, 1024, 768 - 77};
};

TEST_F(Loads, TheLibraryShowsWhenLoadedAndIsNotLoadedTwice)
{
    select("FtLibraryBtn");
    EXPECT_EQ(popupText(), "Loading ...");
    // The server is stopped by hand while the load is pending. It stays down for those 4 s and is
    // listening again within 3 s of the load's completion.
    app->server().listenShutdown();
    clock.advance(4s);
    EXPECT_FALSE(online().isShown());
    EXPECT_FALSE(app->serverListening()) << "the watchdog rests";

    // Set before the completion, so that the false below can only come from the load having
    // cleared it.
    online().hasHistory = true;
    emit online().complete();
    EXPECT_EQ(online().viewPort(), withFooter);
    EXPECT_EQ(popupText(), "closed");
    EXPECT_FALSE(online().hasHistory) << "back would lead to another site's page";
    clock.advance(3s);
    EXPECT_TRUE(app->serverListening());

    select("FtSettingBtn");
    select("FtLibraryBtn");
    EXPECT_EQ(online().viewPort(), withFooter);
    EXPECT_EQ(online().loads.size(), 1);
}

TEST_F(Loads, ASlowPageShowsAtTheTimeOutButASlowWebLinkNever)
{
    select("FtBadgeBtn");
    // No complete is emitted: the time-out alone uncovers the page.
    clock.advance(5s);
    EXPECT_EQ(online().viewPort(), withFooter);
    EXPECT_EQ(popupText(), "closed");

    screens().setting().termsofuse.press();
    clock.advance(5s);
    // The web link has already failed at its time-out, so this late completion must neither show
    // the view nor close the error popup.
    emit online().complete();
    EXPECT_EQ(popupText(), "Loading ERROR...");
    EXPECT_FALSE(online().isShown());
    cancel();
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));

    screens().setting().termsofuse.press();
    emit online().complete();
    EXPECT_THAT(shown(), ElementsAre("brelo_hdbreloweb"));
    EXPECT_EQ(online().viewPort(), withoutFooter);
}

TEST_F(Loads, ThreeErrorsEndALoadAndCancelLeadsToTheShelf)
{
    select("FtLibraryBtn");
    failThrice();
    // A fourth error comes after the end and must not start a fourth load.
    emit online().error();
    clock.advance(10s);
    EXPECT_EQ(online().loads.size(), 3);
    EXPECT_EQ(popupText(), "Loading ERROR...");
    EXPECT_FALSE(online().isShown());

    cancel();
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    EXPECT_EQ(popupText(), "closed");
    select("FtLibraryBtn");
    EXPECT_EQ(online().loads.size(), 4) << "a failed library does not count as shown";
}

TEST_F(Loads, ALoginLoadStartsBlankAndALaterOneSupersedesIt)
{
    QStringList heard;
    app->router().openAccountPage("first.html", "FtSettingBtn");
    app->webViews().onlineSwvLoadLogin("http://a.test/dropped", {.loaded = [&] { heard << "dropped"; }});
    app->webViews().onlineSwvLoadLogin("http://a.test/last", {.loaded = [&] { heard << "last"; }});
    clock.advance(2s); // the blank page need not report
    // Three loads were asked for while the view was still blank. Only the last address ever
    // reaches the view, and only its callback may run.
    EXPECT_THAT(online().loads.filter("http"), ElementsAre("http://a.test/last"));
    EXPECT_THAT(heard, IsEmpty());

    clock.advance(5s);
    EXPECT_EQ(online().viewPort(), withoutFooter);
    emit online().complete();
    // The time-out has already shown the page, yet the callback still waits for the first
    // completion, and the second one must not run it again.
    emit online().complete();
    EXPECT_THAT(heard, ElementsAre("last"));
}

TEST_F(Loads, ALoadWhosePageWasLeftNeverShows)
{
    const std::function<void()> waysOut[] = {[&] { cancel(); }, [&] { request("/backToMybook"); }};
    for (const auto &leave : waysOut) {
        // With 0 the page is left before anything has completed, with 1 after the first
        // completion. Together with the two ways out that makes four cases.
        for (const int stepsDone : {0, 1}) {
            app->router().openAccountPage("login.html", "FtSettingBtn");
            if (stepsDone == 1)
                emit online().complete();
            leave();
            // A completion that arrives after the page was left must find nothing to show, nor may
            // a timer in the next 10 s.
            emit online().complete();
            clock.advance(10s);
            EXPECT_FALSE(online().isShown());
            EXPECT_EQ(popupText(), "closed");
        }
    }
}

TEST_F(Loads, ACallIntoThePageDoesNotDisturbAPendingLoad)
{
    select("FtLibraryBtn");
    request("/callbackSync?ready");
    clock.advance(100ms);
    // The script runs in the view at once, while the load stays covered until its own completion.
    EXPECT_THAT(online().scripts, ElementsAre("ready();"));
    EXPECT_FALSE(online().isShown());
    emit online().complete();
    EXPECT_EQ(online().viewPort(), withFooter);
}

TEST_F(Loads, AHistoryMoveCoversTheViewUnlessItIsCancelled)
{
    select("FtBadgeBtn");
    emit online().complete();
    brelo_badgeUrl &header = screens().badgeUrl();
    header.library_backBtn.press();
    EXPECT_EQ(popupText(), "closed") << "nothing to go back to";

    online().hasHistory = true;
    header.library_backBtn.press();
    EXPECT_EQ(online().historySteps, -1);
    EXPECT_FALSE(online().isShown());
    // A history move is uncovered by time: no complete is emitted here.
    clock.advance(500ms);
    EXPECT_EQ(online().viewPort(), withFooter);

    header.library_forwardBtn.press();
    cancel();
    // This is as long as the uncovering took above, so a timer left over from the cancelled move
    // would show itself here.
    clock.advance(500ms);
    EXPECT_FALSE(online().isShown());
    EXPECT_EQ(popup().alertWin.text(), "Badge");
    EXPECT_EQ(popupText(), "Loading ...") << "the return page loads under its own popup";
}

TEST_F(Loads, BackNeverLeadsToWhatTheViewHeldBetweenTwoVisitsOfASite)
{
    // Each case pairs what happens between two visits to the badge site with whether the history
    // outlives it. A blank page or a failed load of another site in between must cost the history.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, true},
        {[&] { app->webViews().onlineSwvBlank(); }, false},
        {[&] { select("FtLibraryBtn"), failThrice(); }, false}};
    select("FtBadgeBtn");
    emit online().complete();
    for (const auto &[meanwhile, historyKept] : cases) {
        meanwhile();
        // Set anew each round, since the visit before may have cleared it.
        online().hasHistory = true;
        select("FtBadgeBtn");
        emit online().complete();
        EXPECT_EQ(online().hasHistory, historyKept);
    }
}

TEST_F(Loads, AResizeKeepsEachViewInItsKindOfPlace)
{
    select("FtLibraryBtn");
    resize(800, 600);
    EXPECT_FALSE(online().isShown());
    emit online().complete();
    resize(900, 700);
    EXPECT_EQ(online().viewPort(), QRectF(0, 77, 900, 700 - 77 - 59));

    select("FtSyncExecute");
    clock.advance(1s);
    resize(900, 1000);
    // The top equals the window's height of 1000, so the view lies just below the visible area,
    // and a resize has to move it along.
    EXPECT_EQ(online().viewPort(), QRectF(0, 1000, 900, 77));

    logIn();
    app->reinitializeAll();
    resize(900, 900);
    EXPECT_EQ(online().viewPort(), QRectF(0, 900, 900, 0)) << "the logout page stays parked";

    SharedData::setEpubPageLocation("/r.html");
    select("FtEbookBtnDebug");
    // The reader's top is read before the resize because it must stay as it is, while width and
    // height follow the window.
    const double top = offline().viewPort().top();
    resize(500, 500);
    EXPECT_GT(top, 77);
    EXPECT_EQ(offline().viewPort(), QRectF(0, top, 500, 500 - top));
}

TEST_F(Loads, OnlyTheFirstOnlineViewRetitlesThePopupAtAnError)
{
    select("FtLibraryBtn");
    emit online().error();
    EXPECT_EQ(popup().alertWin.text(), "LocationChange");
    EXPECT_EQ(popupText(), "Loading ERROR...");

    // After the flush the same error arrives at a later view, and the popup keeps the title
    // "Library".
    app->webViews().onlineSwvFlush();
    select("FtLibraryBtn");
    emit online().error();
    EXPECT_EQ(popup().alertWin.text(), "Library");
    EXPECT_EQ(popupText(), "Loading ERROR...");
}
