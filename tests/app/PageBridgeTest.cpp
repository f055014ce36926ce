/*
 * Tests how web pages and the system reach the application through special addresses. Markers are
 * words in an address that a view cancels and answers with a script, page requests are new windows
 * and redirects to this device, and the URL scheme carries commands. The scripted views record
 * loads and scripts instead of showing pages, and their navigate, redirect and openWindow return
 * true when the address was held back. Many cases share pagesFor, which pairs real pages with
 * lookalikes, so that the same notion of a trusted page is tested on each path.
 */
#include "support/AppFixture.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Markers = AppFixture;
using UrlScheme = AppFixture;
using PageRequests = AppFixture;

TEST_F(Markers, AreCancelledAndAnswered)
{
    launch();
    online().address = "http://account.test/login.html";
    // The marker is found in the path, in the query and when percent-encoded, as %67 is "g". A
    // callback's name may follow a slash or stand in brackets and quotes. One that is no plain
    // name, such as alert(1)//, is cancelled without an answer, so it never runs as script.
    const struct {
        const char *location;
        bool cancelled;
        const char *answer;
    } cases[] = {
        {"http://account.test/page", false, ""},
        {"http://account.test/breloApiCallback/got", true, R"(got("PORT"))"},
        {"http://account.test/breloApiCallback('got')", true, R"(got("PORT"))"},
        {"http://account.test/?next=%67etBreloApiPort&breloApiDirect", true, R"(setBreloApiPort("PORT"))"},
        {"http://account.test/setBreloApiSync('initialize')", true, "updateLocalSyncItem()"},
        {"http://account.test/breloApiCallback/alert(1)//", true, ""},
        {"http://account.test/breloApiCallback/", true, ""},
        {"http://account.test/breloApiCallback?getBreloApiPort", true, ""},
        {"http://account.test/breloApiDirect/x?a=%25", true, ""}};
    for (const auto &[location, cancelled, answer] : cases) {
        EXPECT_EQ(online().navigate(location), cancelled) << location;
        // Taking the scripts out empties the record, so an answer cannot be counted again for the
        // next address.
        const QString scripts = std::exchange(online().scripts, {}).join(' ');
        // The port is known only while the application runs, so PORT is filled in here.
        EXPECT_EQ(scripts, QString(answer).replace("PORT", QString::number(app->server().port())))
            << location;
    }
}

namespace {

/// Pages that the application answers and loads, and others that only look like them.
std::vector<std::pair<QString, bool>> pagesFor(const TestApp &app)
{
    const QString port = QString::number(app.app->server().port());
    const QString docRoot = app.storage.docRoot();
    return {{"http://127.0.0.1:" + port + "/mainreader/markers.html", true},
            {"http://localhost:" + port + "/epub_content/b/p.xhtml", true},
            {"http://[::1]:" + port + "/", true},
            {"file://" + docRoot + "/mainreader/reader.html", true},
            {"http://account.test/login.html", true},
            {"http://library.test:80/course/c", true},
            {"http://evil.example/p.html", false},
            {"http://account.test.evil.example/", false},
            {"https://account.test/", false},
            {"http://127.0.0.1:1/", false},
            {"http://127.0.0.2:" + port + "/", false},
            {"https://127.0.0.1:" + port + "/", false},
            {"file://" + docRoot + "/../brelo.db", false},
            {"file://" + docRoot + ".partial/x.html", false},
            {"file:///etc/passwd", false},
            {"about:blank", false},
            {"javascript:alert(1)", false}};
}

} // namespace

TEST_F(Markers, AreAnsweredOnlyForTheApplicationsOwnPagesAndTheSites)
{
    launch();
    const LogCapture log;
    const QString port = QString::number(app->server().port());
    // The online view stays on a trusted page throughout, so a missing answer is due to the asking
    // side and not to the receiver.
    online().address = "http://account.test/sync.html";
    // The answer goes to the online view, whichever view asks; here only the asking page, or the marker's
    // own address, differs.
    for (const auto &[page, trusted] : pagesFor(*this)) {
        // First the listed page asks with a marker on a site's address, then a site's page asks
        // with the marker on the listed address. Either one being foreign is enough to prevent the
        // answer.
        for (const bool asMarker : {false, true}) {
            offline().address = asMarker ? "http://account.test/sync.html" : page;
            const QString at = asMarker ? page : "http://account.test/";
            // The sync marker could change shared data without running a script, so the state is
            // compared as well.
            const QVariantMap before = SharedData::snapshot();
            // The marker is cancelled even when it gets no answer, so an untrusted page cannot
            // load its address either.
            EXPECT_TRUE(offline().navigate(at + "#getBreloApiPort")) << qPrintable(page);
            EXPECT_TRUE(offline().navigate(at + "#setBreloApiSync?initialize")) << qPrintable(page);
            const QStringList expected =
                trusted ? QStringList{"setBreloApiPort(\"" + port + "\")", "updateLocalSyncItem()"}
                        : QStringList();
            EXPECT_EQ(std::exchange(online().scripts, {}), expected) << qPrintable(page) << asMarker;
            if (!trusted) {
                EXPECT_EQ(SharedData::snapshot(), before) << qPrintable(page);
            }
        }
    }
    // A frame, or a new window, may be of any site whatever the page around it.
    EXPECT_TRUE(online().navigate("http://account.test/breloApiCallback/got", QString()));
    EXPECT_TRUE(online().openWindow("http://account.test/breloApiDirect/x?a=1"));
    EXPECT_THAT(online().scripts, IsEmpty());
    EXPECT_THAT(offline().scripts, IsEmpty());
    EXPECT_THAT(log.text(),
                HasText("A marker was dropped from a page of another site: http://evil.example/p.html"));
}

TEST_F(Markers, AfterARedirectAreAnsweredOnlyWhenAllOnTheWayAreTrusted)
{
    launch();
    const LogCapture log;
    online().address = "http://account.test/sync.html";
    // `way` lists the addresses before the marker, from the page that began to the server that
    // redirected last. One foreign address anywhere in it prevents the answer, even when trusted
    // ones follow, and so does an empty way, of which nothing is known.
    const struct {
        QStringList way;
        bool answered;
    } cases[] = {{{"http://account.test/login.html"}, true},
                 {{"http://account.test/login.html", "http://library.test/out"}, true},
                 {{"http://evil.example/p.html", "http://library.test/out"}, false},
                 {{"http://library.test/", "http://evil.example/out", "http://library.test/in"}, false},
                 {{}, false}};
    for (const auto &[way, answered] : cases) {
        EXPECT_TRUE(online().redirect("http://library.test/getBreloApiPort", way))
            << qPrintable(way.join(" "));
        EXPECT_EQ(std::exchange(online().scripts, {}).size(), answered ? 1 : 0) << qPrintable(way.join(" "));
    }
    // The server that sends the redirect is named, and the marker's own address when it alone is foreign.
    EXPECT_TRUE(online().redirect("http://evil.example/getBreloApiPort", {"http://library.test/out"}));
    EXPECT_THAT(online().scripts, IsEmpty());
    // The line break directly after each address shows that the log names exactly this address and
    // nothing behind it.
    EXPECT_THAT(log.text(), testing::AllOf(HasText("other site: http://evil.example/out\n"),
                                           HasText("other site: http://evil.example/getBreloApiPort\n")));
}

TEST_F(PageRequests, ANewWindowToThisDeviceOpensOnlyForATrustedPage)
{
    launch();
    const LogCapture log;
    const QString port = QString::number(app->server().port());
    const QStringList here{"http://127.0.0.1:" + port + "/setCognitoInfo?x",
                           "http://localhost:1/",
                           "http://127.0.0.2/",
                           "https://[::1]:8080/",
                           "http://[::ffff:7f00:1]/",
                           "http://0.0.0.0:" + port + "/",
                           "http://[::]/",
                           "http://a.localhost/",
                           "http://localhost./"};
    for (const auto &[page, trusted] : pagesFor(*this)) {
        for (ScriptedWebView *view : {&online(), &offline()}) {
            // The page is judged by the address that the view shows, so it is set before the
            // windows are asked for.
            view->address = page;
            for (const QString &address : here)
                EXPECT_EQ(view->openWindow(address), !trusted) << qPrintable(page + " " + address);
            // This host only begins like a loopback address but is an ordinary name, so it opens
            // for every page.
            EXPECT_FALSE(view->openWindow("http://127.0.0.1.example/")) << qPrintable(page);
        }
    }
    // The log names the page that asked and leaves out the query of the requested address, which
    // may carry private data.
    EXPECT_THAT(log.text(),
                testing::AllOf(HasText("A new window to this device was refused to a page of another site: "
                                       "http://evil.example/p.html\n"),
                               testing::Not(HasText("?x"))));
}

TEST_F(PageRequests, ARedirectToTheServerIsFollowedOnlyFromTheApplicationsOwnPages)
{
    launch();
    const LogCapture log;
    const QString port = QString::number(app->server().port());
    const QString api = "http://127.0.0.1:" + port + "/setCognitoInfo?x";
    // The account site is trusted for markers but not here: only pages of the application itself
    // may send a view on to its server.
    const std::pair<QString, bool> cases[] = {{"http://127.0.0.1:" + port + "/mainreader/reader.html", true},
                                              {"http://localhost:" + port + "/x?y", true},
                                              {"file://" + storage.docRoot() + "/iosreader/start.html", true},
                                              {"http://account.test/login.html", false},
                                              {"http://evil.example/away?token=1", false},
                                              {"http://127.0.0.1:1/away", false}};
    for (const auto &[previous, followed] : cases) {
        for (ScriptedWebView *view : {&online(), &offline()})
            EXPECT_EQ(view->redirect(api, {"http://evil.example/p.html", previous}), !followed)
                << qPrintable(previous);
    }
    // A redirect that does not lead to this device is none of this rule's business, even when it
    // comes from a foreign page.
    EXPECT_FALSE(online().redirect("http://library.test/", {"http://evil.example/away"}));
    // The page was /away?token=1 and is logged as /away, so neither its query nor that of the
    // target appears.
    EXPECT_THAT(log.text(), testing::AllOf(HasText("A redirect to this server was refused from "
                                                   "http://evil.example/away\n"),
                                           testing::Not(HasText("?x")), testing::Not(HasText("token"))));
}

TEST_F(Markers, AnAnswerReachesOnlyAPageThatIsTrusted)
{
    launch();
    const LogCapture log;
    offline().address =
        "http://127.0.0.1:" + QString::number(app->server().port()) + "/mainreader/reader.html";
    online().address = "http://evil.example/terms.html?token=1"; // as a page under the web header may be
    // The asking page is trusted and its marker is cancelled as usual, but the answer would go to
    // the online view, which shows a foreign page, and so it is not sent.
    EXPECT_TRUE(offline().navigate(offline().address + "#getBreloApiPort"));
    EXPECT_THAT(online().scripts, IsEmpty());
    EXPECT_THAT(log.text(),
                HasText("A call was kept from a page of another site: http://evil.example/terms.html\n"));
}

TEST_F(Markers, NothingOfAQueryReachesTheLog)
{
    launch();
    online().address = "http://account.test/login.html";
    // The secret follows the marker in the query, in the fragment and in the path, so each place
    // has to be cut off at the name.
    for (const char *rest : {"?to=/breloApiCallback/got&token=secret", "#breloApiDirect/x&token=secret",
                             "breloApiDirect/x?token=secret"})
        EXPECT_TRUE(online().navigate(QString("http://account.test/") + rest));
    // The name "x" still appears, so the marker was recorded and just the rest of the address was
    // removed.
    EXPECT_THAT(screens().viewMode().titleLabel2.text(),
                testing::AllOf(HasText("DirecCallFuncName:  x\n"), testing::Not(HasText("secret"))));
}

TEST_F(Markers, AShownReaderGetsTheAnswerAndOnIosTheServerStartsAfresh)
{
    launch(phone);
    select("FtEbookBtnFileIO");
    QTcpSocket connection;
    // This connection belongs to the server before its restart and is used at the end to see that
    // the old one is gone.
    connection.connectToHost(QHostAddress::LocalHost, app->server().port());
    request("/traceMessage");
    QTcpServer otherProgram;
    ASSERT_TRUE(otherProgram.listen(QHostAddress::LocalHost));
    // Both ports on offer are taken by the other program, so the restarted server has to find a
    // different one.
    ports = {otherProgram.serverPort(), otherProgram.serverPort()};

    // The reader is in sight, so the answer goes to the offline view that asked and not to the
    // online one.
    offline().navigate("file://" + storage.docRoot() + "/iosreader/breloApiCallback/got");
    ASSERT_TRUE(app->serverListening());
    EXPECT_NE(app->server().port(), otherProgram.serverPort());
    // The port is read after the restart, so the answer must carry the new number. The old one
    // would send the page to a closed port.
    EXPECT_THAT(offline().scripts, ElementsAre(QString(R"(got("%1"))").arg(app->server().port())));
    EXPECT_THAT(online().scripts, IsEmpty());
    // A restart must also end connections that were already open.
    EXPECT_TRUE(waitFor([&] { return connection.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(UrlScheme, ParametersArriveWhole)
{
    launch();
    // With a plain "=" the query is split before it is decoded, so an encoded address keeps its
    // own "&k=1". Without one the whole query is decoded first, and "k" becomes a parameter of its
    // own. Only the first "=" separates name from value, a repeated name keeps its last value, and
    // "+" is not turned into a space.
    const std::pair<const char *, QVariantMap> cases[] = {
        {"downloadEpub/?downloadPath=http%3A%2F%2Fa%2Fb.epub%3Fv%3D2%26k%3D1&TitleName=a+%E6%9C%AC",
         {{"downloadPath", "http://a/b.epub?v=2&k=1"}, {"TitleName", "a+本"}}},
        {"downloadEpub?downloadPath=http://a/b.epub?v=2&c=1&c=2",
         {{"downloadPath", "http://a/b.epub?v=2"}, {"c", "2"}}},
        {"downloadEpub?contentID%3Dc%26ChapID%3D2", {{"contentID", "c"}, {"ChapID", "2"}}},
        {"downloadEpub?downloadPath%3Dhttp%3A%2F%2Fa%2Fb.epub%3Fv%3D2%26k%3D1",
         {{"downloadPath", "http://a/b.epub?v=2"}, {"k", "1"}}},
        {"downloadEpub", {}}};
    for (const auto &[url, parameters] : cases) {
        emit lifecycle.invoked(QString("rezazizerer://") + url);
        // Every call replaces the earlier parameters, as the last case shows, where none are left.
        EXPECT_EQ(SharedData::getQueryParams(), parameters) << url;
    }
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
}

TEST_F(UrlScheme, WhatIsMalformedOrUnsafeDoesNothing)
{
    launch();
    // The list mixes broken forms with addresses that must not be opened. With %zz the whole
    // command is void, so even its valid exit=true has no effect. From the system, the command's
    // name has to match in upper and lower case.
    for (const char *url :
         {"downloadEpub?", "downloadEpub//?a=1", "downloadepub?a=1", "downloadEpub?exit=true&a=%zz",
          "setOnlineSwvURL?scheme", "setOnlineSwvURL?scheme=javascript:alert(1)",
          "setOfflineSwvURL?scheme=file:///etc/passwd", "setOfflineSwvURL?scheme=/mainreader/",
          "navigateURLFunc?scheme=file:///bin/sh", "navigateURLFunc?scheme=/bin/sh"}) {
        emit lifecycle.invoked(QString("rezazizerer://") + url);
        EXPECT_THAT(shown(), ElementsAre("brelo_login")) << url;
    }
    // The three lists are joined, so one check shows that neither view loaded anything and the
    // system was handed nothing.
    EXPECT_THAT(online().loads + offline().loads + urlOpener.opened, IsEmpty());
    EXPECT_FALSE(lifecycle.exited);
}

TEST_F(UrlScheme, ShowsOnlyTheApplicationsOwnPagesAndTheSites)
{
    launch();
    for (const auto &[page, trusted] : pagesFor(*this)) {
        const QString scheme = QUrl::toPercentEncoding(page);
        online().loads.clear();
        // Each round starts from the same screen, so a refused page shows itself by brelo_mybook
        // staying in place.
        select("FtMyBookBtn");
        emit lifecycle.invoked("rezazizerer://setOnlineSwvURL?scheme=" + scheme);
        // The scripted view does not finish a load by itself, so completion is reported by hand
        // before the screen is checked.
        emit online().complete();
        emit online().complete();
        EXPECT_EQ(online().loads.contains(page), trusted) << qPrintable(page);
        EXPECT_THAT(shown(), ElementsAre(trusted ? "brelo_hdclose" : "brelo_mybook")) << qPrintable(page);

        offline().loads.clear();
        select("FtMyBookBtn");
        emit lifecycle.invoked("rezazizerer://setOfflineSwvURL?scheme=" + scheme);
        EXPECT_EQ(offline().loads.size(), trusted ? 1 : 0) << qPrintable(page); // by the server's own name
        EXPECT_EQ(offline().isShown(), trusted) << qPrintable(page);
    }
}

TEST_F(UrlScheme, WaitsForTheFirstPageAndDropsARepeat)
{
    // The application is built but not started, so the command arrives before there is a page to
    // act on.
    construct({});
    const QString url = "rezazizerer://navigateURLFunc?scheme=mailto:a@example.org";
    emit lifecycle.invoked(url);
    app->start();
    // Starting alone does not release the waiting command. It is carried out after the clock has
    // moved on.
    EXPECT_THAT(urlOpener.opened, IsEmpty());
    clock.advance(1s);
    ASSERT_TRUE(waitFor([&] { return !urlOpener.opened.isEmpty(); }));

    // An empty command in between does not make the application forget the last one, so the same
    // address is still dropped as a repeat.
    emit lifecycle.invoked("rezazizerer://");
    emit lifecycle.invoked(url);
    EXPECT_EQ(urlOpener.opened.size(), 1);
    // One more parameter makes it a different command, so the address is opened again before the
    // application exits.
    emit lifecycle.invoked(url + "&exit=true");
    EXPECT_EQ(urlOpener.opened.size(), 2);
    EXPECT_TRUE(lifecycle.exited);
}

TEST_F(UrlScheme, ALinkInAPageInSightShowsItsAddressInEitherView)
{
    launch();
    const LogCapture log;
    select("FtMyBookBtn");
    // The view still has a page, but the my-book screen covers it. The link is cancelled and then
    // ignored.
    EXPECT_TRUE(online().navigate("rezazizerer://setonlineswvurl?scheme=http://library.test/Page"));
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook")) << "a page out of sight, which no one clicked";
    EXPECT_THAT(log.text(), HasText("Dropped a link of the URL scheme from a page out of sight"));

    select("FtLibraryBtn");
    emit online().complete();
    // Inside a page the command's name counts in lower case too, while the capital in the address
    // that it carries is kept.
    EXPECT_TRUE(online().navigate("rezazizerer://setonlineswvurl?scheme=http://library.test/Page"));
    emit online().complete();
    emit online().complete();
    EXPECT_EQ(online().address, "http://library.test/Page");
    EXPECT_THAT(shown(), ElementsAre("brelo_hdclose"));

    // The link is in the online page but names the offline view, which takes its place on the
    // screen.
    online().navigate("rezazizerer://setofflineswvurl?scheme=http://library.test/Book");
    EXPECT_EQ(offline().address, "http://library.test/Book");
    EXPECT_TRUE(offline().isShown());
    EXPECT_FALSE(online().isShown());
}

TEST_F(UrlScheme, APageThatCoversAnOpenPopupCanBeClosed)
{
    launch();
    openWindow();
    logIn();
    select("FtSettingBtn");
    // Logging out asks a question first, and this popup is still open when the page arrives over
    // it.
    window->click("BtnLogout");
    emit lifecycle.invoked("rezazizerer://setOnlineSwvURL?scheme=http://library.test/");
    // No completion is reported for this page. The clock is moved on instead, and after that the
    // close button has to work.
    clock.advance(7s);
    window->click("HdClose_closeBtn");
    EXPECT_THAT(shown(), ElementsAre("brelo_setting"));
    EXPECT_TRUE(window->shows("yesBtn") && app->popups().blocking()) << "the question is still open";
}

TEST_F(UrlScheme, NeitherTheSchemeNorTheApiHandsTheSystemAnAddressOfThisDevice)
{
    launch();
    const QString port = QString::number(app->server().port());
    const QString refused[] = {"http://127.0.0.1:" + port + "/setCognitoInfo?%7B%7D",
                               "http://2130706433:" + port + "/setCognitoInfo",
                               "http://localhost.:" + port + "/",
                               "http://[::ffff:127.0.0.1]:" + port + "/",
                               "http:127.0.0.1:" + port + "/setCognitoInfo",
                               "http://127.0.0.1:631/",
                               "file:///etc/passwd"};
    // The first address has a loopback address in its query only. Its host decides, so it may be
    // opened.
    const QString opened[] = {"https://a.example/x?to=http://127.0.0.1/", "mailto:a@example.org"};
    // The API's reply comes before the address is handed over, so the last one marks the end.
    const auto askBoth = [&](const QString &address) {
        emit lifecycle.invoked("rezazizerer://navigateURLFunc?scheme=" + QUrl::toPercentEncoding(address));
        const QJsonObject argument{{"scheme", address}};
        const QByteArray json = QJsonDocument(argument).toJson(QJsonDocument::Compact);
        // The first brace stays plain and the rest of the JSON is percent-encoded, so quotes and
        // "&" in the address cannot break the request.
        request("/callUrlScheme?{" + QUrl::toPercentEncoding(json.sliced(1)));
    };
    for (const QString &address : refused)
        askBoth(address);
    for (const QString &address : opened)
        askBoth(address);
    ASSERT_TRUE(waitFor([&] { return urlOpener.opened.size() >= 4; }));
    // Two addresses by two routes make four entries. A refused address that had slipped through
    // would stand before them and break the list.
    EXPECT_THAT(urlOpener.opened, ElementsAre(opened[0], opened[0], opened[1], opened[1]));
}
