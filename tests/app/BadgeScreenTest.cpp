/*
 * Drives the badge page through the app against a served web host and a database, and checks what
 * a visit decides, bakes, shows and sends. Selecting the page judges the current course by its
 * test results; if the course is passed and the user's identity is complete, a BakingRun fetches
 * the badge class, then the issuer, and writes the baked PNG and the row. Runs are asynchronous,
 * so rows and replies are prepared before the visit, and the test then waits until the screen
 * holds no run. The last tests cover the hand-over of the token to the set-up page and BadgePng by
 * itself.
 */
#include "app/CourseFixture.h"

#include "components/parva/badges/BadgePng.h"
#include "components/parva/badges/BakingRun.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "platform/TextCodecs.h"
#include "support/LogCapture.h"

#include <QProcess>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString setupPage = "http://account.test/badgeInfoSetup.html";

class BadgeScreen : public CourseFixture
{
protected:
    brelo_badgeInfo &screen() const { return screens().badgeInfo(); }
    // A run is a child object of the screen for as long as it lives, so zero means that none is
    // left, whether it succeeded, failed or was ended.
    qsizetype runs() const { return screen().findChildren<BakingRun *>().size(); }
    QByteArray bakedFile(const QString &contentID = "sky") const
    {
        return Files::read(*storage.bakedBadge(contentID)).value_or("");
    }

    // The class names the addresses of its issuer and criteria, which is why both are served while
    // it is put together. With `stallAt` the issuer's reply stops part of the way until the test
    // resumes it; the default of -1 sends it whole.
    void serveBadgeHost(const QString &contentID = "sky", qsizetype stallAt = -1)
    {
        const QByteArray issuer = R"({"name":"星の学校","url":"http://school.test"})";
        const QVariantMap badgeClass{
            {"issuer", web.serve("/issuer", {.body = issuer, .stallAt = stallAt})},
            {"criteria", web.serve("/criteria", QByteArray("Pass <b>both</b> tests of the course.\n"))}};
        web.serve("/id:ann/" + contentID + "-Class.json", Text::asText(badgeClass).toUtf8());
    }

    void addPassedCourse(const QString &contentID = "sky", const Row &columns = {})
    {
        addBadge(contentID, columns);
        addTest("test1", "111");
        addTest("test2", "101");
    }

    // This also returns at once if the visit started no run, so callers have to check the outcome
    // as well.
    void visitAndWaitForTheRun()
    {
        select("FtBadgeInfo");
        ASSERT_TRUE(waitFor([this] { return runs() == 0; }));
    }

    /// Leaves a run waiting for its last reply.
    void startStalledRun()
    {
        logIn();
        addPassedCourse();
        serveBadgeHost("sky", 1);
        select("FtBadgeInfo");
        // The issuer's address comes out of the badge class, so this request shows that the class
        // has been read and only the issuer is outstanding.
        ASSERT_TRUE(waitFor([this] { return web.requests().contains("/issuer"); }));
    }

    static void deleteRows()
    {
        for (const char *table : {"badge", "badgeTest", "testLog"})
            db().remove(table, {{"contentID", "sky"}});
    }

    // Needs the pngcheck program. If it cannot be started, QProcess::execute() returns -2, so the
    // check fails instead of being passed over.
    bool passesPngcheck(const QByteArray &png) const
    {
        const QString file = folder.filePath("checked.png");
        return Files::write(file, png) && QProcess::execute("pngcheck", {"-q", file}) == 0;
    }
};

// The screen gives its picture as a data URL; the Base64 text is what follows the first comma.
QImage shownPicture(const QUrl &url)
{
    return QImage::fromData(QByteArray::fromBase64(url.toString().section(',', 1).toLatin1()));
}

} // namespace

// Tests are judged one by one: with "1" and "10" two of three answers are right, a share that is
// enough within one test such as "101", yet the badge fails because the second test has only half.
// The stored result must not decide, and a badge found passed or baked keeps its status even with
// "00".
TEST_F(BadgeScreen, DecidesTheBadgeOnFreshResults)
{
    const struct {
        QString found, results, storedResult, status;
    } cases[] = {
        {"na", "11", "NA", "passed"},         {"failed", "11", "failed", "passed"},
        {"other", "11", "NA", "passed"},      {"na", "10", "passed", "failed"},
        {"failed", "--", "NA", "failed"},     {"na", "", "NA", "failed"},
        {"passed", "00", "failed", "passed"}, {"baked", "00", "failed", "baked"},
    };
    for (int number = 0; const auto &visit : cases) {
        const QString book = QString::number(++number);
        SCOPED_TRACE(number);
        addBadge(book, {{"status", visit.found}, {"downloadDate", "before"}});
        addTest("first", "1");
        addTest("second", visit.results);
        db().update("badgeTest", {{"result", visit.storedResult}}, {{"contentID", book}});

        select("FtBadgeInfo");

        const bool earned = visit.status != "failed";
        EXPECT_EQ(badge(book)["status"], visit.status);
        // The date survives only if the badge was earned before this visit; a new pass and a
        // failure both replace it.
        EXPECT_EQ(badge(book)["downloadDate"] == "before", visit.found == "passed" || visit.found == "baked");
        EXPECT_EQ(screen().badgeFailedText.visible(), !earned);
        EXPECT_EQ(shownPicture(screen().badgeTarget()) == earnedPicture(), earned);
        EXPECT_EQ(screen().sendButtonVisible(), visit.status == "baked");
        EXPECT_EQ(screen().passed(), visit.status == "baked");
    }
}

TEST_F(BadgeScreen, SaysSoWhenThereIsNothingToEarn)
{
    logIn();
    openWindow();
    addBadge();
    select("FtBadgeInfo");
    EXPECT_THAT(window->textOf("noBadgeText"), HasText("no tests"));
    EXPECT_EQ(badge()["status"], "na");

    // The reverse case: a course with a test but no badge row. Its right answer must not be
    // judged, so the stored result stays "NA".
    SharedData::setContentID("plain");
    addTest("test1", "1");
    select("FtBadgeInfo");
    EXPECT_THAT(window->textOf("noBadgeText"), HasText("no badge"));
    EXPECT_THAT(column(db().query("SELECT * FROM badgeTest"), "result"), ElementsAre("NA"));
    EXPECT_FALSE(window->shows("badgeInfo_sendBtn"));
    EXPECT_EQ(runs(), 0);
}

TEST_F(BadgeScreen, SharesItsWidthAmongTilesThatNeverClipTheirRings)
{
    addBadge();
    addTest("test1", "11-");
    addTest("test2", "100");
    addTest("a test without questions", "");
    for (const auto &[device, tileWidth] : {std::pair(Device{"windows", {1280, 800}}, 253),
                                            {Device{"ios", {768, 1024}, 132}, 245},
                                            {phone, 240}}) {
        launch(device);
        openWindow();
        SharedData::setContentID("sky");
        select("FtBadgeInfo");
        settle();
        window->screenshot(QString("badge-failed-%1").arg(device.size.width()));
        EXPECT_THAT(window->findAll("brelo_testResultChart"),
                    testing::Each(testing::Property(&QQuickItem::width, tileWidth)));
        // "11-" has two of three right, 67 %, since the "-" counts as a question but not as a
        // right answer; "100" gives 33 %. The test without questions has a tile but no score,
        // hence only two texts.
        EXPECT_THAT(textsOf("scoreLB"), ElementsAre("67 % ", "33 % "));
        // A row that scrolls says so where it cuts a tile, beside the rings and within the window.
        const bool scrolls = device.size == phone.size;
        // A hint counts only if it has an area and lies wholly in the window. mid(9) cuts off
        // "moreTiles", which leaves "Before", "After", both joined, or nothing.
        const auto hints = [&] {
            QString shown;
            for (const QString name : {"moreTilesBefore", "moreTilesAfter"}) {
                const QRectF hint = window->box(name + "/picture");
                if (!hint.isEmpty() && QRectF(QPointF(), device.size).contains(hint))
                    shown += name.mid(9);
            }
            return shown;
        };
        EXPECT_EQ(hints(), QString(scrolls ? "After" : ""));
        QQuickItem *row = window->find("record_badgeInfo");
        // The end of a list is its content width less the visible width. There the cut tile is on
        // the other side, so the hint must change from "After" to "Before".
        for (QQuickItem *scroller : row->childItems()) {
            if (scroller->inherits("QQuickFlickable"))
                scroller->setProperty("contentX", scroller->property("contentWidth").toReal() - row->width());
        }
        window->frame();
        EXPECT_EQ(hints(), QString(scrolls ? "Before" : ""));
        window->click("testDetail1Btn");
        EXPECT_EQ(SharedData::getTestID(), "a test without questions");
    }
}

TEST_F(BadgeScreen, BakesAnEarnedBadge)
{
    const QString email = "アン😀é@example.org";
    logIn();
    db().update("setting", {{"loginEmail", email}}, {{"seqNum", 1}});
    addPassedCourse();
    serveBadgeHost();

    select("FtBadgeInfo");
    // A second visit during the run must not start another one.
    select("FtBadgeInfo");
    EXPECT_EQ(runs(), 1);
    // The page turns to another book before the run ends; the run must still write to the row and
    // file of the course it began with.
    addBadge("another book");
    visitAndWaitForTheRun();

    const Row row = badge();
    EXPECT_EQ(row["status"], "baked");
    EXPECT_EQ(row["issuerName"], "星の学校");
    EXPECT_EQ(row["issuerUrl"], "http://school.test");
    EXPECT_EQ(row["criteriaPath"], web.address("/criteria"));
    EXPECT_THAT(row["downloadDate"].toString().toStdString(),
                testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}Z"));
    const QVariantMap assertion{
        {"uid", "id:ann"},
        {"recipient", QVariantMap{{"type", "email"}, {"hashed", false}, {"identity", email}}},
        {"issuedOn", row["downloadDate"]},
        {"badge", web.address("/id:ann/sky-Class.json")},
        {"verify", QVariantMap{{"type", "hosted"}, {"url", web.address("/id:ann/sky-Assertion.json")}}}};
    // The row holds the assertion wrapped in an "openbadges" object and URI-encoded, while the PNG
    // carries the bare assertion with that name as its keyword.
    EXPECT_EQ(Text::parseJson(*Text::decodeURIComponent(row["badgeInfo"].toString())),
              QVariant(QVariantMap{{"openbadges", assertion}}));

    EXPECT_TRUE(passesPngcheck(bakedFile()));
    const QImage baked = QImage::fromData(bakedFile());
    EXPECT_EQ(baked, earnedPicture());
    EXPECT_EQ(Text::parseJson(baked.text("openbadges")), QVariant(assertion));
    EXPECT_TRUE(request("/badgePNG?sky").endsWith(bakedFile()));
}

TEST_F(BadgeScreen, WaitsForTheWholeIdentityAndBakesAtALaterVisit)
{
    addPassedCourse();
    serveBadgeHost();
    for (const char *missing : {"cognitoID", "loginToken", "loginEmail"}) {
        // Logging in anew puts back the field that the round before had emptied, so exactly one is
        // missing each time.
        logIn();
        db().update("setting", {{missing, {}}}, {{"seqNum", 1}});
        select("FtBadgeInfo");
        EXPECT_EQ(runs(), 0) << missing;
        EXPECT_EQ(badge()["status"], "passed");
    }
    logIn();
    visitAndWaitForTheRun();
    EXPECT_EQ(badge()["status"], "baked");
}

TEST_F(BadgeScreen, StaysPassedWhenARunFailsAndTriesAgain)
{
    // With this contentID the baked file takes the place of the earned picture.
    const QString book = "badge";
    const QString picture = *storage.bakedBadge(book);
    const auto serveClass = [&](const QByteArray &body, int status = 200) {
        web.serve("/id:ann/badge-Class.json", {.body = body, .status = status});
    };
    // Each case breaks one thing a run needs and names the reason its log must give. A `file:`
    // address for the issuer counts as not fetched, as does a reply that is cut off; `null` is
    // valid JSON but not an object.
    const std::pair<const char *, std::function<void()>> failures[] = {
        {"picture cannot be read", [&] { QFile::remove(picture); }},
        {"picture cannot be decoded", [&] { Files::write(picture, "no picture"); }},
        {"class cannot be fetched", [&] { serveClass("{}", 404); }},
        {"class is not a JSON object", [&] { serveClass("<html>"); }},
        {"issuer cannot be fetched", [&] { serveClass(R"({"issuer":"file:///etc/hostname"})"); }},
        {"issuer cannot be fetched", [&] { web.serve("/issuer", {.body = "{}", .cutOffAt = 1}); }},
        {"issuer is not a JSON object", [&] { web.serve("/issuer", QByteArray("null")); }},
    };
    logIn();
    addPassedCourse(book);
    for (const auto &[reason, spoil] : failures) {
        // Picture and host are restored first, since the damage of the case before would otherwise
        // still be in place; spoil() therefore has to follow both and precede the visit.
        earnedPicture().save(picture);
        serveBadgeHost(book);
        spoil();
        const LogCapture log;
        visitAndWaitForTheRun();
        EXPECT_EQ(badge(book)["status"], "passed") << reason;
        EXPECT_THAT(log.text(), HasText(reason));
        EXPECT_FALSE(log.text().contains("id:ann") || log.text().contains("ann@"));
    }

    serveBadgeHost(book);
    visitAndWaitForTheRun();
    EXPECT_EQ(badge(book)["status"], "baked");
    EXPECT_EQ(QImage(picture), earnedPicture());
    EXPECT_EQ(BadgePng::getMetaData(bakedFile(book)).size(), 1);
}

TEST_F(BadgeScreen, RecordsNoIssueWithoutItsFileOrAfterATimeOut)
{
    startStalledRun();
    clock.advance(15s);
    ASSERT_TRUE(waitFor([this] { return runs() == 0; }));
    EXPECT_EQ(badge()["status"], "passed");

    serveBadgeHost();
    QFile::remove(*storage.bakedBadge("sky"));
    // A directory at the file's path makes the write fail. A file there has to go first, because
    // mkpath() cannot replace it.
    QDir().mkpath(*storage.bakedBadge("sky"));
    visitAndWaitForTheRun();
    EXPECT_EQ(badge()["status"], "passed");
}

TEST_F(BadgeScreen, EndsARunAtALogOut)
{
    startStalledRun();
    app->reinitializeAll();
    // There is no waiting here: the run must be gone by the time reinitializeAll() returns.
    EXPECT_EQ(runs(), 0);
}

TEST_F(BadgeScreen, WritesNothingForABookThatWasDeletedMeanwhile)
{
    startStalledRun();
    deleteRows();
    // The new rows have the contentID of the deleted ones, so a run that looked for nothing else
    // would take them for its own; createDate is what differs.
    addPassedCourse("sky", {{"status", "passed"}, {"createDate", "downloaded again"}});
    web.resume();
    ASSERT_TRUE(waitFor([this] { return runs() == 0; }));
    EXPECT_EQ(badge()["status"], "passed");

    QFile::remove(*storage.bakedBadge("sky"));
    select("FtBadgeInfo");
    deleteRows();
    ASSERT_TRUE(waitFor([this] { return runs() == 0; }));
    EXPECT_EQ(bakedFile(), "");
}

TEST_F(BadgeScreen, ShowsTheDetailsOfABakedBadge)
{
    logIn();
    serveBadgeHost();
    addPassedCourse("sky", {{"status", "baked"},
                            {"issuerName", "Night School"},
                            {"downloadDate", "2015-01-26T00:28:17.068Z"},
                            {"criteriaPath", web.address("/criteria")}});
    for (const Device &device : {phone, Device{"mac", {768, 1024}}, Device{"windows", {1280, 800}}}) {
        launch(device);
        openWindow();
        SharedData::setContentID("sky");
        select("FtBadgeInfo");
        EXPECT_EQ(window->textOf("badgeDetailInfo"), "Loading ...");
        // The criteria appear as plain text: the tags stay visible, and the line break at the end
        // is dropped.
        EXPECT_TRUE(waitFor(
            [this] { return window->textOf("badgeDetailInfo") == "Pass <b>both</b> tests of the course."; }));
        settle();
        window->screenshot("badge-baked-" + device.os);
    }
    EXPECT_EQ(window->textOf("learnerID"), "ann@example.org");
    EXPECT_EQ(window->textOf("issueOrg"), "Night School");
    EXPECT_EQ(window->textOf("issueDate"), "Monday, Jan. 26, 2015, 12:28 AM");

    db().update("badge", {{"criteriaPath", "file:///etc/hostname"}}, {{"contentID", "sky"}});
    select("FtBadgeInfo");
    EXPECT_TRUE(
        waitFor([this] { return window->textOf("badgeDetailInfo").contains("could not be loaded"); }));
}

TEST_F(BadgeScreen, SendsTheTokenOnlyToTheSetUpPage)
{
    logIn();
    // The quote and the backslash must arrive escaped in the script, or they would end its string
    // early or change it.
    db().update("setting", {{"loginEmail", R"(a"\@example.org)"}}, {{"seqNum", 1}});
    addPassedCourse("sky", {{"status", "baked"}, {"downloadDate", "2015-01-26T00:28:17.068Z"}});
    // Two loads follow the button: a blank page, completed here, and then the set-up page, which
    // is left open so that each case can decide how it ends.
    const auto send = [this] {
        select("FtBadgeInfo");
        screen().badgeInfo_sendBtn.press();
        emit online().complete(); // the blank page
        EXPECT_EQ(online().address, setupPage);
        EXPECT_TRUE(app->rootMsgCompoDlg().isPopUp());
    };
    const auto arriveAt = [this](const QString &address) {
        online().address = address;
        emit online().complete();
    };

    // Each address differs from setupPage in one part only: the port, the path or the scheme.
    for (const char *redirected :
         {"http://account.test:81/badgeInfoSetup.html", "http://account.test/other.html",
          "https://account.test/badgeInfoSetup.html"}) {
        send();
        arriveAt(redirected);
    }
    const std::function<void()> waysOut[] = {
        [this] { app->rootMsgCompoDlg().alertTextButtonId.press(); },
        [this] { screens().closeHeader().HdClose_closeBtn.press(); },
        [this] { select("FtLibraryBtn"); }, // its load takes the place of the set-up page's
    };
    for (const auto &leave : waysOut) {
        send();
        leave();
        arriveAt(setupPage);
    }
    EXPECT_THAT(online().scripts, IsEmpty());

    send();
    // The second arrival must not send the token again, so one script is expected for two
    // completed loads.
    arriveAt(setupPage);
    arriveAt(setupPage);
    EXPECT_THAT(
        online().scripts,
        ElementsAre(HasText(
            R"(setBadgeInfo("sky","id:ann","a\"\\@example.org","2015-01-26T00:28:17.068Z","secret token"))")));
    EXPECT_EQ(SharedData::getReturnPage(), "FtBadgeBtn");

    select("FtBadgeInfo");
    screen().badgeInfo_closeBtn.press();
    EXPECT_THAT(shown(), ElementsAre("brelo_badgeUrl"));
}

TEST_F(BadgeScreen, WritesEveryKindOfPictureAndReadsItsTextsBack)
{
    // A PNG keyword has 1 to 79 bytes, so the entries with an empty and an 80-letter one must be
    // dropped, while 79 letters with an empty text are kept. The chunk names in the first text
    // would mislead a reader that searched for them instead of following the chunk lengths.
    const QString longest(79, 'k');
    const BadgePng::MetaData kept{{"z", "café IDAT tEXt"}, {longest, ""}};
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_Indexed8, QImage::Format_Mono,
                                        QImage::Format_ARGB32_Premultiplied}) {
        // A width of 33 leaves padding in Qt's four-byte aligned rows: RGB888 uses 99 of 100
        // bytes, Indexed8 33 of 36, and Mono 33 of 64 bits. None of it may get into the file.
        const QImage picture = earnedPicture().copy(20, 30, 33, 7).convertToFormat(format);
        const QByteArray png =
            BadgePng::encode(picture, kept + BadgePng::MetaData{{"", "a"}, {longest + 'k', "b"}});
        EXPECT_TRUE(passesPngcheck(png));
        EXPECT_EQ(QImage::fromData(png), picture.convertToFormat(QImage::Format_ARGB32)) << format;
        EXPECT_EQ(BadgePng::getMetaData(png), kept);
        // Signature and header take 33 bytes, and the first text ends before byte 100, but the
        // second is cut within its 79-letter keyword. Whole entries are returned and the cut one
        // is left out.
        EXPECT_EQ(BadgePng::getMetaData(png.first(100)), kept.first(1));
    }
}
