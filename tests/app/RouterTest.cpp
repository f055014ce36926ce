/*
 * Sends the application to its pages by id, by web request and by footer toggle, and checks which
 * screens come to the front and what address the reader is given. A route leaves its traces in
 * three places: the screens, the offline and online views, and the values in SharedData. Those
 * values are shared state, so a test sets the ones it depends on before it selects a page. Delayed
 * work runs when a test advances the clock.
 */
#include "support/AppFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Router : public AppFixture
{
protected:
    /// What is in front, the return page, the footer with its lit toggle, and the page type.
    QString state() const
    {
        // A hidden footer gives "-", but the loop below still adds any lit toggle. An expected
        // plain "-" therefore also demands that no toggle is lit.
        QString footer = screens().footer().visible() ? "footer" : "-";
        for (const Control *toggle : screens().footer().findChildren<Control *>())
            footer += toggle->selected() ? ':' + toggle->objectName() : "";
        // The reader is drawn by the offline view and is not among the screens that shown() lists,
        // so it is added last, as in "brelo_viewMode+reader".
        const QStringList front = shown() + QStringList(offline().isShown() ? 1 : 0, "reader");
        return QStringList{front.isEmpty() ? "-" : front.join('+'), SharedData::getReturnPage(), footer,
                           SharedData::getPageTYPE()}
            .join(' ');
    }
};

TEST_F(Router, EveryPageIdBuildsItsState)
{
    // Each text reads front, return page, footer, page type. Both stored values start as "old", so
    // "old" in a row means that the route left that value alone. The last two rows, an empty id
    // and one in the wrong case, keep both values and light no toggle.
    const std::pair<const char *, const char *> pages[] = {
        {"FtLibraryBtn", "brelo_library FtLibraryBtn footer:FtLibraryBtn onlineSwv"},
        {"FtLibraryBtnHome", "brelo_library old footer:FtLibraryBtn onlineSwv"},
        {"breloWeb", "- old - onlineSwv"},
        {"FtMyBookBtn", "brelo_mybook FtMyBookBtn footer:FtMyBookBtn nativeScreen"},
        {"FtMyBookBtnReturn", "brelo_mybook old footer:FtMyBookBtn nativeScreen"},
        {"FtMyBookBtnSynced", "syncLoginHeader old footer nativeScreen"},
        {"FtMyBookBtnSynced2", "brelo_mybook old footer:FtMyBookBtn nativeScreen"},
        {"FtMyBookBtnUnDisp", "brelo_mybook old footer:FtMyBookBtn nativeScreen"},
        {"FtBadgeBtn", "brelo_badgeUrl FtBadgeBtn footer:FtBadgeBtn onlineSwv"},
        {"FtBadgeInfo", "brelo_badgeInfo old - nativeScreen"},
        {"FtSettingBtn", "brelo_setting FtSettingBtn footer:FtSettingBtn nativeScreen"},
        {"FtRecordBtn", "brelo_record old footer nativeScreen"},
        {"FtRecordBtnInitscene", "brelo_record old - nativeScreen"},
        {"FtEbookBtn", "reader FtEbookBtn - offlineSwv"},
        {"FtEbookReturn", "reader FtEbookBtn - offlineSwv"},
        {"FtEbookBtnUrlscheme", "- old footer nativeScreen"},
        {"FtEbookBtnFileIO", "reader FtEbookBtn - offlineSwv"},
        {"FtEbookBtnFileIOReturn", "reader old - offlineSwv"},
        {"FtEbookBtnDebug", "brelo_viewMode+reader old - offlineSwv"},
        {"FtEbookBtnFileIODebug", "brelo_viewMode+reader old - offlineSwv"},
        {"FtLoginScreen", "brelo_login FtLoginScreen - nativeScreen"},
        {"FtLoginScreenOL", "brelo_hdclose old - onlineSwv"},
        {"FtLoginScreenOLSync", "syncLoginHeader old footer onlineSwv"},
        {"FtSyncExecute", "brelo_mybook old footer:FtMyBookBtn onlineSwv"},
        {"FtLogout", "- old - onlineSwv"},
        {"", "- old footer old"},
        {"ftmybookbtn", "- old footer old"}};
    for (const auto &[id, expected] : pages) {
        // A new launch for each id keeps the screens and toggles of one row out of the next. The
        // "old" values are set after launch and login, so that nothing those steps store reaches
        // the comparison.
        launch();
        logIn();
        SharedData::setReturnPage("old");
        SharedData::setPageTYPE("old");
        // The reader rows need a location: with an empty one the shelf comes up instead, as the
        // next test shows.
        SharedData::setEpubPageLocation("/reader.html");
        select(id);
        EXPECT_EQ(state(), expected) << id;
    }
}

TEST_F(Router, TheReaderIsAlwaysAskedForOnThePresentPort)
{
    launch();
    // Taken before listenShutdown(), so that it holds the port from before the server was stopped.
    const QString oldServer = "http://localhost:" + QString::number(app->server().port());
    app->server().listenShutdown();
    const auto opened = [&](const QString &location) {
        SharedData::setEpubPageLocation(location);
        select("FtEbookBtn");
        // The port is read after the page was selected, so PORT stands for whatever port the
        // server has by then. An address still carrying a different, older port would keep its
        // number and fail the comparison.
        return offline().address.replace(':' + QString::number(app->server().port()), ":PORT");
    };
    EXPECT_EQ(opened("/r.html?b"), "http://localhost:PORT/r.html?b");
    EXPECT_EQ(opened(oldServer + "/r.html?b#3"), "http://localhost:PORT/r.html?b#3");
    // An address that names neither the old server nor a bare path must come through untouched,
    // port included.
    EXPECT_EQ(opened("http://127.0.0.1:9/elsewhere"), "http://127.0.0.1:9/elsewhere");

    opened("");
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << "no book, no reader";
}

TEST_F(Router, AFileStartPageIsToldItsBookOnce)
{
    launch(phone);
    // The name reaches the page as Base64 of its UTF-8 bytes: E6 9C AC becomes "5pys".
    SharedData::setEpubBookName("本");
    select("FtEbookBtnFileIO");
    EXPECT_EQ(offline().address, "file://" + storage.docRoot() + "/iosreader/iosreaderStart.html");
    EXPECT_EQ(offline().viewPort(), QRectF(0, 20, 375, 647));
    // A page may report completion more than once. The second signal must not send the book name
    // again, so one script is expected for two signals.
    emit offline().complete();
    emit offline().complete();
    EXPECT_THAT(offline().scripts, ElementsAre(R"(getBreloQueryParam("5pys"))"));
}

TEST_F(Router, TheBadgeScreenKeepsTheReadersPlaceThoughMacDisposesTheView)
{
    launch({.os = "mac"});
    // Set to a page other than the reader, so that "FtEbookBtn" at the end can only come from the
    // route.
    SharedData::setReturnBadgeInfoPage("FtBadgeBtn");
    SharedData::setEpubPageLocation("/r.html");
    select("FtEbookBtn");
    // Appending to the view's own address plays a reader that has moved on within the book. The
    // stored location must later equal this address, not the "/r.html" it was opened with.
    const QString place = offline().address += "#7";

    request(R"(/changeView?{"changeView":"FtBadgeInfo"})");
    // Ten seconds let late callbacks run, so that the checks below see their effect too.
    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("brelo_badgeInfo"));
    EXPECT_FALSE(online().isShown()) << "the endpoint's callback must not bring the online view out";
    EXPECT_THAT(offline().loads, IsEmpty());
    EXPECT_EQ(SharedData::getEpubPageLocation(), place);
    EXPECT_EQ(SharedData::getReturnBadgeInfoPage(), "FtEbookBtn");
}

TEST_F(Router, NoReturnPageLeadsInACircleAfterACancelledSync)
{
    launch();
    app->sync()._syncCancelBool = true;
    // These return pages are themselves sync or shelf pages, so going back to one could start the
    // same route again. All six pairs must end on the shelf without an online load.
    for (const char *returnPage : {"FtSyncExecute", "FtMyBookBtn", "FtMyBookBtnReturn"}) {
        for (const char *page : {"FtSyncExecute", "FtMyBookBtn"}) {
            SharedData::setReturnPage(returnPage);
            // Set on every pass, so that each pair starts with the sync requested, whatever the
            // pass before did to the flag.
            app->router().syncNowFlag = true;
            select(page);
            clock.advance(5s);
            EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << page << ' ' << returnPage;
            EXPECT_THAT(online().loads, IsEmpty());
        }
    }
}

TEST_F(Router, TheFooterFollowsTheWidthAndItsTogglesRoute)
{
    launch({.os = "android", .size = {1000, 2000}, .dpi = 265});
    const brelo_FtPageChange &footer = screens().footer();
    // The four buttons stand at equal steps of 197: 159, 356, 553, 750.
    EXPECT_EQ(QList({footer.btn1X(), footer.btn2X(), footer.btn3X(), footer.btn4X()}),
              QList({159, 356, 553, 750}));

    launch(phone);
    openWindow();
    window->click("login_laterBtn");
    window->click("FtBadgeBtn");
    window->screenshot("loading");
    // This click comes while the loading popup is open and must not route. After complete() the
    // same click does.
    window->click("FtSettingBtn");
    EXPECT_THAT(shown(), ElementsAre("brelo_badgeUrl")) << "the loading popup is modal";
    emit online().complete();
    window->click("FtSettingBtn");
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
}

TEST_F(Router, TheDebugHeaderCopiesAndClearsItsLog)
{
    launch(phone);
    openWindow();
    offline().navigate("http://a.test/page?secret#more");
    screens().login().login_testBtn.press();
    EXPECT_THAT(offline().address, HasText("/data/iosreader/swvb_start.html"));
    window->screenshot("debug-header");
    // One click does both: the log goes to the clipboard and the label is emptied.
    window->click("viewMode_reloadBtn");
    EXPECT_EQ(clipboard.text, "onLocationChange currLocation:  http://a.test/page\n");
    EXPECT_EQ(window->textOf("titleLabel2"), "");
}
