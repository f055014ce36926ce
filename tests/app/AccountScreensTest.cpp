/*
 * Tests the login and settings screens and the reset behind log out and data removal. Each test
 * launches the app through the fixture, acts by clicks or direct calls, and reads the screens, the
 * database or the files, often after moving the clock forward. The reset tests hang on one idea: a
 * mark file is written before the rows go, so a later launch can tell an unfinished reset from
 * none. They break the reset at different points, by failing writes, leftover marks or deleted
 * rows, and launch again to see what the next start makes of it.
 */
#include "platform/Files.h"
#include "store/download/Staging.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "support/TestBook.h"

#include <QThreadPool>

#include <csignal>

#include <sys/resource.h>

using testing::ElementsAre;
using testing::IsEmpty;

class Account : public AppFixture
{
protected:
    brelo_setting &setting() const { return screens().setting(); }
    // Joins the popup's text and that of its button, so one comparison covers both; "closed"
    // stands for no popup.
    QString progress() const
    {
        const StatusPopup &popup = setting().logoutDeleteMsg;
        return popup.isPopUp() ? popup.alertText.text() + ' ' + popup.alertTextButtonId.text() : "closed";
    }
};

TEST_F(Account, EachButtonOfBothScreensOpensItsPageAndCloseLeadsBack)
{
    launch(phone);
    openWindow();
    window->screenshot("login");
    const struct {
        const char *onLogin, *onSettings, *page;
    } buttons[] = {{"login_breloBtn", "setting_breloBtn_logout", "loginemail.html"},
                   {"login_facebookBtn", "setting_facebookBtn_logout", "loginWithFacebook.html"},
                   {"login_googleBtn", "setting_googleBtn_logout", "googleoauthlogin.html"},
                   {"login_signupBtn", "setting_createBtn_logout", "signup.html"}};
    for (const auto &[onLogin, onSettings, page] : buttons) {
        // Both screens must lead to the same page, which makes eight openings from the four rows.
        for (const auto &[pageId, button] :
             {std::pair{"FtLoginScreen", onLogin}, {"FtSettingBtn", onSettings}}) {
            select(pageId);
            // Taken after select, so that closing is measured against the screen the click came
            // from.
            const QStringList before = shown();
            window->click(button);
            clock.advance(7s);
            EXPECT_EQ(online().address, sites.account + '/' + page);
            window->click("HdClose_closeBtn");
            EXPECT_EQ(shown(), before) << button;
            EXPECT_EQ(online().address, "about:blank");
        }
    }
}

TEST_F(Account, TheLoginScreenTurnsWithTheWindowButKeepsItsButtonSize)
{
    launch({.size = {600, 800}});
    const brelo_login &login = screens().login();
    // Upright, the group takes the full width and 360 of the 800 in height. The square window
    // already counts as sideways, with the full height and a quarter of the width, 175 of 700.
    EXPECT_EQ(login.login_vgroup2(), QSizeF(600, 360));
    app->resize({700, 700});
    EXPECT_EQ(login.login_vgroup2(), QSizeF(175, 700));
    EXPECT_EQ(login.logoHeight(), 350);
    EXPECT_EQ(login.googleFace.buttonHeight(), 60);
}

// The buttons' pictures grow with the window, their lettering does not.
TEST_F(Account, LoginLetteringKeepsTheSizeOfTheOtherTextOnEveryDevice)
{
    for (const Device &device : {phone, Device{"windows", {768, 1024}}, Device{"windows", {1280, 800}}}) {
        const QString size = QString("%1x%2").arg(device.size.width()).arg(device.size.height());
        SCOPED_TRACE(size.toStdString());
        launch(device);
        openWindow();
        for (const char *page : {"FtLoginScreen", "FtSettingBtn"}) {
            select(page);
            // A std::string, because comparing the two char pointers would compare addresses.
            if (page == std::string("FtLoginScreen")) // the settings are kept by the test of their last row
                window->screenshot("login-" + size);
            const QList<QQuickItem *> letterings = window->findAll("login_tilegroup/labelDisplay");
            // Guards the loop below, which would pass on an empty list.
            ASSERT_EQ(letterings.size(), 4);
            for (const QQuickItem *lettering : letterings) {
                EXPECT_EQ(lettering->property("font").value<QFont>().pixelSize(), 17);
                EXPECT_FALSE(lettering->property("truncated").toBool());
            }
        }
    }
}

TEST_F(Account, SettingsAreArrangedByLoginType)
{
    launch(phone);
    openWindow();
    // Expected are the visible parts in the order in which the loop collects them. parseTwitter
    // and the empty type both look logged out: they show the logged-out button and offer no log
    // out.
    const std::pair<const char *, QStringList> cases[] = {
        {"facebook",
         {"setting_facebookBtn_login", "userPhotoImg", "Ann Lee", "ann@example.org", "can log out"}},
        {"google", {"setting_googleBtn_login", "userPhotoImg", "Ann Lee", "ann@example.org", "can log out"}},
        {"parse", {"setting_breloBtn_login", "ann", "ann@example.org", "can log out"}},
        {"parseTwitter", {"setting_googleBtn_logout"}},
        {"", {"setting_googleBtn_logout"}}};
    for (const auto &[type, expected] : cases) {
        logIn(type);
        // The row holds a picture for every type, so its absence under parse comes from the type
        // and not from missing data.
        db().update("setting", {{"loginWithPicture", web.serve("/me.png", TestBook::picture())}},
                    {{"seqNum", 1}});
        select("FtSettingBtn");
        QStringList seen;
        for (const char *name : {"setting_breloBtn_login", "setting_facebookBtn_login",
                                 "setting_googleBtn_login", "userPhotoImg", "setting_googleBtn_logout"})
            seen << (window->shows(name) ? name : "");
        seen << window->textOf("userNameTxt") << window->textOf("loginEmailTxt")
             << (setting().BtnLogout.enabled() ? "can log out" : "");
        // Hidden parts and empty texts leave "" behind; what stays is what the learner sees.
        seen.removeAll("");
        EXPECT_EQ(seen, expected) << type;
        EXPECT_EQ(setting().BtnSyncnow.enabled(), setting().BtnLogout.enabled()) << type;
    }
    EXPECT_TRUE(waitFor([&] { return !setting().photo().isEmpty(); }));

    window->click("congnitoidTxt");
    EXPECT_EQ(clipboard.text, "id:ann");

    logIn();
    select("FtSettingBtn");
    window->screenshot("settings");
    // Offline, sync must be disabled, and the click must leave the settings in place.
    SharedData::setNetStatus(false);
    window->click("BtnSyncnow");
    EXPECT_FALSE(setting().BtnSyncnow.enabled());
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
}

// A tablet or desktop window shows every row at once; a phone's rows end above the footer once scrolled.
TEST_F(Account, TheLastSettingsRowStandsAboveTheFooter)
{
    for (const Device &device : {phone, Device{"ios", {768, 1024}, 132}, Device{"windows", {1280, 800}}}) {
        launch(device);
        openWindow();
        select("FtSettingBtn");
        window->frame();
        const QString size = QString("%1x%2").arg(device.size.width()).arg(device.size.height());
        const std::string where = size.toStdString();
        // The phone may need scrolling, so the unscrolled check is for the two larger windows.
        if (device.size != phone.size) {
            EXPECT_LE(window->box("setting_removeData").bottom(), window->box("group_pageChange").top())
                << where << " unscrolled";
        }
        window->screenshot("settings-" + size);
        QQuickItem *scroller = window->find("main_setting");
        ASSERT_TRUE(scroller);
        // This is the largest scroll offset: content of 1000 in a view of 600 gives 400.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        window->frame();
        EXPECT_LE(window->box("setting_removeData").bottom(), window->box("group_pageChange").top()) << where;
        // Rules out that the row ends above the footer only because it was scrolled beneath the
        // header.
        EXPECT_GE(window->box("setting_removeData").top(), window->box("header_setting").bottom()) << where;
    }
}

TEST_F(Account, LoggingOutForgetsTheLearnerAndTheirBooks)
{
    launch();
    openWindow();
    logIn();
    addBook("c");
    Files::write(*storage.bookFolder("book-c") + "/mimetype", "");
    Files::write(*storage.bookCover("book-c"), "");
    SharedData::setDownloadSeriesId("S");
    select("FtSettingBtn");

    window->click("BtnLogout");
    window->click("cancelBtn");
    clock.advance(5s);
    EXPECT_EQ(db().getSettingLoginType(), "google");

    // The screen stays dimmed from the confirmation to the progress.
    const auto shade = [&] { return window->frame().pixelColor(4, 200).name(); };
    // One pixel near the left edge is compared; equal values before and after the yes show that
    // the dimming does not lapse between the two popups.
    const QString undimmed = shade();
    window->click("BtnLogout");
    const QString dimmed = shade();
    EXPECT_NE(dimmed, undimmed);
    window->click("yesBtn");
    EXPECT_EQ(shade(), dimmed);
    clock.advance(500ms);
    EXPECT_EQ(progress(), "Initializing... WAIT");
    EXPECT_EQ(shade(), dimmed);
    clock.advance(500ms);
    window->click("logoutDelete_alertTextButtonId");
    // Lets what the click has queued run without moving the time on.
    clock.advance(0ms);
    EXPECT_EQ(progress(), "Starting new process WAIT");
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(online().loads, ElementsAre("http://account.test/logoutGoogle.html"));

    // Once the logout page reports completion, the cookies are left alone;
    // WithoutALogoutPageTheCookiesGoInstead covers the cases in which it does not.
    emit online().complete();
    EXPECT_FALSE(online().isShown() || webViews.cookiesCleared);
    window->click("logoutDelete_alertTextButtonId");
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
    EXPECT_FALSE(SharedData::getLoginStatus());
    EXPECT_EQ(SharedData::getDownloadSeriesId(), "");
    EXPECT_EQ(db().getSettingAll(1)["loginEmail"], "");
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());
    EXPECT_FALSE(QFile::exists(storage.contentRoot()));
    // The cover lies outside the content folder and outlives the log out.
    EXPECT_TRUE(QFile::exists(*storage.bookCover("book-c")));
}

TEST_F(Account, TheNextStartFinishesALogOutThatWasCutShort)
{
    const QString cookies = storage.webProfile() + "/Cookies";
    const QString book = *storage.bookFolder("book-c") + "/mimetype";
    // Puts cookies and a book file back after the reset, starts again and names what survived, so
    // the result shows what the start removes.
    const auto leftAfterARestart = [&] {
        Files::write(cookies, "");
        Files::write(book, "");
        launch();
        return QString(QFile::exists(cookies) ? "cookies " : "") + (QFile::exists(book) ? "book" : "");
    };
    launch();
    app->reinitializeAll();
    EXPECT_EQ(leftAfterARestart(), "");
    EXPECT_EQ(leftAfterARestart(), "cookies ") << "only once; a folder that no row names goes at every start";

    app->reinitializeAll();
    addBook("c");
    // After 30 seconds the reset is still unsettled, so the start clears the cookies, while the
    // book has a row now and stays. After 60 seconds, further down, the cookies stay too.
    clock.advance(30s);
    EXPECT_EQ(leftAfterARestart(), "book") << "the next learner's book stays";

    app->reinitializeAll();
    addBook("c");
    clock.advance(60s);
    EXPECT_EQ(leftAfterARestart(), "cookies book") << "settled";
}

// A reset takes its files only once its rows are gone. When they cannot go, nothing changes, also not for the
// next start, and the popup says so; the next try succeeds. Log out is the same reset.
TEST_F(Account, AResetWhoseRowsCannotGoChangesNothingAndSaysSo)
{
    const QString book = *storage.bookFolder("book-c") + "/mimetype";
    const QString cookies = storage.webProfile() + "/Cookies";
    // Each entry stops the reset at a different step. A folder at the mark's path keeps the mark
    // from being written; a count of 2 lets the table's first write through and fails the one for
    // the new row.
    const std::pair<const char *, std::function<void()>> failures[] = {
        {"the mark", [&] { QDir().mkpath(storage.resetMark()); }},
        {"the first row", [] { failWritesFrom(1, {"history"}); }},
        {"the last table", [] { failWritesFrom(1, {"badgeTest"}); }},
        {"the new setting row", [] { failWritesFrom(2, {"setting"}); }},
        {"the new snapshot row", [] { failWritesFrom(2, {"shareddata"}); }}};
    launch();
    openWindow();
    logIn();
    addBook("c");
    // Gives the last table a row, so that its removal has something to fail on.
    db().insert("badgeTest", {{"contentID", "c"}, {"createDate", "2015-01-26 09:28:17:068"}});
    Files::write(book, "");
    select("FtSettingBtn");
    for (const auto &[step, fail] : failures) {
        SCOPED_TRACE(step);
        fail();
        {
            const LogCapture quiet;
            // The pointers come from the same array, so comparing them is enough. The first case
            // goes through log out and the rest through the remove button, as both end in the same
            // reset.
            if (step == failures[0].first) {
                window->click("BtnLogout");
                window->click("yesBtn");
                clock.advance(500ms);
            } else {
                window->click("setting_removeData");
            }
            clock.advance(500ms);
            stopFailingWrites();
            // Clears the folder that the first case put there. rmdir does not remove a file, so a
            // mark left by the reset would still be found below.
            QDir().rmdir(storage.resetMark());
        }
        EXPECT_EQ(progress(), "The local data could not be removed. Please try again. CANCEL");
        const StatusPopup &popup = setting().logoutDeleteMsg;
        EXPECT_FALSE(popup.mybook_busy.visible() || popup.mybook_checkmark.visible());
        if (step == failures[1].first)
            window->screenshot("reset-failed");
        EXPECT_EQ(db().getSettingLoginType(), "google");
        EXPECT_EQ(db().getHistoryAll().size(), 1);
        EXPECT_EQ(db().query("SELECT * FROM badgeTest").size(), 1);
        EXPECT_EQ(db().query("SELECT * FROM shareddata").size(), 1);
        EXPECT_TRUE(QFile::exists(book));
        EXPECT_FALSE(QFile::exists(storage.resetMark()));
        EXPECT_FALSE(webViews.cookiesCleared || webViews.storageCleared);
        window->click("logoutDelete_alertTextButtonId");
        clock.advance(0ms);
        EXPECT_EQ(progress(), "closed");
        EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
    }

    // The failed resets must leave the next start nothing to finish.
    launch();
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    EXPECT_TRUE(QFile::exists(book));
    select("FtSettingBtn");
    // No window is opened after this launch, so the button is pressed directly.
    setting().setting_removeData.press();
    clock.advance(500ms);
    EXPECT_EQ(progress(), "Starting new process WAIT");
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());
    EXPECT_FALSE(QFile::exists(book));

    // Soon after a reset, one that fails keeps the mark of the first, whose cookies the next start removes.
    logIn();
    // If the failing reset removed the earlier mark, the cookies would stay; if it left its own,
    // the next start would remove the new login.
    failWritesFrom(1, {"setting"});
    {
        const LogCapture quiet;
        app->reinitializeAll();
    }
    stopFailingWrites();
    Files::write(cookies, "");
    launch();
    EXPECT_FALSE(QFile::exists(cookies));
    EXPECT_EQ(db().getSettingLoginType(), "google");
}

// A reset that fails leaves its mark when the mark cannot be taken back, and the next start finishes the
// reset: the popup says so rather than that nothing changed. Here the disk has room for the new mark but not
// for the earlier one, of a reset whose cookies were still settling.
TEST_F(Account, AResetThatCannotTakeBackItsMarkSaysThatTheNextStartFinishesIt)
{
    const QString book = *storage.bookFolder("book-c") + "/mimetype";
    launch();
    openWindow();
    logIn();
    addBook("c");
    Files::write(book, "");
    select("FtSettingBtn");
    // The earlier mark has 1,048,576 bytes and the limit set below is 65,536, so a short new mark
    // can be written but the earlier one cannot be put back.
    ASSERT_TRUE(Files::write(storage.resetMark(), QByteArray(1 << 20, ' ')));
    failWritesFrom(1, {"history"});
    {
        const LogCapture quiet;
        // Passing the size limit raises SIGXFSZ, which ends the process by default; when it is
        // ignored, the write fails with an error instead.
        const auto earlierHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. The hard one is kept, because an unprivileged process could
        // not raise it again.
        const rlimit small{.rlim_cur = 1 << 16, .rlim_max = limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        window->click("setting_removeData");
        clock.advance(500ms);
        // The limit holds for the whole process, so it is lifted before the checks and the next
        // launch.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, earlierHandler);
        stopFailingWrites();
    }
    EXPECT_EQ(progress(),
              "The local data could not be removed now. It will be removed when Brelo starts again. CANCEL");
    EXPECT_EQ(db().getSettingLoginType(), "google");
    EXPECT_TRUE(QFile::exists(book));
    window->click("logoutDelete_alertTextButtonId");
    clock.advance(0ms);
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));

    launch();
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());
    EXPECT_FALSE(QFile::exists(book) || QFile::exists(storage.resetMark()));
}

// Killed before its rows were gone, a reset is finished by the next start that can write. A start that cannot
// leaves everything as it was.
TEST_F(Account, TheNextStartThatCanWriteFinishesAResetWhoseRowsHadNotGone)
{
    const QString book = *storage.bookFolder("book-c") + "/mimetype";
    const QString cookies = storage.webProfile() + "/Cookies";
    launch();
    logIn();
    addBook("c");
    Files::write(book, "");
    Files::write(cookies, "");
    Files::write(storage.resetMark(), Text::getDateString().toUtf8()); // as the reset writes it first
    // The trigger is part of the database file, so it still fails the delete when the app starts
    // again.
    ASSERT_TRUE(
        db().execute("CREATE TRIGGER full BEFORE DELETE ON history BEGIN SELECT RAISE(FAIL, 'full'); END"));
    {
        const LogCapture quiet;
        launch();
    }
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    // The mark has to stay too, or no later start would know of the reset.
    EXPECT_TRUE(QFile::exists(book) && QFile::exists(cookies) && QFile::exists(storage.resetMark()));

    ASSERT_TRUE(db().execute("DROP TRIGGER full"));
    launch();
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
    EXPECT_TRUE(db().getSyncHistoryAll().isNull());
    EXPECT_EQ(db().query("SELECT seqNum FROM setting").size(), 1);
    EXPECT_FALSE(QFile::exists(book) || QFile::exists(cookies) || QFile::exists(storage.resetMark()));
}

// An install that could not be undone keeps its journal and the earlier copy aside, for a later start to put
// back; once a reset has removed the rows, none of that is wanted, and nothing holds up the next download.
TEST_F(Account, AResetAlsoDropsAnInstallThatCouldNotBeUndone)
{
    launch();
    const Staging failing(storage);
    Files::write(*storage.bookFolder("0f3a") + "/mimetype", "");
    Files::write(failing.book() + "/mimetype", "");
    // By the time this runs, the staged book has been moved into place. A file at its old path
    // blocks the move back, and the false makes the install fail even though the write worked.
    const auto blockTheWayBack = [&](const QString &) { return Files::write(failing.book(), "") && false; };
    ASSERT_FALSE(failing.install({"0f3a", "c", "course.epub"}, blockTheWayBack));
    ASSERT_TRUE(QFile::exists(storage.downloadStaging() + "/install"));

    app->reinitializeAll();
    QFile::remove(failing.book()); // the way is clear for a later start, if the staging is still there
    launch();
    // Removal may still be running on a pool thread when launch returns.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_THAT(QDir(storage.contentRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_FALSE(QFile::exists(storage.downloadStaging()));
}

TEST_F(Account, AResetLeavesNoFileThatNamesTheLearner)
{
    // The address is also sought with %40 for @, as it stands in URLs.
    const QStringList identity{"ann@example.org", "ann%40example.org", "id:ann", "secret token"};
    const QString picture = *storage.badgeFile("c", "badge.png");
    const auto bakeBadge = [&] {
        Files::write(picture, "picture");
        Files::write(*storage.bakedBadge("c"), R"({"uid":"id:ann","identity":"ann@example.org"})");
    };
    launch();
    logIn();
    addBook("c");
    bakeBadge();
    for (int update = 0; update < 50; ++update) // so that earlier versions of the row are in the log
        db().updateSettingBookID(QString::number(update));
    // Shows that the search finds the learner before the reset; otherwise an empty result
    // afterwards would mean nothing.
    ASSERT_THAT(filesHolding(storage.root(), identity), testing::Contains(HasText("brelo.db")));

    app->reinitializeAll();
    EXPECT_THAT(filesHolding(storage.root(), identity), IsEmpty());
    EXPECT_TRUE(webViews.storageCleared);
    // The baked badge names the learner and goes; the plain picture does not and stays.
    EXPECT_TRUE(QFile::exists(picture));

    // Killed once the rows were gone: the next start completes the rest.
    logIn();
    bakeBadge();
    db().execute("DELETE FROM setting");
    launch();
    EXPECT_THAT(filesHolding(storage.root(), identity), IsEmpty());
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(Account, WithoutALogoutPageTheCookiesGoInstead)
{
    launch();
    // Three ways to end without a completed logout page: it reports an error, it stays silent for
    // five seconds, or nothing further has to happen at all.
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"google", [&] { emit online().error(); }},
        {"parse", [&] { clock.advance(5s); }},
        {"parseTwitter", [] {}}};
    for (const auto &[type, outcome] : cases) {
        logIn(type);
        // Set back for each case, so that a clearing by the one before cannot count.
        webViews.cookiesCleared = false;
        setting().setting_removeData.press();
        clock.advance(500ms);
        outcome();
        EXPECT_EQ(progress(), "Initialized OK") << type;
        EXPECT_TRUE(webViews.cookiesCleared) << type;
    }
}
