/*
 * Merges JSON records into the history table and checks what is stored. The first test takes one
 * rule at a time, from an optional stored book and one record to the expected columns. The second
 * covers input that is no record, and a merge that fails halfway and must leave the table as it
 * was.
 */
#include "shell/HistoryMerge.h"
#include "platform/TextCodecs.h"
#include "support/LogCapture.h"
#include "support/StoreFixture.h"

using Merge = StoreFixture;

namespace {

bool merge(const QString &json)
{
    // The text must be valid JSON, so the returned value speaks of the merge alone.
    return mergeIntoHistory(Text::parseJson(json).value());
}

} // namespace

TEST_F(Merge, FollowsItsRules)
{
    const Row notDownloaded{{"downloadDate", QVariant()}};
    // Without `stored` the history is empty, while an empty Row stands for a book with addBook's
    // defaults, which include a download date. `expected` names only the columns that matter to
    // the rule.
    const struct {
        const char *rule;
        std::optional<Row> stored;
        const char *record;
        Row expected;
    } cases[] = {
        {"a new book is listed, not downloaded",
         std::nullopt,
         R"("TitleName":"本","ChapID":"3","downloadDate":"2015","activityType":"x","seqNum":9)",
         {{"TitleName", "本"},
          {"ChapID", 3},
          {"DeleteFlag", 0},
          {"SeriesId", ""},
          {"bookID", ""},
          {"downloadDate", QVariant()},
          {"activityType", "breloEpub"}}},
        {"a new, deleted book is never shown", std::nullopt, R"("DeleteFlag":1)", {{"DeleteFlag", 1}}},
        {"a deletion arrives", Row(), R"("DeleteFlag":1)", {{"DeleteFlag", 1}}},
        {"a book deleted here stays deleted",
         Row{{"DeleteFlag", 1}},
         R"("DeleteFlag":0,"TitleName":"new")",
         {{"DeleteFlag", 1}, {"TitleName", "Title of c"}}},
        {"absent and null keys keep their values",
         Row{{"SeriesId", "S"}},
         R"("SeriesId":null,"ChapName":"new")",
         {{"DeleteFlag", 0}, {"SeriesId", "S"}, {"TitleName", "Title of c"}, {"ChapName", "new"}}},
        {"a downloaded book keeps its files",
         Row(),
         R"("bookID":"x","bookIconPath":"y","downloadDate":null,"SeriesId":"S")",
         {{"bookID", "book-c"},
          {"bookIconPath", "data/epub_cover/book-c.png"},
          {"SeriesId", "S"},
          {"downloadDate", "2015-01-26 09:28:17:068"}}},
        {"another book takes the record's", notDownloaded, R"("bookID":"x")", {{"bookID", "x"}}}};

    for (const auto &[rule, stored, record, expected] : cases) {
        // Every case uses the content ID "c", so a row left from the case before would turn a new
        // book into a known one.
        db.removeAllTableData();
        if (stored)
            addBook("c", *stored);
        EXPECT_TRUE(merge(QString(R"([{"contentID":"c",%1}])").arg(record))) << rule;
        const Rows rows = db.getSyncHistoryAll();
        ASSERT_EQ(rows.size(), 1) << rule;
        // None of the records brings a creation date, so the merge or the stored row must supply
        // one.
        EXPECT_NE(rows[0]["createDate"], "") << rule;
        for (const auto [name, value] : expected.asKeyValueRange())
            EXPECT_EQ(rows[0][name], value) << rule << ": " << name.toStdString();
    }
}

TEST_F(Merge, SkipsWhatIsNoRecordAndKeepsNothingOfARunThatFails)
{
    // A single object outside an array is accepted but stores nothing, as the check for "a" alone
    // shows below.
    EXPECT_TRUE(merge(R"({"contentID":"alone"})"));
    EXPECT_TRUE(
        merge(R"([1, null, {}, {"contentID":null}, {"contentID":"a"}, {"contentID":"a","ChapID":2}])"));

    // RAISE(FAIL) stops the statement but keeps the changes made before it. The update of "a" and
    // the new "b" vanish only if the merge itself rolls back.
    db.execute("CREATE TRIGGER refuse BEFORE INSERT ON history WHEN NEW.contentID = 'bad' "
               "BEGIN SELECT RAISE(FAIL, 'refused'); END");
    {
        const LogCapture quiet;
        EXPECT_FALSE(merge(R"([{"contentID":"a","ChapID":3}, {"contentID":"b"}, {"contentID":"bad"}])"));
    }
    EXPECT_THAT(column(db.getSyncHistoryAll(), "contentID"), testing::ElementsAre("a"));
    EXPECT_THAT(column(db.getSyncHistoryAll(), "ChapID"), testing::ElementsAre("2"));

    db.execute("DROP TRIGGER refuse");
    // The same records now go in, so it was the trigger alone that stopped them, and the failed
    // run left the database usable.
    EXPECT_TRUE(merge(R"([{"contentID":"a","ChapID":3}, {"contentID":"b"}, {"contentID":"bad"}])"));
    EXPECT_THAT(column(db.getSyncHistoryAll(), "contentID"), testing::ElementsAre("a", "b", "bad"));
}
