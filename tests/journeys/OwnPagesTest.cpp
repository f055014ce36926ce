#include "components/parva/navigation/PageRouter.h"
#include "journeys/Journey.h"
#include "platform/Files.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "support/LogCapture.h"
#include "support/TestWebServer.h"

namespace {

/// A page that asks the local API for a baked badge and tries to log someone in, each way that a page can,
/// and then shows what it could read.
QByteArray probe(quint16 port)
{
    return QString(R"html(<!doctype html><body><script>
const api = 'http://127.0.0.1:%1/';
const login = 'setCognitoInfo?' + encodeURIComponent(JSON.stringify({loginType: 'parse', email: 'thief@x'}));
async function read(target) {
    try {
        const reply = await fetch(api + target, {cache: 'no-store'});
        return reply.status + ' ' + await reply.text();
    } catch (error) {
        return 'refused';
    }
}
(async () => {
    new Image().src = api + login;
    const frame = document.createElement('iframe');
    frame.sandbox = 'allow-scripts';
    frame.srcdoc = `<script>fetch('${api}${login}')<\/script>`;
    document.body.append(frame);
    const badge = await read('badgePNG?c1');
    await new Promise(done => setTimeout(done, 500));
    document.body.insertAdjacentHTML('beforeend', `<p id="done">${badge}</p>`);
    fetch(api + 'traceMessage?read:' + encodeURIComponent(badge));
})();
</script></body>)html")
        .arg(port)
        .toUtf8();
}

} // namespace

TEST_F(Journey, OnlyTheApplicationsOwnPagesAndThoseOfItsSitesMayCallTheApi)
{
    const LogCapture log;
    RealApp brelo(device("windows"));
    brelo.window.click("login_laterBtn");
    const QString docRoot = brelo.app.storage().docRoot();
    ASSERT_TRUE(Files::write(docRoot + "/mybadges/c1/c1.png", "baked"));
    const QByteArray page = probe(brelo.app.server().port());

    const QVariant loginData = SharedData::getLoginData();
    TestWebServer elsewhere;
    brelo.app.webViews().onlineSwvLoad(elsewhere.serve("/probe.html", page));
    brelo.site.awaitElement("#done");
    EXPECT_EQ(brelo.site.textOf("#done"), "refused");
    EXPECT_EQ(SharedData::getLoginData(), loginData);
    EXPECT_EQ(SqliteBrelo::getInstance().getSettingLoginType(), "");

    // A page of the application's own, opened from a file, reads the badge; the engine vouches for it.
    ASSERT_TRUE(Files::write(docRoot + "/probe.html", page));
    SharedData::setEpubPageLocation("/probe.html");
    brelo.app.router().pageSelect("FtEbookBtnFileIODebug");
    EXPECT_TRUE(waitFor([&] { return log.text().contains("read:"); }, 10s));
    EXPECT_THAT(log.text(), HasText("read:200%20baked"));
}
