/*
 * Downloads books that carry a test description and reads back the badge, badgeTest and testLog
 * rows and the badge files that result. Many cases download the same content ID twice and change
 * rows or files by hand in between, to show what a second download keeps, replaces or judges anew.
 * Two cases add a trigger that makes one write fail, to show that a failed download leaves the
 * earlier state whole.
 */
#include "store/AnswerKey.h"
#include "store/DownloadFixture.h"

using testing::ElementsAre;

class TestDescriptionTest : public DownloadFixture
{
protected:
    /// The rows of a table, each as its columns joined by "|".
    QStringList table(const QString &name, const QString &columns)
    {
        // "a b" becomes a || '|' || b. One NULL column makes the whole line NULL in SQL, so
        // columns that may be NULL are asked for as quote(column). The name goes into the query as
        // it stands, which lets a caller append a WHERE clause.
        return column(db.query("SELECT " + columns.split(' ').join(" || '|' || ") + " AS line FROM " + name),
                      "line");
    }

    const TestBook course{.testDescription = TestBook::twoTests()};
};

TEST_F(TestDescriptionTest, MakesTheRowsAndFilesOfTheBookItself)
{
    // Both values differ from those of the download, so a row built from this shared state instead
    // of from the download would show up below.
    SharedData::setContentID("being read");
    SharedData::setEpubBookName("last tapped");
    ASSERT_EQ(download("c1", course, "course.zip"), "completed");

    EXPECT_THAT(
        table("badge",
              "contentID bookID status badgeInfo badgeIconPath badgeIconblankPath TitleName ChapName"),
        ElementsAre("c1|0f3a|na|badge.json|badge.png|blank.png|Course|Basics"));
    EXPECT_THAT(table("badgeTest", "contentID testID result score tryNum passScore"),
                ElementsAre("c1|t1|NA|0|0|60", "c1|t2|NA|0|0|0"));
    EXPECT_THAT(table("testLog", "testID sortNum Q2Num correct tryNum passScore quote(result)"),
                ElementsAre("t1|1|q1|a|0|60|NULL", "t1|2|q2|b|0|60|NULL", "t1|3|q3|c|0|60|NULL",
                            "t2|1|q1|x|0|0|NULL", "t2|2|q2|y|0|0|NULL"));
    EXPECT_THAT(names(*storage.badgeFolder("c1")), ElementsAre("badge.json", "badge.png", "blank.png"));
    EXPECT_EQ(read("data/mybadges/c1/badge.png"), TestBook::picture(Qt::yellow));
    EXPECT_EQ(SharedData::getContentID(), "being read");
}

TEST_F(TestDescriptionTest, ASecondDownloadKeepsAnswersAndBadgeState)
{
    ASSERT_EQ(download("c1", course), "completed");
    // Without a WHERE this marks the rows of both tests, five in all, which the last check counts
    // again.
    db.execute("UPDATE testLog SET answer = 'mine'");
    db.updateBadgeStatus("c1", "passed");
    ASSERT_EQ(download("c1", course), "completed");
    EXPECT_THAT(table("badge", "status"), ElementsAre("passed"));

    db.execute("UPDATE badgeTest SET result = 'passed'");
    db.updateBadgeInfo("c1", "baked", "date", "issuer", "url", "criteria", "assertion");
    // Stands for a picture that baking has changed. A further download must not put the book's own
    // picture over it, though it does replace the picture of a badge that isn't baked.
    Files::write(*storage.badgeFile("c1", "badge.png"), "as baked");
    // The new identifier proves that the badge row is updated: bookID changes while status and
    // badgeInfo stay.
    ASSERT_EQ(download("c1", {.identifier = "new", .testDescription = TestBook::twoTests()}), "completed");
    EXPECT_THAT(table("badge", "status badgeInfo bookID"), ElementsAre("baked|assertion|new"));
    EXPECT_EQ(read("data/mybadges/c1/badge.png"), "as baked");
    EXPECT_THAT(table("badgeTest", "result"), ElementsAre("passed", "passed"));
    EXPECT_EQ(table("testLog", "answer"), QStringList(5, "mine"));
}

TEST_F(TestDescriptionTest, ReadsOnlyItsNamespaceAndCopiesOnlyWithinItsFolders)
{
    // Just one test counts here. "foreign" has no namespace, "nested" has the right one but lies a
    // level too deep, and the same namespace rule drops the first item of "t". The icon path
    // climbs out of the book towards the database.
    const QByteArray description = R"(
        <root xmlns:o="http://www.idpf.org/2007/opf" badgeinfo="../Text/badge.json"
              badgeicon="../../../../../brelo.db" badgeiconblank="../Images/cover.png">
          <Test id="foreign"/>
          <deeper><o:Test id="nested"/></deeper>
          <o:Test id="t" passScore="high"><item id="foreign"/><o:item id="q"/></o:Test>
        </root>)";
    ASSERT_EQ(download("c1", {.testDescription = description}), "completed");
    // The download itself succeeds under this ID, but no badge folder may come of it; the listings
    // of both folders below would show one.
    ASSERT_EQ(download("..", course), "completed");

    EXPECT_THAT(table("badgeTest WHERE contentID = 'c1'", "testID passScore"), ElementsAre("t|0"));
    // The missing seq reads as 0 and the missing key as empty text. A NULL key would have made the
    // whole line NULL.
    EXPECT_THAT(table("testLog WHERE contentID = 'c1'", "Q2Num sortNum correct"), ElementsAre("q|0|"));
    EXPECT_THAT(names(storage.badgesRoot()), ElementsAre("c1"));
    EXPECT_THAT(names(*storage.badgeFolder("c1")), ElementsAre("cover.png"));
    EXPECT_THAT(names(storage.docRoot()), ElementsAre("epub_content", "epub_cover", "mybadges", "tempwork"));
    EXPECT_THAT(log.text(), HasText("copyFromApdToBadge  Error: "));
}

TEST_F(TestDescriptionTest, BadgePicturesChangeOnlyWithTheRestOfTheBook)
{
    ASSERT_EQ(download("c1", course), "completed");
    // A file that the book doesn't bring. It must outlive the replacement of the badge files.
    Files::write(*storage.badgeFile("c1", "other.png"), "kept");
    // RAISE(FAIL) stops the statement but rolls back nothing that was written before it, so
    // undoing the rest is left to the code under test.
    db.execute(
        "CREATE TRIGGER full BEFORE UPDATE OF downloadDate ON history BEGIN SELECT RAISE(FAIL, 'full'); END");
    const QByteArray red = TestBook::picture(Qt::red);
    const TestBook corrected{.testDescription = TestBook::twoTests(),
                             .extraEntries = {{"OEBPS/Text/images/badge.png", red}}};
    ASSERT_EQ(download("c1", corrected), formatError);
    // A book without an earlier install fails too, and must leave no badge folder behind.
    ASSERT_EQ(download("c2", corrected), formatError);
    EXPECT_EQ(read("data/mybadges/c1/badge.png"), TestBook::picture(Qt::yellow));
    EXPECT_THAT(names(storage.badgesRoot()), ElementsAre("c1"));

    db.execute("DROP TRIGGER full");
    ASSERT_EQ(download("c1", corrected), "completed");
    EXPECT_EQ(read("data/mybadges/c1/badge.png"), red);
    EXPECT_THAT(names(*storage.badgeFolder("c1")),
                ElementsAre("badge.json", "badge.png", "blank.png", "other.png"));
}

TEST_F(TestDescriptionTest, AScoreThatCannotBeWrittenAnewUndoesTheWholeInstall)
{
    ASSERT_EQ(download("c1", {.chapter = "first", .testDescription = TestBook::twoTests()}), "completed");
    // Every answer is made right, so both tests stand at 100 before the key changes.
    db.execute("UPDATE testLog SET answer = correct, result = '1'");
    db.execute("UPDATE badgeTest SET result = 'passed', score = 100");
    db.execute(
        "CREATE TRIGGER full BEFORE UPDATE OF score ON badgeTest BEGIN SELECT RAISE(FAIL, 'full'); END");
    // The key of q1 turns from a to z and the kept answer becomes wrong, so the score of t1 has to
    // be written again, which is where the trigger strikes. The description also drops q2, q3 and
    // t2, and their rows must be back after the failure.
    const QByteArray corrected = R"(<tests xmlns="http://www.idpf.org/2007/opf">
      <Test id="t1" passScore="60"><item seq="1" id="q1" correct="z"/></Test></tests>)";

    EXPECT_EQ(download("c1", {.chapter = "second", .testDescription = corrected}), formatError);
    EXPECT_EQ(chapter("c1"), "first");
    EXPECT_THAT(table("badgeTest", "testID result score"), ElementsAre("t1|passed|100", "t2|passed|100"));
    EXPECT_THAT(table("testLog WHERE testID = 't1'", "Q2Num correct"), ElementsAre("q1|a", "q2|b", "q3|c"));
}

TEST_F(TestDescriptionTest, ACorrectedCourseJudgesTheKeptAnswersByItsNewKey)
{
    ASSERT_EQ(download("c1", course), "completed");
    // In t1 the answers to q1 and q2 are right and the x for q3 is wrong: 2 of 3, the 67 set
    // below.
    db.execute(
        "UPDATE testLog SET answer = CASE Q2Num WHEN 'q3' THEN 'x' ELSE correct END, result = CASE Q2Num "
        "WHEN 'q3' THEN '0' ELSE '1' END, tryNum = 2, firstDate = 'first', QIType = 'old'");
    db.execute("UPDATE badgeTest SET result = 'passed', score = 67");
    db.updateBadgeStatus("c1", "passed");

    // Against the new key the kept a for q1 is wrong, the kept x for q3 is right and q4 has no
    // answer yet: 1 of 3 gives 33, below the 80 to pass. q2 and t2 are gone. t3 also has a q1, but
    // it must start without an answer, since answers belong to a test and a question together.
    const QByteArray corrected = R"(<tests xmlns="http://www.idpf.org/2007/opf" badgeicon="images/badge.png">
      <Test id="t1" passScore="80">
        <item seq="3" id="q1" correct="z"/><item seq="1" id="q3" correct="x"/><item seq="2" id="q4" correct="d"/>
      </Test>
      <Test id="t3"><item seq="1" id="q1" correct="k"/></Test>
    </tests>)";
    ASSERT_EQ(download("c1", {.testDescription = corrected}), "completed");

    // tryNum and firstDate stay with a kept answer, while QIType is replaced by what the new
    // description says, here nothing.
    EXPECT_THAT(table("testLog",
                      "testID Q2Num sortNum correct passScore quote(QIType) quote(answer) quote(result) "
                      "tryNum quote(firstDate)"),
                ElementsAre("t1|q1|3|z|80|NULL|'a'|'0'|2|'first'", "t1|q3|1|x|80|NULL|'x'|'1'|2|'first'",
                            "t1|q4|2|d|80|NULL|NULL|NULL|0|NULL", "t3|q1|1|k|0|NULL|NULL|NULL|0|NULL"));
    EXPECT_THAT(table("badgeTest", "testID result score passScore"),
                ElementsAre("t1|failed|33|80", "t3|NA|0|0"));
    // The badge keeps its status even though t1 has now failed.
    EXPECT_THAT(table("badge", "status"), ElementsAre("passed"));
}

TEST_F(TestDescriptionTest, AKeptAnswerIsJudgedAgainAsItWasWhenGiven)
{
    // Each answer as the scoring of a reported answer keeps it, with the verdict that the scoring gave.
    const struct {
        // `correct` is the new key, `kept` the stored text of the answer and `result` the verdict
        // to expect. A kept 2.5 is right for 2.50, so the spelling of a number doesn't matter, but
        // B is wrong for b, and a kept 0 is wrong for abc and for an empty key.
        QString correct, kept, result;
    } cases[] = {
        {"1.0", "1", "1"},   {"01", "1", "1"},    {"2.50", "2.5", "1"}, {"b", "B", "0"},
        {"a,c", "a,c", "1"}, {"0", "0", "1"},     {"abc", "0", "0"},    {"", "0", "0"},
        {"b", "2", "0"},     {"nan", "nan", "1"}, {"春", "春", "1"},    {"12", "1,2", "0"},
    };
    // Given under an earlier key, and judged again by the key of the case.
    const auto description = [&](bool corrected) {
        QString items;
        // Number and question ID are counted up alike here and in the update below, so case n is
        // question qn in both downloads.
        for (int number = 0; const auto &given : cases)
            items += QString(R"(<item seq="%1" id="q%1" correct="%2"/>)")
                         .arg(++number)
                         .arg(corrected ? given.correct : "earlier");
        return R"(<tests xmlns="http://www.idpf.org/2007/opf"><Test id="t">)" + items.toUtf8() +
               "</Test></tests>";
    };
    // The first key has to differ from that of the case, because an unchanged key leaves the
    // verdict as it is.
    ASSERT_EQ(download("c1", {.testDescription = description(false)}), "completed");
    for (int number = 0; const auto &given : cases) {
        // The opposite of the expected verdict is stored, so a row that isn't judged again fails
        // the check.
        db.update("testLog", {{"answer", given.kept}, {"result", given.result == "1" ? "0" : "1"}},
                  {{"Q2Num", "q" + QString::number(++number)}});
    }

    ASSERT_EQ(download("c1", {.testDescription = description(true)}), "completed");
    // Verdicts are matched to cases by position, so the rows must come in the order of seq.
    Rows rows = db.getTestLog("c1", "t");
    for (const auto &expected : cases) {
        SCOPED_TRACE((expected.kept + " for " + expected.correct).toStdString());
        EXPECT_EQ(rows.takeFirst().value("result"), expected.result);
    }
}

// The page sends its choices as texts: the text "1" against the key "1.0" was wrong when given, and the same
// answer with the same key stays so, as a number given as the answer stays right.
TEST_F(TestDescriptionTest, AnUnchangedKeyKeepsTheVerdictThatTheAnswerGotWhenGiven)
{
    // Four answers that resemble the key 1.0 but differ in type or spelling: a text, a number, a
    // text with a space and a list.
    const QVariant given[] = {"1", qlonglong(1), " 1", QVariantList{"1"}};
    QString items;
    for (int number = 1; number <= int(std::size(given)); ++number)
        items += QString(R"(<item seq="%1" id="q%1" correct="1.0"/>)").arg(number);
    const QByteArray description =
        R"(<tests xmlns="http://www.idpf.org/2007/opf"><Test id="t">)" + items.toUtf8() + "</Test></tests>";
    ASSERT_EQ(download("c1", {.testDescription = description}), "completed");
    QStringList verdicts;
    for (int number = 0; const QVariant &answer : given) {
        // The verdict is taken from the typed answer, before keptText turns it into the text that
        // the table holds.
        verdicts << (AnswerKey::isRight(answer, "1.0") ? "1" : "0");
        db.update("testLog", {{"answer", AnswerKey::keptText(answer)}, {"result", verdicts.last()}},
                  {{"Q2Num", "q" + QString::number(++number)}});
    }
    ASSERT_THAT(verdicts, ElementsAre("0", "1", "0", "0"));

    ASSERT_EQ(download("c1", {.testDescription = description}), "completed");
    // The first answer shows the difference: a kept 1 is right for 1.0 when a changed key has it
    // judged again, but here its 0 must stay.
    EXPECT_EQ(column(db.getTestLog("c1", "t"), "result"), verdicts);
}
