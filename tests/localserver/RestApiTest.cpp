/*
 * Sends requests to the REST endpoints and checks the reply, the records left in SharedData, the
 * rows in the database and the calls made to the application. An endpoint reads its query, stores
 * what it needs, replies and then calls the application, at once or after 100 or 200 ms of the
 * fixture's clock. Tests therefore advance the clock by hand and collect calls with takeCalls(),
 * which also empties the list. SharedData is static and keeps its values between requests, so
 * tests take snapshots of it or reset it.
 */
#include "localserver/ServerFixture.h"
#include "platform/AppDescriptor.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"
#include "support/LogCapture.h"

namespace {

using Api = ServerFixture;

const QByteArray success = "API Success";

// The message is inserted without escaping, so it must not contain a quote or a backslash.
QString callback(const QString &message)
{
    return "javascript:callbackfunc(\"" + message + "\");";
}

TEST_F(Api, EveryEndpointRepliesAndThenActs)
{
    const LogCapture quiet;
    SharedData::setQuindoVerion();
    addFile("mybadges/c1/c1.png", "baked");
    // This name is ".." followed by ".png". The request "/badgePNG?.." must still give an empty
    // body while the file exists.
    addFile("mybadges/...png", "beside");
    // Members left out of a row are empty, so a row with only a target expects an empty body and
    // no calls at all. That is the case for "a.b", true and "alert(1)", which are not accepted as
    // function names: the request still succeeds, but no script runs.
    const struct {
        QByteArray target, body;
        QStringList atOnce, after100ms, after200ms;
    } cases[]{
        {"/downloadbook/more?{}", success, {"page FtMyBookBtnUnDisp"}},
        {R"(/setmyfavorite?{"contentID":"c","rootPath":"r","sceneXml":"s","itemXml":"i"})",
         success,
         {},
         {callback("setmyfavorite success")}},
        {"/setmyfavorite?{}", success, {}, {callback("setmyfavorite failed")}},
        {"/testlog?{}", success, {"swvEventTestLog"}},
        {"/httplog?{}", R"("{}")", {callback("success")}, {callback("httplog success")}},
        {R"(/changeView?{"changeView":"FtBadgeBtn"})",
         success,
         {},
         {callback("changeView success")},
         {"page FtBadgeBtn"}},
        {"/loginreturn", success, {"page FtMyBookBtn"}},
        {"/traceMessage?%zz", success},
        {"/showTestResults?{}", success, {"page FtRecordBtnInitscene"}},
        {R"(/quindoVersion?{"callbackfunc":"f1"})",
         "",
         {},
         {"javascript:f1(\"" + AppDescriptor::versionNumber() + "\");"}},
        {R"(/quindoVersion?{"callbackfunc":"a.b"})"},
        {R"(/quindoVersion?{"callbackfunc":true})"},
        {"/badgePNG?c1", "baked"},
        {"/badgePNG?c2"},
        {"/badgePNG?.."},
        {"/badgePNG"},
        {R"(/callUrlScheme?{"scheme":"mailto:a@b.c"})", "", {"open mailto:a@b.c"}},
        {R"(/breloWeb?{"urlStr":"https://a.example/"})", "", {"page breloWeb"}},
        {"/setCognitoInfo", "", {"updateSettingCognitoID"}},
        {"/getSyncDB2", "", {"getSyncDB2Func"}},
        {"/getRequestToken", "", {}, {"javascript:getRequestToken();"}},
        {"/updateLocalSyncDB?[]", "", {"updateSyncDB"}},
        {"/syncEND", success, {"page FtMyBookBtn"}},
        {"/backToMybook", success, {"page FtMyBookBtn"}},
        {"/callbackSync?breloscript", "", {}, {"javascript:breloscript();"}},
        {"/callbackSync?alert(1)"},
        {"/socketClose", success},
    };
    // With ANDROID as the device, the endpoints answer 204 without body or length, yet the same
    // calls must follow at the same times.
    for (const bool android : {false, true}) {
        SharedData::setDeviceOS(android ? "ANDROID" : "MAC");
        for (const auto &endpoint : cases) {
            SCOPED_TRACE(endpoint.target.toStdString());
            const Reply reply = get(endpoint.target);
            EXPECT_EQ(reply.status, android ? 204 : 200);
            EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
            EXPECT_EQ(reply.header("Cache-Control"), "no-store");
            EXPECT_EQ(reply.header("Content-Length"),
                      android ? "" : QByteArray::number(endpoint.body.size()));
            EXPECT_EQ(reply.body, android ? "" : endpoint.body);
            EXPECT_EQ(SharedData::getNextChangeViewPage(), "");

            // The steps end at 99, 199 and 200 ms, just before and at each deadline. For
            // /changeView the first finds nothing, the second the callback due at 100 ms and the
            // third the page due at 200 ms.
            clock.advance(99ms);
            EXPECT_EQ(takeCalls(), endpoint.atOnce);
            clock.advance(100ms);
            EXPECT_EQ(takeCalls(), endpoint.after100ms);
            clock.advance(1ms);
            EXPECT_EQ(takeCalls(), endpoint.after200ms);
        }
        // Files keep their body on both systems, since only endpoints switch to 204. A doubled
        // slash is not reduced, so "//syncEND" is no endpoint and is looked for in vain.
        EXPECT_EQ(get("/a.txt").body, "alpha");
        EXPECT_EQ(get("//syncEND").status, 404);
    }
}

TEST_F(Api, CallsToThePageKeepTheOrderOfTheirReplies)
{
    Client client = connect();
    // The clock stands still between these requests, so both scripts fall due at the same instant.
    // Only the order of the replies can decide which runs first.
    for (const char *target : {"/callbackSync?first", "/a.txt", "/callbackSync?second"})
        client.ask(request(target));
    clock.advance(100ms);
    EXPECT_EQ(host.calls, QStringList({"javascript:first();", "javascript:second();"}));
}

TEST_F(Api, SocketCloseEndsItsConnectionAfterTheReply)
{
    for (const char *headers : {"", "Connection: close\r\n"}) {
        Client client = connect();
        // /syncEND is sent along with /socketClose and would call the application if it were run.
        // The empty call list below shows that it is dropped, with or without a "Connection:
        // close" header.
        EXPECT_EQ(client.ask(request("/socketClose", headers) + request("/syncEND")).body, success);
        EXPECT_TRUE(client.closesWithoutMore());
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(Api, RecordsAreStoredBeforeTheApplicationIsCalled)
{
    // The rows show two ways of reading a query. For /testlog it is split at "&" before decoding,
    // so "%26" becomes part of the text, "+" stays a plus and an encoded "{" does not count as the
    // start of an object. For /setCognitoInfo the whole query is decoded as one value, so a bare
    // "&" inside it does no harm. An empty query is stored as null.
    const struct {
        QByteArray target;
        QVariant (*stored)();
        QString json;
    } cases[]{
        {R"(/downloadbook?{"contentID":"c%201"})", &SharedData::getQueryParams, R"({"contentID":"c 1"})"},
        {"/downloadbook?", &SharedData::getQueryParams, "null"},
        {R"(/testlog?a=1&{"n":1}&{"t":"%26+%E6%97%A5"}&_=2)", &SharedData::getTestLogObj, R"({"t":"&+日"})"},
        {"/testlog?%7B%7D", &SharedData::getTestLogObj, "null"},
        {R"(/setCognitoInfo?%7B"name":"a&b"})", &SharedData::getLoginData, R"({"name":"a&b"})"},
        {R"(/updateLocalSyncDB?[{"n":1}])", &SharedData::getUpdateSyncObj, R"([{"n":1}])"},
        {"/updateLocalSyncDB", &SharedData::getUpdateSyncObj, "null"},
    };
    for (const auto &record : cases) {
        QString seen;
        // The record is read from inside the application call, which proves that it was stored by
        // then; reading it after get() would not show the order.
        host.duringCall = [&] { seen = Text::asText(record.stored(), "null"); };
        get(record.target);
        EXPECT_EQ(seen, record.json);
    }

    // The previous callback refers to a variable of the finished loop, so it has to be replaced
    // before the next request.
    host.duringCall = [] {};
    get(R"(/showTestResults?{"testID":12})");
    // The number 12 is read back as text.
    EXPECT_EQ(SharedData::getTestID(), "12");
    EXPECT_EQ(SharedData::getEpubPageLocation(), host.readerLocation());
}

TEST_F(Api, AQueryOfTheWrongFormFailsBeforeAnythingIsDone)
{
    const LogCapture quiet;
    // A null value, an empty query and a broken percent escape each make their endpoint fail. Note
    // that /updateLocalSyncDB without any query is accepted in the test above.
    QByteArrayList targets{R"(/httplog?{"a":null})", "/setCognitoInfo?", "/updateLocalSyncDB?[%zz]"};
    // These two accept an empty query after "?", but not a target without "?". They also fail on
    // an unfinished object and on a lone "%".
    for (const QByteArray name : {"/downloadbook", "/testlog"})
        targets << name << name + "?{&{}" << name + R"(?{"a":"%"})";
    for (const QByteArray name : {"/setmyfavorite", "/httplog", "/changeView", "/showTestResults",
                                  "/quindoVersion", "/callUrlScheme", "/breloWeb"})
        targets << name << name + "?a=1";

    const QVariantMap before = SharedData::snapshot();
    for (const QByteArray &target : targets) {
        SCOPED_TRACE(target.toStdString());
        const Reply reply = get(target);
        EXPECT_EQ(reply.body, "<html><body><h1>500 Internal Server Error</h1></body></html>");
        EXPECT_EQ(reply.header("Cache-Control"), "no-store");
        // One second is well past the longest delay of 200 ms, so a delayed call made in spite of
        // the failure would show up beside the page call of the failure path.
        clock.advance(1s);
        EXPECT_EQ(takeCalls(), QStringList("page FtMyBookBtn"));
    }
    // Compared after all the targets, so no failed request may have changed a record, and the page
    // of the failure path must not stay scheduled.
    EXPECT_EQ(SharedData::snapshot(), before);
}

TEST_F(Api, ServesEndpointsAndFilesOnlyToItsOwnPagesThoseOfTheSitesAndProgramsOnTheDevice)
{
    const LogCapture quiet;
    const QByteArray port = QByteArray::number(listener.localPort());
    const QByteArray site = BreloData::sites().account.toUtf8(),
                     mark = "Content-Language: " + pageMark + "\r\n",
                     navigation = "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document\r\n",
                     picture = "Sec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n";
    const std::pair<QByteArray, bool> cases[]{
        {"", true},
        {"Origin: " + site + "\r\n", true},
        {"Origin: " + site + "/\r\nSec-Fetch-Site: cross-site\r\n", true},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: http://localhost:" + port +
             "\r\nReferer: http://elsewhere.example/\r\n",
         true},
        {"Host: localhost:" + port + "\r\nReferer: http://127.0.0.1:" + port + "/reader/\r\n", true},
        {"Origin: null\r\n" + mark, true},
        {"Referer: " + site + "/login.html?token=1\r\nSec-Fetch-Site: cross-site\r\n" + navigation, true},
        {"Host: localhost:" + port + "\r\nReferer: http://127.0.0.1:" + port +
             "/book/p.xhtml\r\nSec-Fetch-Site: same-origin\r\n" + picture,
         true},
        {"Sec-Fetch-Site: same-origin\r\n", true},
        {"Sec-Fetch-Site: none\r\n", true},
        {"Sec-Fetch-Site: cross-site\r\n" + mark, true},
        {"Origin: http://elsewhere.example\r\n", false},
        {"Origin: " + site + ".elsewhere.example\r\n", false},
        {"Host: localhost:" + port + "\r\nOrigin: http://127.0.0.1:1\r\n", false},
        {"Host: localhost:" + port + "\r\nOrigin: https://127.0.0.1:" + port + "\r\n", false},
        // This server's port is the one that the request came in on, whatever the Host names.
        {"Host: localhost\r\nOrigin: http://127.0.0.1\r\n", false},
        {"Host: localhost\r\nOrigin: http://127.0.0.1:" + port + "\r\n", true},
        {"Origin: http://[::1]:" + port + "\r\n", true},
        {"Origin: null\r\n", false},
        {"Origin: null\r\nContent-Language: " + pageMark.chopped(1) + "\r\n", false},
        {"Origin: file://\r\n" + mark, true},
        {"Origin: file://\r\n", false},
        {"Origin: http://elsewhere.example\r\n" + mark, false},
        {"Referer: http://elsewhere.example/page\r\nSec-Fetch-Site: cross-site\r\n", false},
        {"Sec-Fetch-Site: cross-site\r\n", false},
        {"Sec-Fetch-Site: same-site\r\n", false},
        // What a picture, frame or script of another site sends once its site redirects it here: the page
        // that shows it as Referer, and no Origin.
        {"Host: 127.0.0.1:" + port + "\r\nReferer: http://127.0.0.1:" + port +
             "/book/p.xhtml\r\nSec-Fetch-Site: cross-site\r\n" + picture,
         false},
        {"Host: 127.0.0.1:" + port + "\r\nReferer: http://127.0.0.1:" + port +
             "/book/p.xhtml\r\nSec-Fetch-Site: same-site\r\n" + navigation,
         false},
        {"Referer: " + site + "/\r\nSec-Fetch-Site: cross-site\r\n" + picture, false},
        {"Referer: " + site + "/\r\nSec-Fetch-Site: cross-site\r\n", false},
        {"Referer: " + site +
             "/\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\n"
             "Sec-Fetch-Dest: iframe\r\n",
         false},
        {"Referer: " + site +
             "/\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
             "Sec-Fetch-Dest: document\r\n",
         false},
    };
    addFile("book/p.xhtml", "<html/>");
    // With listings on, "/book/" has something to show, so a refusal that came after the lookup
    // would differ from the others.
    service.autoIndex = true;
    // Whatever a refused request asks for, the reply is the same: it tells nothing of what is there.
    const auto refusal = [](const Reply &reply) {
        // The Date header changes from one reply to the next and has to go before replies can be
        // compared as text.
        static const QRegularExpression date("Date: [^\r]*\r\n");
        return QString::fromLatin1(reply.head + reply.body).remove(date);
    };
    // The refusal for a file that does not exist is the pattern that every later refusal has to
    // match in head and body.
    const QString refused = refusal(get("/missing.txt", "Origin: http://elsewhere.example\r\n"));
    EXPECT_THAT(refused.toUtf8(), HasText("HTTP/1.1 403 Forbidden\r\n"));
    SharedData::setNextChangeViewPage("FtBadgeBtn"); // left by a reply that was lost
    for (const auto &[headers, served] : cases) {
        SCOPED_TRACE(headers.toStdString());
        const QVariantMap before = SharedData::snapshot();
        const Reply reply = get(R"(/setCognitoInfo?{"name":"someone"})", headers);
        EXPECT_EQ(reply.status, served ? 200 : 403);
        EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), served ? "*" : "");
        // A served request makes only the endpoint's own call; the page left over from before is
        // not called along with it.
        const QStringList called = served ? QStringList("updateSettingCognitoID") : QStringList();
        EXPECT_EQ(takeCalls(), called);
        if (!served) {
            // The snapshot includes the leftover page, so a refused request must neither store the
            // name nor use up that page.
            EXPECT_EQ(SharedData::snapshot(), before);
        }
        // Set again because the served endpoint may have used it up, and the file requests below
        // need it.
        SharedData::setNextChangeViewPage("FtBadgeBtn");

        // Files follow the same rule: a stored book page, framed or opened by another site, would run as a
        // page of this server, and a cover found at a port gives the port away.
        const Reply file = get("/a.txt", headers);
        EXPECT_EQ(file.status, served ? 200 : 403);
        // Unlike the endpoints, files do not carry this header even when they are served.
        EXPECT_EQ(file.header("Access-Control-Allow-Origin"), "");
        for (const QByteArray target : {"/a.txt", "/book/p.xhtml?x=1", "/book/", "/book", "/missing.txt"}) {
            const Reply reply = get(target, headers + "Range: bytes=0-1\r\n");
            // A served request may end in any status but 403, as the list includes a missing file.
            // A refused one must match the pattern exactly, so the Range header must not change it
            // either.
            EXPECT_EQ(served ? reply.status != 403 : refusal(reply) == refused, true) << target.data();
        }
        // A served file runs what a lost reply left; a refused one runs nothing.
        EXPECT_EQ(takeCalls().isEmpty(), !served);
        EXPECT_EQ(SharedData::getNextChangeViewPage(), served ? "" : "FtBadgeBtn");
        SharedData::setNextChangeViewPage("FtBadgeBtn");
    }
    // Clears the leftover page, which would otherwise stay scheduled in SharedData after this
    // test.
    SharedData::setNextChangeViewPage("");
    EXPECT_EQ(refusal(get("/syncEND", "Origin: http://elsewhere.example\r\n")), refused);
}

TEST_F(Api, BreloWebStoresOnlyWebAddresses)
{
    const LogCapture quiet;
    const auto stored = [] {
        return QStringList{SharedData::getBreloWebPage(), SharedData::getReturnPage(),
                           SharedData::getBreloWebTitle()};
    };
    get(R"(/breloWeb?{"urlStr":"http://a/","returnPage":"","headerTitle":"T"})");
    // Drops the call made by the valid address, so that the empty list expected below speaks for
    // the rejected ones alone.
    takeCalls();
    // Addresses that are not http or https still get 200, but they neither replace the stored
    // values nor open a page.
    for (const QByteArray address : {"file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", ""})
        EXPECT_EQ(get(R"(/breloWeb?{"urlStr":")" + address + R"("})").status, 200);
    EXPECT_EQ(stored(), QStringList({"http://a/", "", "T"}));
    EXPECT_EQ(host.calls, QStringList());

    get(R"(/breloWeb?{"urlStr":"https://b/"})");
    // A missing returnPage becomes "FtEbookReturn", whereas the empty one given in the first
    // request stayed empty. A missing title replaces the old "T" with an empty text.
    EXPECT_EQ(stored(), QStringList({"https://b/", "FtEbookReturn", ""}));
}

TEST_F(Api, HttplogEchoesItsPairsAsJsonInsideAJsonString)
{
    // The callback pair is left out of the echo only if it is a usable function name: "f1"
    // disappears, while "1f" starts with a digit and is echoed like any other pair. Numbers and
    // booleans come back as text.
    const std::pair<QByteArray, QString> cases[]{
        {R"({"a\"":"\\\"","callback":"f1","n":1.5,"t":true})", R"({"a\"":"\\\"","n":"1.5","t":"true"})"},
        {R"({"callback":"1f"})", R"({"callback":"1f"})"},
    };
    for (const auto &[query, echoed] : cases) {
        const Reply reply = get("/httplog?" + query);
        EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
        // The reply is a JSON string whose content is JSON text itself, so one round of parsing
        // gives the inner text and not an object.
        EXPECT_EQ(Text::parseJson(reply.body).value_or(QVariant()), QVariant(echoed));
    }

    // Control characters, as a page may send them, leave the inner text JSON; nothing else is escaped.
    const Reply reply = get(R"(/httplog?{"a":"x\ny\u0001\u001f\u007f\u2028\u00e9"})");
    const QString inner = Text::parseJson(reply.body).value_or(QVariant()).toString();
    const QString value = QString::fromUtf16(u"x\ny\x01\x1f\x7f\u2028\u00e9");
    EXPECT_EQ(inner, R"({"a":"x\u000Ay\u0001\u001F)" + value.sliced(5) + "\"}");
    EXPECT_EQ(Text::parseJson(inner), QVariant(QVariantMap({{"a", value}})));
}

TEST_F(Api, AFavouriteIsStoredOncePerBook)
{
    const LogCapture log;
    get(R"(/setmyfavorite?{"contentID":"c'1","rootPath":"r","sceneXml":"","itemXml":"i","ChapID":"7","bookID":5})");
    get(R"(/setmyfavorite?{"contentID":"c'1","rootPath":"other","sceneXml":"s","itemXml":"i"})");
    // This favourite lacks required fields: the insert fails and is logged, but the reply reports
    // success all the same.
    EXPECT_EQ(get(R"(/setmyfavorite?{"contentID":"c2"})").body, success);
    EXPECT_THAT(log.text(), HasText("Sql failed:"));

    const Rows rows = db.query("SELECT * FROM favorite");
    // Three requests leave one row: the second repeats the contentID of the first and the third
    // failed. The apostrophe in "c'1" must not break the statement.
    ASSERT_EQ(rows.size(), 1);
    // The rootPath "r" shows that the first favourite is kept and not overwritten. ChapID, sent as
    // text, comes back as a number, and bookID, sent as a number, as text. TitleName, activityType
    // and SeriesId were not sent and hold their defaults.
    const Row expected{{"rootPath", "r"}, {"sceneXml", ""},           {"ChapID", 7},
                       {"bookID", "5"},   {"TitleName", "undefined"}, {"activityType", "breloEpub"},
                       {"SeriesId", ""}};
    for (const QString &name : expected.keys())
        EXPECT_EQ(rows[0][name], expected[name]) << qPrintable(name);
}

} // namespace
