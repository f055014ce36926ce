#include "journeys/Journey.h"
#include "platform/Files.h"
#include "platform/TextCodecs.h"
#include "shell/ServerControl.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "support/Contrast.h"
#include "support/LogCapture.h"
#include "support/TestWebServer.h"

TEST_F(Journey, BrowsesTheLibraryAndAWebLink)
{
    RealApp brelo(device("android"));
    brelo.window.click("login_laterBtn");
    brelo.window.click("FtLibraryBtn");
    brelo.site.click("#course-rhythm");
    brelo.site.awaitElement("#scheme-link");
    brelo.window.screenshot("course");
    EXPECT_GE(contrast(brelo.site.colourOf("#get-rhythm", "backgroundColor"),
                       brelo.site.colourOf("#get-rhythm", "color")),
              4.5);

    // Waiting for an element of the new page keeps the next click from landing on the old one.
    const auto press = [&](const char *button, const char *thenShown) {
        brelo.window.click(button);
        brelo.site.awaitElement(thenShown);
    };
    // The night sky course is in the library's list and the scheme link on the course page, so
    // these waits tell back, forward and home apart.
    press("library_backBtn", "#course-night-sky");
    press("library_forwardBtn", "#scheme-link");
    press("library_homeBtn", "#course-night-sky");

    brelo.window.click("FtSettingBtn");
    press("termsofuse", "h1");
    EXPECT_EQ(brelo.window.textOf("headerTitle"), "Terms of use");
    brelo.window.click("breloweb_closeBtn");
    press("setting_googleBtn_logout", "#email");
    brelo.window.click("HdClose_closeBtn");
    EXPECT_TRUE(brelo.window.shows("brelo_setting"));
    EXPECT_FALSE(brelo.window.shows("onlineSwv"));

    // The library must come back after a web link and the log-in page have used the same view.
    press("FtLibraryBtn", "#course-rhythm");
    brelo.site.click("#course-rhythm");
    brelo.site.click("#scheme-link");
    brelo.dismiss("Completed!!");
    EXPECT_TRUE(brelo.window.shows("rhythm"));
}

TEST_F(Journey, ALinkForANewWindowOpensInTheSameView)
{
    // One link opens its window through target, the other through script; its "return false" keeps
    // the click from also following "#".
    const QByteArray openers = R"html(
        <p><a id=link href="/next.html" target=_blank>link</a>
        <p><a id=script href="#" onclick="window.open('/next.html'); return false">script</a>)html";
    const QByteArray html = "Content-Type: text/html\r\n";
    TestWebServer web;
    const QString first = elsewhere(web.serve("/first.html", {.body = openers, .headers = html}));
    const QString next = elsewhere(web.serve("/next.html", {.body = "<p id=next>next</p>", .headers = html}));

    RealApp brelo(device("android"));
    for (const char *opener : {"#script", "#link"}) {
        SharedData::setBreloWebPage(first);
        brelo.app.router().pageSelect("FtLoginScreenOL");
        brelo.site.click(opener);
        brelo.site.awaitElement("#next");
        EXPECT_EQ(brelo.app.webViews().onlineSwv().location(), next) << opener;
    }
}

TEST_F(Journey, AMarkerNameWrittenWithAUnicodeEscapeIsAnsweredForTheApplicationsOwnPageAlone)
{
    // %u0067 is the escape for "g", so the query reads getBreloApiPort once it is decoded. An
    // answer calls setBreloApiPort, which leaves the port in the page's dataset for the test to
    // read.
    const QByteArray html = R"html(
        <script>function setBreloApiPort(port) { document.body.dataset.port = port }</script>
        <p><a id=marker href="/x/?q=%u0067etBreloApiPort">marker</a>
        <p><iframe src="/framed.html"></iframe>)html";
    // The frame goes to a marker by itself as soon as it has loaded, without a click.
    const QByteArray framed = "<script>onload = () => location.href = '/getBreloApiPort'</script>";
    const QByteArray headers = "Content-Type: text/html\r\n";
    // This server hides the fixture's helper of the same name. Its pages keep the loopback
    // address, so they differ from the application's own in the port alone.
    TestWebServer elsewhere;
    const QString foreign = elsewhere.serve("/page.html", {.body = html, .headers = headers});
    elsewhere.serve("/framed.html", {.body = framed, .headers = headers});

    RealApp brelo(device("android"));
    const LogCapture log;
    const QString docRoot = brelo.app.storage().docRoot();
    // The same two files go into the application's document root, and the relative frame address
    // then leads to whichever site served the page.
    ASSERT_TRUE(Files::write(docRoot + "/page.html", html) && Files::write(docRoot + "/framed.html", framed));
    const QString port = QString::number(brelo.app.server().port());
    const QString own = "http://127.0.0.1:" + port + "/page.html";
    for (const QString &page : {foreign, own}) {
        SharedData::setBreloWebPage(page);
        brelo.app.router().pageSelect("FtLoginScreenOL");
        brelo.site.click("#marker");
        // For the foreign page this waits the full 5 s, since only time can show that no answer
        // comes.
        const bool answered =
            waitFor([&] { return brelo.site.evaluate("document.body.dataset.port").toString() == port; }, 5s);
        EXPECT_EQ(answered, page == own) << qPrintable(page);
        EXPECT_EQ(brelo.site.evaluate("location.href").toString(), page);
    }
    // The frame of the page, whichever site it came from, and the page of another site were answered nothing.
    EXPECT_TRUE(waitFor([&] {
        // Two, because each of the two pages visited held one frame.
        return log.text().count(
                   "A marker was dropped from a page of another site: a frame or a new window") == 2;
    }));
    EXPECT_THAT(log.text(), HasText("A marker was dropped from a page of another site: " + foreign));

    // Nor is a site that the own page leads to, which answers with a redirect to a marker.
    const QString away =
        elsewhere.redirect("/away", QString(foreign).replace("/page.html", "/getBreloApiPort"));
    // The loop ended on the own page, which was answered. Its port is deleted first, or the old
    // value would pass for a new answer.
    brelo.site.evaluate("delete document.body.dataset.port, location.href = " + Text::scriptLiteral(away));
    EXPECT_TRUE(waitFor(
        [&] { return log.text().contains("A marker was dropped from a page of another site: " + away); }));
    EXPECT_EQ(brelo.site.evaluate("document.body.dataset.port"), QVariant());
    EXPECT_EQ(brelo.site.evaluate("location.href").toString(), own);
}

TEST_F(Journey, EveryFailedLoadCanBeLeftWhenTheSitesAreDown)
{
    // The addresses were copied when the fixture was built, so the application still gets them,
    // but nothing listens there any more.
    sites.reset();
    RealApp brelo(device("android"));
    const auto fails = [&](const char *button, const char *thenShown) {
        brelo.window.click(button);
        brelo.dismiss("Loading ERROR...");
        EXPECT_TRUE(brelo.window.shows(thenShown)) << button;
        EXPECT_FALSE(brelo.window.shows("onlineSwv")) << button;
    };
    fails("login_breloBtn", "brelo_login");
    brelo.window.click("login_laterBtn");
    fails("FtLibraryBtn", "brelo_mybook");
    // The second try must load and fail again: a failed library may not count as one that is
    // already there.
    fails("FtLibraryBtn", "brelo_mybook");
    fails("FtBadgeBtn", "brelo_mybook");
    brelo.window.click("FtSettingBtn");
    fails("privacypolicy", "brelo_setting");
}

TEST_F(Journey, ALoadThatOvertakesTheBlankPageReportsItsOwnEnd)
{
    sites.reset();
    RealApp brelo(device("android"));
    // The head starts let the real load overtake the blank one at different moments of its
    // progress.
    for (const auto headStart : {20ms, 40ms, 80ms}) {
        // The view is fetched after the flush, so that no round works on a view from the round
        // before.
        brelo.app.webViews().onlineSwvFlush();
        WebView &view = brelo.app.webViews().onlineSwv();
        QString end;
        // Declared after the string, so it is destroyed first and takes its connections with it
        // before the string they write to is gone.
        QObject listener;
        view.loadBlank();
        brelo.app.clock().after(headStart, &listener, [&] {
            // Connected only after the head start. A completion of the blank page that still
            // arrives from here on would be added to the text and fail the comparison.
            QObject::connect(&view, &WebView::complete, &listener, [&] { end += "complete"; });
            QObject::connect(&view, &WebView::error, &listener, [&] { end += "error"; });
            view.loadURL(addresses.account);
        });
        await("the load to end", [&] { return !end.isEmpty(); });
        // With the sites down the account page can only fail, so "complete" in the text would be
        // the blank page's end taken for its own.
        EXPECT_EQ(end, "error");
    }
}

TEST_F(Journey, AForeignPagesSchemeLinksAskBeforeAnInstallAndOpenNothingOfThisDevice)
{
    RealApp brelo(device("android"));
    brelo.window.click("login_laterBtn");
    brelo.download("night-sky");

    // The port is known only once the application runs, so the links are put together afterwards.
    const QString api = "http://127.0.0.1:" + QString::number(brelo.app.server().port());
    TestWebServer elsewhere;
    const QString archive = elsewhere.address("/night-sky.epub");
    const auto link = [](const char *id, const QString &url) {
        return QString("<p><a id=%1 href='rezazizerer://%2'>%1</a>").arg(id, url).toUtf8();
    };
    const QString page = elsewhere.serve(
        "/page.html", {.body = link("install", "downloadEpub?contentID=night-sky&downloadPath=" +
                                                   QUrl::toPercentEncoding(archive)) +
                               link("api", "navigateURLFunc?scheme=" +
                                               QUrl::toPercentEncoding(api + "/setCognitoInfo?%7B%7D")) +
                               link("decimal", "navigateURLFunc?scheme=" +
                                                   QUrl::toPercentEncoding("http://2130706433:1/")) +
                               link("web", "navigateURLFunc?scheme=https%3A%2F%2Fa.example%2F"),
                       .headers = "Content-Type: text/html\r\n"});
    // Each link is tried from a freshly loaded page, whatever the link before it did to the view.
    const auto showPage = [&] {
        SharedData::setBreloWebPage(page);
        brelo.app.router().pageSelect("FtLoginScreenOL");
        brelo.site.awaitElement("#install");
    };

    showPage();
    brelo.site.click("#install");
    brelo.awaitShown("download_alertMsg");
    // The book was downloaded at the start, which is why the question speaks of replacing it.
    EXPECT_THAT(brelo.window.textOf("download_alertText"),
                HasText("It would replace \u201cThe Night Sky\u201d on your shelf."));
    brelo.window.screenshot("scheme-download-foreign");
    brelo.window.click("cancelBtn");
    await("the question to close", [&] { return !brelo.window.shows("download_alertMsg"); });
    EXPECT_THAT(elsewhere.requests(), testing::Not(testing::Contains("/night-sky.epub")));
    // The shelf must still name the library's archive as the book's source, not the address from
    // the link.
    EXPECT_EQ(SqliteBrelo::getInstance().getHistoryByContentID("night-sky").value(0).value("downloadPath"),
              addresses.library + "/courses/night-sky/night-sky.epub");

    for (const char *id : {"#api", "#decimal", "#web"}) {
        showPage();
        brelo.site.click(id);
    }
    // The web link is clicked last, so the two links to this device had their turn before its
    // address is awaited. The list must then hold that one address alone.
    await("the web address", [&] { return !brelo.urlOpener.opened.isEmpty(); });
    EXPECT_THAT(brelo.urlOpener.opened, testing::ElementsAre("https://a.example/"));
}
