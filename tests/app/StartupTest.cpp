/*
 * Starts the app under good and bad conditions and checks which page appears, when, and what is
 * left on disk and in the database. construct() followed by app->start() leaves the clock to the
 * test, which can look in before the first page comes, while launch() goes on until a page is
 * shown. The server and the lifecycle signals are then driven by hand to see what revives the
 * listening.
 */
#include "platform/Files.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using StartUp = AppFixture;

TEST_F(StartUp, TheFirstPageWaitsForTheSplashAndFollowsTheLoginType)
{
    construct({});
    app->start();
    ASSERT_TRUE(waitFor(SharedData::getNetStatus));
    // The probe has answered by now, so the splash alone still holds the page back; it goes at
    // 1000 ms and not before.
    clock.advance(999ms);
    EXPECT_THAT(shown(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));

    for (const auto &[type, page] : {std::pair{"parseTwitter", "brelo_mybook"}, {"twitter", "brelo_login"}}) {
        logIn(type);
        launch();
        EXPECT_THAT(shown(), ElementsAre(page));
    }
}

TEST_F(StartUp, AHomeSiteThatNeverAnswersCostsTwoSeconds)
{
    // Listening without ever replying keeps the probe open, so the wait ends by time-out, at 2000
    // ms, rather than by a refused connection.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    sites.home = "http://127.0.0.1:" + QString::number(silent.serverPort());
    construct({});
    app->start();
    clock.advance(1999ms);
    EXPECT_THAT(shown(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
    EXPECT_FALSE(SharedData::getNetStatus());

    sites.home = web.address("");
    BreloData::useSites(sites);
    emit lifecycle.networkChanged();
    EXPECT_TRUE(waitFor(SharedData::getNetStatus));
}

TEST_F(StartUp, AFirstRunThatFailsIsRunAgainAndThenNeverMore)
{
    QDir install(installFolder.path());
    ASSERT_TRUE(install.rename("data/sparereader", "aside"));
    construct({});
    EXPECT_THAT([&] { app->start(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sparereader")));
    // A later launch keeps a document folder that exists, as the changed script below shows, so a
    // half-made one would stay incomplete.
    EXPECT_FALSE(QFile::exists(storage.docRoot()));

    ASSERT_TRUE(install.rename("aside", "data/sparereader"));
    launch();
    EXPECT_TRUE(QFile::exists(storage.defaultCover()));
    EXPECT_THAT(request("/sparereader/scripts/reader.js"), HasText("// reader"));

    Files::write(storage.docRoot() + "/sparereader/scripts/reader.js", "// changed");
    launch();
    EXPECT_THAT(request("/sparereader/scripts/reader.js"), HasText("// changed"));
}

TEST_F(StartUp, MissingRowsAreMadeAgainButNeverDoubled)
{
    launch();
    db().removeAllTableData();
    // The first launch makes the rows again; the second finds them and must add none.
    launch();
    launch();
    EXPECT_THAT(column(db().query("SELECT seqNum FROM setting"), "seqNum"), ElementsAre("1"));
    EXPECT_THAT(column(db().query("SELECT seqNum FROM shareddata"), "seqNum"), ElementsAre("1"));
}

TEST_F(StartUp, ADamagedDatabaseStillLeadsToEveryTab)
{
    Files::write(folder.filePath("brelo.db"), QByteArray(4096, 'x'));
    const LogCapture quiet;
    launch();
    for (const char *page : {"FtMyBookBtn", "FtSettingBtn", "FtBadgeInfo", "FtRecordBtnInitscene"}) {
        select(page);
        EXPECT_EQ(shown().size(), 1) << page;
    }
}

TEST_F(StartUp, TheWatchdogBringsTheServerUpButRestsInTheBackground)
{
    // The squatter holds the port, so the launch cannot listen; port 0 then lets the system choose
    // a free one for the watchdog's next try.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost));
    port = squatter.serverPort();
    launch();
    EXPECT_FALSE(app->serverListening());
    port = 0;
    clock.advance(2s);
    EXPECT_TRUE(app->serverListening());

    emit lifecycle.deactivated();
    EXPECT_EQ(db().query("SELECT * FROM shareddata").first()["getReturnPage"], "FtLoginScreen");
    // While the app is deactivated, ten seconds bring no restart; activation then listens at once,
    // without the clock moving.
    app->server().listenShutdown();
    clock.advance(10s);
    EXPECT_FALSE(app->serverListening());
    emit lifecycle.activated();
    EXPECT_TRUE(app->serverListening());

    // After an invocation, activation leaves the listening to the watchdog.
    emit lifecycle.invoked("rezazizerer://nothing");
    emit lifecycle.deactivated();
    app->server().listenShutdown();
    emit lifecycle.activated();
    EXPECT_FALSE(app->serverListening());
    clock.advance(3s);
    EXPECT_TRUE(app->serverListening());
}

TEST_F(StartUp, OnlyAPhoneIsLockedAndOnlyTheHomeKeyIsConsumed)
{
    launch();
    EXPECT_FALSE(lifecycle.orientationLocked);
    launch(phone);
    EXPECT_TRUE(lifecycle.orientationLocked);

    for (const auto key : {Lifecycle::Key::Back, Lifecycle::Key::Home, Lifecycle::Key::Menu}) {
        // The answer comes back through this reference, so it starts as false for each key.
        bool consumed = false;
        emit lifecycle.keyDown(key, consumed);
        EXPECT_EQ(consumed, key == Lifecycle::Key::Home);
    }
}
