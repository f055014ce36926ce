/*
 * Plays the web pages of a synchronisation and checks the app's side of it. A run opens a login
 * page, takes the identity reported to the local server and a second later loads the sync page.
 * That page fetches the local history and sends records back by navigating, and the app merges
 * them once the announced number is there. The popup and syncNowFlag tell whether a run is on;
 * many tests check that late messages, timers and resizes do nothing once it has ended.
 */
#include "platform/TextCodecs.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Sync : public AppFixture
{
protected:
    Sync()
    {
        launch();
        logIn();
        select("FtMyBookBtn");
    }

    syncMsgCompo &popup() const { return screens().mybook().syncMsgCompoDlg; }
    // Folds the popup into one string, such as "Synchronized OK checked": its text, its button,
    // then the mark if that is visible.
    QString popupState() const
    {
        return !popup().isPopUp() ? "closed"
                                  : popup().alertText.text() + ' ' + popup().alertTextButtonId.text() +
                                        (popup().mybook_checkmark.visible() ? " checked" : "");
    }
    void pressPopup()
    {
        popup().alertTextButtonId.press();
        clock.advance(0ms);
    }

    void reportIdentity(const QString &loginType = "google")
    {
        const QVariantMap record{{"loginType", loginType},
                                 {"loginEmail", "ann@example.org"},
                                 {"loginWithName", R"(Ann \u5c71\u7530)"},
                                 {"cognitoID", "id:ann"},
                                 {"cognitoToken", "new token"}};
        request("/setCognitoInfo?" + Text::encodeURIComponent(Text::asText(record)));
    }
    void start()
    {
        SharedData::setNetStatus(true); // a probe times out whenever the clock leaps
        screens().mybook().mybook_synchroBtn.press();
        emit online().complete(); // the blank page
    }
    void runToSyncPage()
    {
        start();
        reportIdentity();
        clock.advance(1s);
    }
    void pull(const QString &data) const { online().navigate("http://account.test/setBreloApiSync?" + data); }
    // total is the number of records the whole round announces, repeated in each of them, not the
    // number sent here. The title is escaped twice: %25u672C decodes to %u672C, and that to 本.
    void pullRecord(int total, const QString &contentID) const
    {
        pull(R"(["tag",")" + QString::number(total) + R"(",{"TitleName":"%25u672C","contentID":")" +
             contentID + "\"}]");
    }

    const QString failed = "Error, please retry synchronizing later OK";
};

TEST_F(Sync, ARunGoesFromTheLoginPageToTheMerge)
{
    addBook("mine", {{"DeleteFlag", 1}, {"downloadDate", QVariant()}});
    start();
    EXPECT_EQ(popupState(), "Synchronizing... CANCEL");
    EXPECT_EQ(online().address, "http://account.test/googleoauthlogin.html");

    reportIdentity();
    EXPECT_EQ(db().getSettingLoginWithName(), "Ann 山田");
    clock.advance(1s);
    EXPECT_EQ(online().address, "http://account.test/breloCognitoSync.html");
    emit online().complete();
    EXPECT_FALSE(online().isShown());
    // exchange() empties the list as it reads, so the next check sees just the scripts run after
    // this one.
    EXPECT_THAT(std::exchange(online().scripts, {}),
                ElementsAre(HasText(R"(setCognitoTokenInfo("id%3Aann","new%20token"))")));

    request("/getSyncDB2");
    clock.advance(500ms);
    ASSERT_THAT(online().scripts, ElementsAre(HasText("callBackGetSynDB2("), "getRequestToken();"));
    // The payload is the script's first quoted argument, percent-encoded, so section() takes what
    // stands between the first two quotes.
    const QString uploaded =
        *Text::decodeURIComponent(std::exchange(online().scripts, {})[0].section('"', 1, 1));
    EXPECT_THAT(uploaded, testing::AllOf(HasText(R"("DeleteFlag":1,)"), HasText(R"("downloadDate":null)")));

    pull("initialize");
    pullRecord(2, "a");
    // The second of two announced records completes the round, which merges at once, before any
    // "finished".
    pullRecord(2, "b");
    EXPECT_THAT(online().scripts, ElementsAre("updateLocalSyncItem()", "updateLocalSyncItem()"));
    EXPECT_EQ(popupState(), "Synchronized OK checked");
    EXPECT_THAT(column(db().getHistoryAll(), "TitleName"), ElementsAre("本", "本"));

    // Nothing that the finished run still sends, nor a resize, takes the learner off their page.
    pull("finished");
    pressPopup();
    select("FtSettingBtn");
    reportIdentity();
    app->resize({800, 600});
    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
    EXPECT_EQ(popupState(), "closed");
}

TEST_F(Sync, NoWayBackArmsAnotherRunOnceOneHasEnded)
{
    openWindow();
    // An empty list merged, a failed run, one cancelled by the popup's button and one started from
    // the settings: each ending has to leave nothing armed.
    const std::pair<const char *, std::function<void()>> runs[] = {
        {"done on the shelf", [&] { runToSyncPage(), request("/updateLocalSyncDB?[]"); }},
        {"failed on the shelf", [&] { runToSyncPage(), emit online().complete(), pull("finished"); }},
        {"cancelled on the shelf", [&] { start(); }},
        {"done from the settings", [&] {
             SharedData::setNetStatus(true);
             select("FtSettingBtn");
             screens().setting().BtnSyncnow.press();
             emit online().complete();
             reportIdentity();
             clock.advance(1s);
             request("/updateLocalSyncDB?[]");
         }}};
    for (const auto &[run, steps] : runs) {
        steps();
        clock.advance(5s);
        pressPopup();
        EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << run;
        online().loads.clear();

        // Opening an online page, completing it, closing it, changing the tab and resizing would
        // each give a run left armed a chance to load the sync page.
        emit lifecycle.invoked("rezazizerer://setOnlineSwvURL?scheme=http://library.test/" +
                               QString(run).replace(' ', '-'));
        emit online().complete();
        emit online().complete();
        window->click("HdClose_closeBtn");
        window->click("FtMyBookBtn");
        app->resize({800, 600});
        clock.advance(10s);
        EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << run;
        EXPECT_EQ(popupState(), "closed") << run;
        EXPECT_THAT(online().loads, testing::Not(testing::Contains(HasText("breloCognitoSync")))) << run;
        EXPECT_FALSE(app->router().syncNowFlag) << run;
    }
}

TEST_F(Sync, APageThatNeverCompletedCannotFailAMergedRun)
{
    runToSyncPage();
    clock.advance(3s);
    request("/updateLocalSyncDB?[]");
    pressPopup();
    // The sync page never sent complete() before the merge, so its error arrives after the end and
    // must not bring the popup back.
    emit online().error();
    EXPECT_EQ(popupState(), "closed");
}

TEST_F(Sync, FinishedWaitsFiveSecondsForTheRecords)
{
    runToSyncPage();
    emit online().complete();
    pull("initialize");
    pull("finished");
    clock.advance(500ms);
    EXPECT_EQ(popupState(), "Synchronized OK checked") << "no records are complete records";
    pressPopup();

    runToSyncPage();
    emit online().complete();
    pull("initialize");
    pullRecord(2, "a");
    // Unreadable data does not count as the second record: one of two is there, so "finished"
    // waits the full 5000 ms and then fails without merging that one.
    pull("not json");
    pull("finished");
    clock.advance(4999ms);
    EXPECT_EQ(popupState(), "Synchronizing... CANCEL");
    clock.advance(1ms);
    EXPECT_EQ(popupState(), failed);
    EXPECT_TRUE(db().getHistoryAll().isNull());
}

TEST_F(Sync, EachFinishedWaitsOnItsOwnUntilTheNextInitialize)
{
    runToSyncPage();
    emit online().complete();
    pull("initialize");
    pullRecord(2, "a");
    pull("finished");
    clock.advance(2s);
    pull("finished");
    // 2000 + 2999 ms is 4999 ms after the first "finished", and one more reaches its limit. The
    // second one does not put that off.
    clock.advance(2999ms);
    EXPECT_EQ(popupState(), "Synchronizing... CANCEL");
    clock.advance(1ms);
    EXPECT_EQ(popupState(), failed) << "five seconds after the first";
    pressPopup();

    // The waits of a round that starts over would merge its empty list at their next tick.
    runToSyncPage();
    emit online().complete();
    pull("initialize");
    pullRecord(2, "a");
    pull("finished");
    pull("finished");
    // A new "initialize" drops record a and both waits, so five seconds later the run is still on.
    // The new round announces one record, and b alone completes it.
    pull("initialize");
    clock.advance(5s);
    EXPECT_EQ(popupState(), "Synchronizing... CANCEL");
    pullRecord(1, "b");
    EXPECT_EQ(popupState(), "Synchronized OK checked");
    EXPECT_THAT(column(db().getHistoryAll(), "contentID"), ElementsAre("b"));
}

TEST_F(Sync, EveryFailureEndsOverTheShelfInTheErrorState)
{
    const auto failLoad = [&] {
        for (int attempt = 0; attempt < 3; ++attempt)
            emit online().error();
    };
    const std::pair<const char *, std::function<void()>> failures[] = {
        {"login page", [&] { start(), failLoad(); }},
        {"login page, after its time-out", [&] { start(), clock.advance(5s), failLoad(); }},
        {"sync page", [&] { runToSyncPage(), failLoad(); }},
        {"sync page on another site",
         [&] {
             runToSyncPage();
             // This host merely begins with account.test, so comparing just the start of the
             // address would take it for the account site.
             online().address = "http://account.test.evil.test/";
             clock.advance(3s);
         }},
        {"statement",
         [&] {
             runToSyncPage();
             // From here on the history table is gone, and the case after this one changes the
             // login type, so a case that needs either belongs before these two.
             db().execute("DROP TABLE history");
             request("/updateLocalSyncDB?[]");
         }},
        {"no login page", [&] { logIn("parseTwitter"), start(); }}};
    const LogCapture quiet;
    for (const auto &[what, fail] : failures) {
        fail();
        clock.advance(10s);
        EXPECT_EQ(popupState(), failed) << what;
        EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << what;
        EXPECT_FALSE(app->router().syncNowFlag || online().isShown()) << what;
        EXPECT_THAT(online().scripts, IsEmpty()) << what;
        pressPopup();
    }
}

TEST_F(Sync, ALoginThatCannotBeStoredChangesNothingAndIsSaid)
{
    const LogCapture quiet;
    const auto setting = [this] { return db().query("SELECT * FROM setting"); };
    const Rows before = setting();
    // Writes to the setting table fail from the first one on. During a run the sync popup says so
    // and the sync page is not opened; outside a run a notice over the shelf does.
    failWritesFrom(1, {"setting"});

    start();
    reportIdentity("facebook");
    clock.advance(1s);
    EXPECT_EQ(setting(), before);
    EXPECT_EQ(popupState(), failed);
    EXPECT_NE(online().address, "http://account.test/breloCognitoSync.html");
    pressPopup();

    SharedData::setLoginStatus(false);
    select("FtLoginScreenOL");
    reportIdentity("facebook");
    EXPECT_EQ(setting(), before);
    EXPECT_FALSE(SharedData::getLoginStatus());
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    EXPECT_EQ(app->popups().top(), &screens().mybook().mybook_notice);
    EXPECT_THAT(screens().mybook().mybook_notice.alertText.text().toStdString(),
                testing::HasSubstr("login could not be saved"));
    screens().mybook().mybook_notice.alertTextButtonId.press();
    clock.advance(0ms);

    stopFailingWrites();
    select("FtLoginScreenOL");
    reportIdentity("facebook");
    EXPECT_TRUE(SharedData::getLoginStatus());
    EXPECT_EQ(db().getSettingLoginType(), "facebook");
    EXPECT_EQ(app->popups().top(), nullptr);
}

TEST_F(Sync, ACancelledRunIsOverAndAFreshLoginOpensTheShelf)
{
    start();
    reportIdentity();
    // The identity is in, and the step to the sync page would follow within a second. Cancelling
    // must stop that step too, as the ten seconds below show.
    pressPopup();
    EXPECT_EQ(online().address, "about:blank");
    EXPECT_FALSE(app->router().syncNowFlag);

    select("FtSettingBtn");
    reportIdentity();
    request(R"(/updateLocalSyncDB?[{"contentID":"late"}])");
    app->resize({800, 600});
    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
    EXPECT_EQ(online().address, "about:blank");
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());

    // Opening an account page makes an identity welcome again; with no run on, it leads to the
    // shelf.
    app->router().openAccountPage("loginemail.html", "FtSettingBtn");
    reportIdentity();
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
}

TEST_F(Sync, TheStripAboveItsLoginPageCancelsDespiteThePopup)
{
    openWindow();
    select("FtSettingBtn");
    window->click("BtnSyncnow");
    clock.advance(7s);
    EXPECT_TRUE(online().isShown());
    // The strip can be pressed although the run's popup is up. Cancelling there closes both and
    // leaves the settings, where the run began, in view.
    window->click("syncLogin_cancelBtn");
    clock.advance(0ms);
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
    EXPECT_EQ(popupState(), "closed");
    EXPECT_FALSE(online().isShown());
}

TEST_F(Sync, AnEmailAccountOnAndroidGetsItsPopupOnlyAfterTheLogin)
{
    launch({.os = "android"});
    logIn("parse");
    start();
    EXPECT_EQ(popupState(), "closed");
    select("FtSettingBtn"); // the footer is free, and leaving ends the run
    app->resize({800, 600});
    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));

    start();
    app->resize({900, 600}); // stands in for the login
    EXPECT_EQ(popupState(), "Synchronizing... CANCEL");
    clock.advance(1s);
    EXPECT_THAT(online().address, HasText("breloCognitoSync.html"));
}

TEST_F(Sync, AResetLetsNothingOfAPendingRunThrough)
{
    start();
    // The run still waits for an identity when the reset comes, so the late report must store no
    // email and the late list no records. A login begun afterwards works as usual.
    app->reinitializeAll();
    reportIdentity();
    request(R"(/updateLocalSyncDB?[{"contentID":"late"}])");
    EXPECT_EQ(db().getSettingloginEmail(), "");
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());

    screens().login().login_googleBtn.press();
    reportIdentity();
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    EXPECT_EQ(db().getSettingloginEmail(), "ann@example.org");
}
