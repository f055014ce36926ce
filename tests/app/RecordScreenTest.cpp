#include "app/CourseFixture.h"

#include "components/parva/records/GraphicsHelper.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const QString readerPage = "/mainreader/simpleviewer.html?epub=../epub_content/sky#page4";

class RecordScreen : public CourseFixture
{
protected:
    static Row outcome(const QString &testID)
    {
        return db()
            .query("SELECT result, score FROM badgeTest WHERE testID = :id", {{"id", testID}})
            .value(0);
    }

    /// The text of the result screen's notice while it is open.
    QString notice() const
    {
        const NoticePopup &popup = screens().record().record_notice;
        return app->popups().top() == &popup ? popup.alertText.text() : QString();
    }

    void dismissNotice()
    {
        screens().record().record_notice.alertTextButtonId.press();
        clock.advance(0ms);
    }

    void openReader()
    {
        SharedData::setEpubPageLocation(readerPage);
        select("FtEbookBtn");
    }

    /// The colour of the ring's band at an angle, clockwise from the top.
    QString bandColor(const QImage &frame, double angle) const
    {
        const QQuickItem *ring = window->find("scoreRing");
        const QPointF centre = ring->mapToScene(ring->boundingRect().center());
        const QLineF spoke = QLineF::fromPolar(ring->height() * 0.45 - 15, 90 - angle).translated(centre);
        return frame.pixelColor(spoke.p2().toPoint()).name();
    }
};

} // namespace

TEST_F(RecordScreen, ComparesReportedAnswersWithTheCorrectOnes)
{
    const struct {
        QString correct, json;
        QVariant answer, result;
    } cases[] = {
        {"b", R"("b")", "b", "1"},
        {"b", R"("B")", "B", "0"},
        {"2", "2", "2", "1"},
        {"02", "2", "2", "1"},
        {"02", R"("2")", "2", "0"},
        {"2.50", "2.5", "2.5", "1"},
        {"b", "2", "2", "0"},
        {"0", R"("0")", "0", "1"},
        {"春", R"("%E6%98%A5")", "春", "1"},
        {"a,c", R"(["a","c"])", "a,c", "1"},
        {"0", "0", {}, {}},
        {"b", R"("")", {}, {}},
        {"b", "false", {}, {}},
        {"b", "null", {}, {}},
    };
    addBadge();
    addTest("t", QString(std::size(cases), '-'));
    QStringList answers{R"({"id":1,"ans":"replaced"})", R"({"id":"unknown","ans":"b"})"};
    for (int number = 0; const auto &given : cases) {
        db().update("testLog", {{"correct", given.correct}}, {{"Q2Num", ++number}});
        answers << QString(R"({"id":%1,"ans":)").arg(number) + given.json + '}';
    }
    const QString report = R"(/testlog?{"testID":"t","answer":[)" + answers.join(',') + "]}";

    request(report);
    request(report);
    SharedData::setContentID("another book");
    request(report);

    EXPECT_EQ(SharedData::getTestID(), "t");
    Rows rows = db().getTestLog("sky", "t");
    for (const auto &expected : cases) {
        SCOPED_TRACE((expected.correct + " answered " + expected.json).toStdString());
        const Row row = rows.takeFirst();
        EXPECT_EQ(row["answer"], expected.answer);
        EXPECT_EQ(row["result"], expected.result);
        EXPECT_EQ(row["tryNum"].toInt(), expected.result.isValid() ? 2 : 0);
    }
}

TEST_F(RecordScreen, AReportCutShortAtAnyAnswerKeepsNoneOfIt)
{
    addBadge();
    addTest("t", QString(99, '-'));
    QStringList answers;
    for (int number = 1; number <= 99; ++number)
        answers << QString(R"({"id":%1,"ans":"b"})").arg(number);
    const QString report = R"(/testlog?{"testID":"t","answer":[)" + answers.join(',') + "]}";
    const auto attempts = [] {
        return column(db().query("SELECT DISTINCT ifnull(tryNum, 0) AS try FROM testLog ORDER BY try"),
                      "try");
    };

    for (const int cut : {1, 50, 99}) {
        failWritesFrom(cut, {"testLog"});
        {
            const LogCapture failures;
            request(report);
        }
        stopFailingWrites();
        EXPECT_THAT(attempts(), ElementsAre("0")) << "cut at answer " << cut;
        request(R"(/showTestResults?{"testID":"t"})");
        EXPECT_THAT(notice().toStdString(), HasSubstr("answers could not be saved"))
            << "cut at answer " << cut;
        EXPECT_EQ(screens().record().score.scoreLB.text(), "0 % ");
        dismissNotice();
    }
    request(report);
    EXPECT_THAT(attempts(), ElementsAre("1"));
    EXPECT_EQ(db().count("testLog", {{"result", "1"}}), 99);
    request(R"(/showTestResults?{"testID":"t"})");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(screens().record().score.scoreLB.text(), "100 % ");
}

TEST_F(RecordScreen, SaysWhenItsResultOrAClearingCannotBeSaved)
{
    addBadge();
    addTest("t", "1");
    openWindow();
    const LogCapture failures;

    failWritesFrom(1, {"badgeTest"});
    showResult("t");
    EXPECT_EQ(notice(), "This result could not be saved. The device may be out of space.");
    window->screenshot("record-not-saved");
    dismissNotice();
    EXPECT_EQ(outcome("t")["result"], "NA");

    failWritesFrom(1, {"testLog"});
    window->click("record_clearBtn");
    window->click("yesBtn");
    EXPECT_EQ(notice(), "The answers could not be cleared. The device may be out of space.");
    EXPECT_THAT(column(db().getTestLog("sky", "t"), "result"), ElementsAre("1"));

    stopFailingWrites();
    dismissNotice();
    showResult("t");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(outcome("t")["result"], "passed");
}

TEST_F(RecordScreen, ScoresAndRecordsATest)
{
    const struct {
        QString results;
        QVariant passScore;
        int score;
        QString result, passText;
    } cases[] = {
        {"111111100-", 70, 70, "passed", "Pass : 70%"},
        {"111111100-", 70.5, 70, "failed", "Pass : 70.5%"},
        {"10000000", 13, 13, "passed", "Pass : 13%"},
        {QString(23, '1') + QString(17, '0'), 58, 57, "failed", "Pass : 58%"},
        {"---", 1, 0, "failed", "Pass : 1%"},
        {"---", {}, 0, "passed", "Pass : 0%"},
        {"11", 100, 100, "passed", "Pass : 100%"},
    };
    addBadge();
    const ScoreDisplay &display = screens().record().score;
    for (int number = 0; const auto &test : cases) {
        const QString testID = QString::number(++number);
        SCOPED_TRACE(number);
        addTest(testID, test.results, test.passScore);
        showResult(testID);
        EXPECT_EQ(outcome(testID), (Row{{"result", test.result}, {"score", test.score}}));
        EXPECT_EQ(display.scoreLB.text(), QString::number(test.score) + " % ");
        EXPECT_EQ(display.scoreLB5.text(), test.passText);
        EXPECT_EQ(display.passImage.visible(), test.result == "passed");
        EXPECT_EQ(display.failImage.visible(), test.result == "failed");
    }
}

TEST_F(RecordScreen, ShowsTheQuestionsAndTheRingAtEverySize)
{
    addBadge();
    addTest("test1", "10-1111110", 70);
    for (const Device &device : {phone, Device{"android", {667, 375}, 163}, Device{"mac", {768, 1024}},
                                 Device{"windows", {1280, 800}}}) {
        launch(device);
        openWindow();
        SharedData::setContentID("sky");
        showResult("test1");
        settle();
        window->screenshot("record-" + device.os);
        const QImage frame = window->frame();
        QStringList colors;
        for (const double angle : {3, 249, 255, 321, 327, 357})
            colors << bandColor(frame, angle);
        EXPECT_THAT(colors, ElementsAre("#2ca6e0", "#2ca6e0", "#f5ac03", "#f5ac03", "#999999", "#999999"));
    }

    EXPECT_FALSE(screens().footer().visible());
    EXPECT_EQ(window->textOf("record_headerTxt"), "テスト結果 : test1");
    EXPECT_EQ(window->textOf("scoreLB2"), " Right :\u3000"
                                          "7");
    EXPECT_EQ(window->textOf("scoreLB4"), " Wrong : 2");
    EXPECT_EQ(textsOf("labelDisplay").filter("Question").first(), "【 Question 0 】");
    EXPECT_THAT(textsOf("messageDisplay").first(3),
                ElementsAre("正解：b , 解答：b", "正解：b , 解答：c", "正解：b , 解答："));
    QStringList icons;
    for (const QQuickItem *icon : window->findAll("iconDisplay").first(3))
        icons << icon->property("source").toUrl().fileName();
    EXPECT_THAT(icons,
                ElementsAre("correctClass_160.png", "incorrectClass_160.png", "notattendClass_160.png"));

    const QList<QQuickItem *> rows = window->findAll("recTestResultListIconItemRen");
    window->clickAt(rows[1]->mapToScene({5, 20}));
    EXPECT_EQ(rows[0]->property("color"), QColor(0xE6F1D4));
    EXPECT_EQ(rows[1]->property("color"), QColor(0xF6B857));
}

// On a phone the buttons leave the title too little room to stand in the middle of the bar.
TEST_F(RecordScreen, CentresItsTitleBetweenTheHeaderButtonsAndElidesALongOne)
{
    addBadge();
    launch(phone);
    openWindow();
    SharedData::setContentID("sky");
    for (const QString testID : {"test1", "a test with a name too long for a phone"}) {
        SCOPED_TRACE(testID.toStdString());
        addTest(testID, "10-1111110", 70);
        showResult(testID);
        settle();
        window->screenshot("record-title-" + QString::number(testID.size()));
        const auto box = [&](const QString &name) {
            const QQuickItem *item = window->find(name);
            return item->mapRectToScene(item->boundingRect());
        };
        const QRectF title = box("record_headerTxt");
        const double left = box("record_uploadBtn").right(), right = box("record_closeBtn").left();
        EXPECT_GE(title.left(), left);
        EXPECT_LE(title.right(), right);
        EXPECT_NEAR(title.center().x(), (left + right) / 2, 1);
        EXPECT_EQ(window->find("record_headerTxt")->property("truncated").toBool(), testID != "test1");
    }
}

TEST_F(RecordScreen, ShowsNoResultsForATestWithoutRows)
{
    addBadge();
    addTest("test1", "11");
    addTest("empty", "");
    openWindow();
    showResult("test1");
    showResult("empty");

    EXPECT_EQ(window->textOf("record_headerTxt"), "テスト結果 : empty");
    EXPECT_THAT(textsOf("messageDisplay"), testing::IsEmpty());
    for (const char *part : {"scoreLB", "scoreLB2", "passImage", "scoreRing"})
        EXPECT_FALSE(window->shows(part)) << part;
    EXPECT_EQ(outcome("empty")["result"], "NA");
}

TEST_F(RecordScreen, ClearsOnlyTheTestShownAndOnlyOnYes)
{
    addBadge("sky", {{"status", "passed"}});
    addTest("test1", "11");
    addTest("test2", "11");
    openWindow();
    showResult("test1");
    SharedData::setTestID("test2");

    window->click("record_clearBtn");
    EXPECT_EQ(window->textOf("record_alertText"), "テスト結果のデータをクリアします。よろしいですか？");
    window->click("cancelBtn");
    EXPECT_THAT(column(db().getTestLog("sky", "test1"), "result"), ElementsAre("1", "1"));

    window->click("record_clearBtn");
    window->click("yesBtn");
    EXPECT_THAT(column(db().getTestLog("sky", "test1"), "answer"), ElementsAre("", ""));
    EXPECT_THAT(column(db().getTestLog("sky", "test2"), "result"), ElementsAre("1", "1"));
    EXPECT_EQ(outcome("test1"), (Row{{"result", "failed"}, {"score", 0}}));
    EXPECT_EQ(window->textOf("scoreLB"), "0 % ");
    EXPECT_FALSE(screens().footer().visible());
    EXPECT_EQ(badge()["status"], "passed");
}

TEST_F(RecordScreen, ClosesToWhereItWasOpenedFrom)
{
    addBadge();
    addTest("test1", "10");
    openWindow();
    openReader();

    select("FtBadgeInfo");
    window->click("testDetail1Btn");
    EXPECT_EQ(window->textOf("record_headerTxt"), "テスト結果 : test1");
    window->click("record_closeBtn");
    EXPECT_THAT(shown(), ElementsAre("brelo_badgeInfo"));
    window->click("badgeInfo_closeBtn");
    EXPECT_EQ(SharedData::getPageTYPE(), "offlineSwv");

    offline().loads.clear();
    request(R"(/showTestResults?{"testID":"test1"})");
    window->click("record_closeBtn");
    EXPECT_EQ(SharedData::getPageTYPE(), "offlineSwv");
    EXPECT_THAT(offline().loads, ElementsAre(app->loopbackAddress(readerPage)));

    // A page can bring the reader back over a tile's result, which is then never closed.
    select("FtBadgeInfo");
    window->click("testDetail1Btn");
    select("FtEbookBtnFileIOReturn");
    request(R"(/showTestResults?{"testID":"test1"})");
    window->click("record_closeBtn");
    EXPECT_EQ(SharedData::getPageTYPE(), "offlineSwv");
}

TEST_F(RecordScreen, SwitchesToTheOperationLog)
{
    openWindow();
    select("FtRecordBtn");
    screens().record().setRecordOperationLogArray({QVariantMap{{"dateStr", "noon"},
                                                               {"operationStr1", "a"},
                                                               {"operationStr2", "b"},
                                                               {"operationStr3", "c"},
                                                               {"operationStr4", "d"}}});
    screens().record().record_operationLogBtn_clickHandler();
    EXPECT_THAT(textsOf("operationLog_record/messageDisplay"), ElementsAre("【 操作内容 】：a , b , c , d"));
    window->click("record_clearBtn");
    EXPECT_EQ(window->textOf("record_alertText"), "操作ログのデータをクリアします。よろしいですか？");
}

TEST(RecordRing, HasItsPointsClockwiseFromTheStartAngle)
{
    const auto rounded = [](const QPolygonF &points) { return QList<QPoint>(points.toPolygon()); };
    using Points = QList<QPoint>;
    EXPECT_EQ(rounded(GraphicsHelper::getPiePoints({0, 0}, 1000, 90, 0, 2)),
              (Points{{0, 0}, {1000, 0}, {707, 707}, {0, 1000}}));
    EXPECT_EQ(rounded(GraphicsHelper::getRingPoints({90, 80}, 80, 50, 180, -90, 2)),
              (Points{{90, 0}, {170, 80}, {90, 160}, {90, 130}, {140, 80}, {90, 30}}));
    EXPECT_EQ(rounded(GraphicsHelper::getStarPoints({0, 0}, 10, 4, 2, 90)),
              (Points{{0, 10}, {-4, 0}, {0, -10}, {4, 0}}));
    EXPECT_EQ(GraphicsHelper::getRingPoints({0, 0}, 80, 50).size(), 74);
}
