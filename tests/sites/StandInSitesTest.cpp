/*
 * Runs StandInSites on free loopback ports and talks to it over HTTP as a browser would. A restart
 * replaces the servers but keeps the state folder and the browser, so whatever outlives it comes
 * from the disk or from a cookie. Most requests build on logIn(), whose id and token form the base
 * of the later forms. The last test uses a bare socket and a second set of servers to watch how
 * ports are taken and released.
 */
#include "sites/StandInSites.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

struct Answer {
    int status;
    QByteArray body;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

class StandInSitesTest : public testing::Test
{
protected:
    StandInSitesTest() { restart(); }

    void restart()
    {
        // The old servers are destroyed before the new ones are made. The free ports can differ
        // each time, so the addresses are read anew below, and an address built before a restart
        // is stale.
        sites.emplace(state.path());
        EXPECT_TRUE(sites->listenOnFreePorts());
        at = sites->addresses();
    }

    static Answer finish(QNetworkReply *reply)
    {
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        // The status is 0 when no HTTP answer came.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    Answer get(const QString &address) { return finish(browser.get(QNetworkRequest(address))); }

    Answer post(const QString &endpoint, const QJsonObject &form = {})
    {
        QNetworkRequest request(at.account + "/api/" + endpoint);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return finish(browser.post(request, QJsonDocument(form).toJson()));
    }

    /// The id and token of a learner who has logged in.
    QJsonObject logIn(const QString &email, const QString &name = "Aiko")
    {
        // The two values are renamed to the keys that the other endpoints read, so the result can
        // be posted as a form.
        const QJsonObject identity = post("login", {{"name", name}, {"email", email}}).json();
        return {{"id", identity["cognitoID"]}, {"token", identity["cognitoToken"]}};
    }

    // The form is taken by value, so the caller's object stays as it was and calls can be nested.
    static QJsonObject with(QJsonObject form, const QString &key, const QJsonValue &value)
    {
        form[key] = value;
        return form;
    }

    // The folder is declared before the servers, so it is removed only after they are gone.
    QTemporaryDir state;
    std::optional<StandInSites> sites;
    Sites at;
    QNetworkAccessManager browser;
};

TEST_F(StandInSitesTest, RecordsSurviveARestartAndNeedTheirLearnersToken)
{
    const QJsonObject aiko = logIn("aiko@example.org");
    const QJsonObject ben = logIn("ben@example.org");
    const QJsonArray books{QJsonObject{{"contentID", "book"}, {"TitleName", "四季 100%"}}};
    ASSERT_EQ(post("records", with(aiko, "records", books)).status, 200);
    restart();

    // Spaces and capitals in the address do not make another learner, and the token is the same
    // after the restart.
    EXPECT_EQ(logIn(" Aiko@Example.org"), aiko);
    EXPECT_THAT(post("records", aiko).body, HasText("四季 100%"));
    EXPECT_EQ(post("records", ben).json().value("records"), QJsonArray());
    EXPECT_EQ(post("records", with(aiko, "token", ben["token"])).status, 401);
    EXPECT_EQ(post("records", with(aiko, "token", "")).status, 401);
    // The browser has logged in by now, but that does not stand in for the id and token.
    EXPECT_EQ(post("records").status, 401);
}

TEST_F(StandInSitesTest, TheCookieResumesALoginUntilTheLogout)
{
    const auto resumes = [&](const char *page) {
        return get(at.account + page).body.contains("data-resume");
    };
    EXPECT_FALSE(resumes("/loginemail.html"));

    const QJsonObject aiko = logIn("aiko@example.org");
    // Cookies belong to a host and not to a port, so the browser still sends this one when the
    // servers come back on other ports.
    restart();
    EXPECT_TRUE(resumes("/loginemail.html"));
    EXPECT_FALSE(resumes("/signup.html"));
    EXPECT_EQ(post("identity").json().value("cognitoToken"), aiko["token"]);

    get(at.account + "/logoutGoogle.html");
    EXPECT_FALSE(resumes("/loginemail.html"));
    EXPECT_EQ(post("identity").status, 401);
}

TEST_F(StandInSitesTest, ABadgeIsListedAndVouchedForOnceItsLearnerHasSentIt)
{
    const QJsonObject aiko = logIn("aiko@example.org", "<b>{{title}}");
    const QJsonObject badge =
        with(with(aiko, "contentID", "night-sky"), "issuedOn", "2015-01-26T00:28:17.068Z");
    const QString assertionAddress = at.badges + '/' + aiko["id"].toString() + "/night-sky-Assertion.json";

    EXPECT_EQ(post("badges", with(badge, "token", "guessed")).status, 401);
    EXPECT_EQ(get(assertionAddress).status, 404);

    ASSERT_EQ(post("badges", badge).status, 200);
    // The name must appear escaped, and its "{{title}}" must stay as typed instead of being filled
    // in. The badge was issued 28 minutes after midnight UTC, so a conversion to a zone west of
    // Greenwich would show 25 January.
    EXPECT_THAT(get(at.proxy + "/badge").body,
                testing::AllOf(HasText(R"(data-content-id="night-sky")"), HasText("26 January 2015"),
                               HasText("&lt;b&gt;{{title}}")));

    // From here on each address is taken from the answer before it, so the links between the
    // documents are tested too.
    const QJsonObject assertion = get(assertionAddress).json();
    EXPECT_EQ(assertion["recipient"]["identity"], "aiko@example.org");
    const QJsonObject badgeClass = get(assertion["badge"].toString()).json();
    EXPECT_THAT(get(badgeClass["criteria"].toString()).body, HasText("The Night Sky"));
    EXPECT_THAT(get(badgeClass["image"].toString()).body, HasText("PNG"));
    EXPECT_EQ(get(badgeClass["issuer"].toString()).json().value("url"), at.home);
}

TEST_F(StandInSitesTest, ServesOnlyFreeLoopbackPortsAndLetsGoOfThem)
{
    StandInSites second(state.path());
    // The first port is in use by the fixture's servers, the next two hosts are not loopback, and
    // the fourth address asks for https. One refusal makes the whole call false, yet the role that
    // can be served is served.
    EXPECT_FALSE(second.listen({at.account, "http://library.example", "http://0.0.0.0:0",
                                "https://127.0.0.1:0", "http://localhost:0"}));
    EXPECT_THAT(second.servedRoles(), testing::ElementsAre("badges"));

    QTcpSocket visitor;
    visitor.connectToHost("127.0.0.1", QUrl(at.home).port());
    // HTTP/1.1 keeps the connection open after the answer, so the servers go down with a visitor
    // still connected.
    visitor.write("GET / HTTP/1.1\r\nHost: home\r\n\r\n");
    ASSERT_TRUE(waitFor([&] { return visitor.bytesAvailable() > 0; }));
    sites.reset();
    EXPECT_TRUE(waitFor([&] { return visitor.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_TRUE(second.listen(at));
}

} // namespace
