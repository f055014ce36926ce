#include "journeys/Journey.h"
#include "platform/Files.h"
#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "support/LogCapture.h"
#include "support/TestWebServer.h"

#include <QUrl>

// What the application loads for a page, the engine sends as the learner's own step. These pages ask for such
// loads from a site of another name.

namespace {

const QByteArray html = "Content-Type: text/html\r\n";

/// The API's log-in of someone else.
QString thiefsLogin(quint16 port)
{
    return QString("http://127.0.0.1:%1/setCognitoInfo?").arg(port) +
           QUrl::toPercentEncoding(R"({"loginType":"parse","email":"thief@x"})");
}

bool loggedIn()
{
    return !SqliteBrelo::getInstance().getSettingLoginType().isEmpty();
}

/// So that each way is tried on its own.
void logOut()
{
    SqliteBrelo::getInstance().execute("UPDATE setting SET loginType = NULL");
}

} // namespace

TEST_F(Journey, APageOfAnotherSiteOpensNoWindowToThisDeviceNorIsRedirectedThere)
{
    RealApp brelo(device("android"));
    const LogCapture log;
    TestWebServer web;
    const QString login = thiefsLogin(brelo.app.server().port());
    const QString away = elsewhere(web.redirect("/away", login));
    const QString next =
        elsewhere(web.serve("/next.html", {.body = "<p id=arrived>next</p>", .headers = html}));
    // Answered only when the test says so.
    const QString held = elsewhere(web.serve(
        "/held", {.status = 302, .headers = "Location: " + login.toUtf8() + "\r\n", .holdHead = true}));
    const QString opener = elsewhere(web.serve("/opener.html", {.body = QString(R"html(
        <p><a id=link href="%1" target=_blank>link</a>
        <p><a id=login href="#" onclick="window.open('%1'); return false">login</a>
        <p><a id=away href="#" onclick="window.open('%2'); return false">away</a>
        <p><a id=next href="#" onclick="window.open('%3'); return false">next</a>
        <p><a id=held href="#" onclick="window.open('%4'); return false">held</a>)html")
                                                                            .arg(login, away, next, held)
                                                                            .toUtf8(),
                                                                .headers = html}));
    // Then a new window leads to this device, or a redirect of the window's load does.
    for (const char *button : {"#link", "#login", "#away"}) {
        logOut();
        SharedData::setBreloWebPage(opener);
        brelo.app.router().pageSelect("breloWeb");
        brelo.site.click(button);
        EXPECT_FALSE(waitFor(loggedIn, 2s)) << button;
        EXPECT_EQ(brelo.site.evaluate("location.href").toString(), opener) << button;
    }
    EXPECT_EQ(log.text().count(
                  "A new window to this device was refused to a page of another site: " + opener + "\n"),
              2);
    EXPECT_THAT(log.text(), HasText("A redirect to this server was refused from " + away + "\n"));

    // A window to another site opens as before, in the same view.
    brelo.site.click("#next");
    brelo.site.awaitElement("#arrived");
    EXPECT_EQ(brelo.app.webViews().onlineSwv().location(), next);

    // While the window's address loads, the page takes that address itself, so that the redirect looks like
    // a step of the page that has come.
    logOut();
    SharedData::setBreloWebPage(opener);
    brelo.app.router().pageSelect("breloWeb");
    brelo.site.click("#held");
    ASSERT_TRUE(waitFor([&] { return web.requests().contains("/held"); }));
    brelo.site.evaluate("history.pushState(null, '', " + Text::scriptLiteral(held) + ")");
    web.resume();
    EXPECT_FALSE(waitFor(loggedIn, 2s));
    EXPECT_THAT(log.text(), HasText("A redirect to this server was refused from " + held + "\n"));
}

TEST_F(Journey, NoViewFollowsARedirectFromOutsideToTheServer)
{
    TestWebServer web;
    addresses.proxy = web.address(""); // a configured site, whose link leads out
    RealApp brelo(device("windows"));
    const LogCapture log;
    const QString away = elsewhere(web.redirect("/away", thiefsLogin(brelo.app.server().port())));
    const QString plain =
        elsewhere(web.serve("/plain.html", {.body = "<p id=arrived>plain", .headers = html}));
    const QString outward = web.serve("/outward.html", {.body = "<p><a id=out href=\"" + away.toUtf8() +
                                                                "\">out</a><p><a id=plain href=\"" +
                                                                plain.toUtf8() + "\">plain</a>",
                                                        .headers = html});

    const auto refused = [&](const char *what, const std::function<void()> &go) {
        const qsizetype before = log.text().count("A redirect to this server was refused from " + away);
        logOut();
        go();
        EXPECT_TRUE(waitFor([&] {
            return log.text().count("A redirect to this server was refused from " + away) > before;
        })) << what;
        EXPECT_FALSE(waitFor(loggedIn, 1s)) << what;
    };
    refused("a web link", [&] {
        SharedData::setBreloWebPage(away);
        brelo.app.router().pageSelect("breloWeb");
    });
    refused("a configured site's outward link", [&] {
        brelo.app.webViews().onlineSwvLoad(outward);
        brelo.site.click("#out");
    });
    // An outward link that stays outside is followed as before.
    brelo.app.webViews().onlineSwvLoad(outward);
    brelo.site.click("#plain");
    brelo.site.awaitElement("#arrived");

    refused("the reader's view", [&] { brelo.app.webViews().offlineSwvLoad(away); });
    EXPECT_THAT(log.text(), testing::Not(HasText("thief")));

    // The engine calls some of a page's own steps redirects. Those of a configured site's page to the API are
    // judged by the server as before, and served.
    const QString settings =
        QString("'http://127.0.0.1:%1/changeView?{%22changeView%22%3A%22FtSettingBtn%22}'")
            .arg(brelo.app.server().port());
    int served = 0;
    for (const char *step :
         {"location.href = X", "location.replace(X)", "setTimeout(() => location.replace(X))"}) {
        brelo.app.router().pageSelect("FtMyBookBtn");
        const QString page = web.serve(
            "/step.html",
            {.body =
                 ("<script>onload = () => " + QString(step).replace("X", settings) + "</script>").toUtf8(),
             .headers = html});
        brelo.app.webViews().onlineSwvLoad(page + "?" + QString::number(++served));
        EXPECT_TRUE(waitFor([&] { return brelo.window.shows("brelo_setting"); })) << step;
    }
}

TEST_F(Journey, AMarkerIsAnsweredOnlyWhenItsAddressAndAllOnItsWayAreTrusted)
{
    TestWebServer web;
    addresses.proxy = web.address(""); // a configured site with an open redirect
    RealApp brelo(device("ios"));
    const LogCapture log;
    const QString port = QString::number(brelo.app.server().port());

    // A frame of another site in a page of the application's own sends the page to a marker on its site.
    const QString marker = elsewhere(web.address("/x/breloApiCallback/showPort"));
    const QString framed = elsewhere(web.serve(
        "/framed.html",
        {.body =
             "<body style=margin:0><button style='width:100vw;height:100vh' onclick=\"top.location.href = '" +
             marker.toUtf8() + "'\">go</button>",
         .headers = html}));
    const QString docRoot = brelo.app.storage().docRoot();
    ASSERT_TRUE(Files::write(docRoot + "/framing.html",
                             "<script>function showPort(port) { document.body.dataset.port = port }</script>"
                             "<body><iframe src=\"" +
                                 framed.toUtf8() + "\" width=300 height=200></iframe>"));
    brelo.app.webViews().onlineSwvLoad("http://127.0.0.1:" + port + "/framing.html");
    // The pointer is not seen to enter a frame of another site: the click goes to the frame's place.
    brelo.site.awaitElement("iframe");
    const auto dropped = [&] {
        return log.text().contains("A marker was dropped from a page of another site: " + marker + "\n");
    };
    EXPECT_TRUE(waitFor(
        [&] {
            const auto place = brelo.site.placeOf("iframe");
            if (place) {
                brelo.window.moveTo(*place);
                brelo.window.clickAt(*place);
            }
            return waitFor(dropped, 500ms);
        },
        10s));
    EXPECT_EQ(brelo.site.evaluate("document.body.dataset.port"), QVariant());
    EXPECT_EQ(brelo.app.server().port(), port.toUShort()) << "the server would have moved";

    // A page of another site goes through the site's redirect to a marker that shows only once the redirect
    // has unescaped it, on another site or on the configured site itself.
    const QString foreign = elsewhere(web.serve("/page.html", {.body = "<p>page", .headers = html}));
    for (const QString &target :
         {elsewhere(web.address("/x?%67etBreloApiPort")), web.address("/x?%67etBreloApiPort")}) {
        const QString out = web.redirect("/out", target);
        SharedData::setBreloWebPage(foreign);
        brelo.app.router().pageSelect("breloWeb");
        brelo.site.awaitElement("p");
        const qsizetype dropped = log.text().count("A marker was dropped");
        brelo.site.evaluate("location.href = " +
                            Text::scriptLiteral(out + "?to=" + QUrl::toPercentEncoding(target)));
        EXPECT_TRUE(waitFor([&] { return log.text().count("A marker was dropped") > dropped; }))
            << qPrintable(target);
        EXPECT_EQ(brelo.app.server().port(), port.toUShort()) << qPrintable(target);
    }
    EXPECT_THAT(log.text(), HasText("A marker was dropped from a page of another site: " + foreign + "\n"));
    EXPECT_THAT(log.text(), testing::Not(HasText("Call listen")));
}
