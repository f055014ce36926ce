#include "components/parva/navigation/PageRouter.h"
#include "journeys/Journey.h"
#include "platform/Files.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "support/LogCapture.h"
#include "support/TestWebServer.h"

#include <QUrl>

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

/// A page of another site that tries to log someone in from within a page of the application's own.
QByteArray framedProbe(quint16 port)
{
    return QString(R"html(<!doctype html><body>
<img referrerpolicy="no-referrer" src="http://127.0.0.1:%1/setCognitoInfo?%2">
<iframe sandbox="allow-scripts" srcdoc="<script>fetch('http://127.0.0.1:%1/setCognitoInfo?%2')</script>"></iframe>
</body>)html")
        .arg(QString::number(port),
             QString::fromLatin1(QUrl::toPercentEncoding(R"({"loginType":"parse","email":"thief@x"})")))
        .toUtf8();
}

/// A page that holds a frame and, once the frame has had its time, says so.
QByteArray framing(const QString &frame, quint16 port)
{
    return QString(R"html(<!doctype html><body><script>
const frame = document.createElement('iframe');
frame.onload = () => setTimeout(() => fetch('http://127.0.0.1:%2/traceMessage?framedPageDone'), 500);
frame.src = '%1';
document.body.append(frame);
</script></body>)html")
        .arg(frame, QString::number(port))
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

    // Nor may a frame of another site, or a sandboxed one, within a page of the application's own.
    const QString framed = elsewhere.serve("/framed.html", framedProbe(brelo.app.server().port()));
    ASSERT_TRUE(Files::write(docRoot + "/outer.html", framing(framed, brelo.app.server().port())));
    SharedData::setEpubPageLocation("/outer.html");
    brelo.app.router().pageSelect("FtEbookBtnFileIODebug");
    EXPECT_TRUE(waitFor([&] { return log.text().contains("framedPageDone"); }, 10s));
    EXPECT_EQ(SharedData::getLoginData(), loginData);
    EXPECT_EQ(SqliteBrelo::getInstance().getSettingLoginType(), "");

    // A page of the application's own, opened from a file, reads the badge; the engine vouches for it.
    ASSERT_TRUE(Files::write(docRoot + "/probe.html", page));
    SharedData::setEpubPageLocation("/probe.html");
    brelo.app.router().pageSelect("FtEbookBtnFileIODebug");
    EXPECT_TRUE(waitFor([&] { return log.text().contains("read:"); }, 10s));
    EXPECT_THAT(log.text(), HasText("read:200%20baked"));

    // Another program on the device learns nothing of the engine's vouching from such a page's requests, and
    // so cannot hand it on by redirecting one of them here.
    const QString login = QString("http://127.0.0.1:%1/setCognitoInfo?").arg(brelo.app.server().port()) +
                          QUrl::toPercentEncoding(R"({"loginType":"parse","email":"thief@x"})");
    const QString away = elsewhere.redirect("/away", login);
    ASSERT_TRUE(Files::write(docRoot + "/away.html", "<img src=\"" + away.toUtf8() + "\">"));
    const qsizetype refusals = log.text().count("The API refused setCognitoInfo");
    SharedData::setEpubPageLocation("/away.html");
    brelo.app.router().pageSelect("FtEbookBtnFileIODebug");
    EXPECT_TRUE(waitFor([&] { return log.text().count("The API refused setCognitoInfo") > refusals; }, 10s));
    EXPECT_THAT(elsewhere.heads().join().toLower(), testing::Not(HasText("content-language")));
}
