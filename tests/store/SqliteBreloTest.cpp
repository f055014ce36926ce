/*
 * Runs the store against a real SQLite database and pins what callers rely on: table shapes, index
 * use, the values that getters give after a failure, and rollback of unfinished work. Most tests
 * share one pattern: the fixture opens `db`, rows go in through its own methods, and the same
 * object reads them back. LogCapture objects are created just before the step expected to fail.
 * The damaged-database test opens its own instances, since a second SqliteBrelo beside a live one
 * throws.
 */
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/StoreFixture.h"

using testing::ElementsAre;
using testing::Not;
using Database = StoreFixture;

namespace {

// One word yields both tokens, so "one" gives "access-one" and "one", and a test can tell which
// call's tokens were kept.
SqliteBrelo::Identity identity(const QString &email, const QString &token)
{
    return {.loginType = "google",
            .loginEmail = email,
            .loginWithAccessToken = "access-" + token,
            .loginToken = token};
}

} // namespace

TEST_F(Database, HasExactlyTheNineTables)
{
    QStringList tables;
    for (const QString &name :
         column(db.query("SELECT name FROM sqlite_master WHERE type = 'table'"), "name"))
        tables << name + ':' + QString::number(db.query("PRAGMA table_info(" + name + ')').size());
    EXPECT_THAT(tables,
                ElementsAre("history:18", "favorite:16", "activityLog:13", "testLog:15", "webUrlList:8",
                            "setting:18", "badge:19", "badgeTest:8", "shareddata:35"));
    EXPECT_THROW(SqliteBrelo(storage.root(), seal), std::logic_error);
    EXPECT_EQ(&SqliteBrelo::getInstance(), &db);
}

TEST_F(Database, FindsTheRowsOfOneTestWithoutScanningTheOthers)
{
    for (const QString statement :
         {"SELECT * FROM testLog WHERE contentID = 'c' AND testID = 't' ORDER BY seqNum",
          "UPDATE testLog SET answer = 'a' WHERE contentID = 'c' AND testID = 't'",
          "SELECT count(*) FROM badgeTest WHERE contentID = 'c' AND testID = 't'",
          "UPDATE badgeTest SET score = 1 WHERE contentID = 'c' AND testID = 't'",
          "SELECT DISTINCT testID FROM testLog WHERE contentID = 'c'"}) {
        // SQLite writes USING in the plan when it reaches a table through an index, and USE TEMP
        // B-TREE when it sorts or removes duplicates in a separate step. ORDER BY seqNum and
        // DISTINCT testID must therefore be served by the order of an index.
        const QString plan = column(db.query("EXPLAIN QUERY PLAN " + statement), "detail").join(';');
        EXPECT_THAT(plan.toStdString(), testing::HasSubstr("USING")) << statement.toStdString();
        EXPECT_THAT(plan.toStdString(), Not(testing::HasSubstr("TEMP B-TREE"))) << statement.toStdString();
    }
}

TEST_F(Database, KeepsNullEmptyTextAndNumbersApart)
{
    // :absent gets no binding and must read as NULL, while a null QString that is bound must
    // arrive as text. The quote in :text would end a literal if the value were spliced into the
    // statement.
    const Row row = db.query("SELECT :absent AS a, :empty AS e, :flag AS f, :text AS t",
                             {{"empty", QString()}, {"flag", true}, {"text", "'); DROP TABLE history; --"}})
                        .first();
    EXPECT_FALSE(row["a"].isValid());
    EXPECT_EQ(row["e"].typeId(), QMetaType::QString);
    EXPECT_EQ(row["f"], QVariant(1LL));
    EXPECT_EQ(row["t"], "'); DROP TABLE history; --");
}

TEST_F(Database, CallsOneHandlerAndAllowsAStatementWithinIt)
{
    QStringList calls;
    const auto onError = [&](const QString &) { calls << "error"; };
    db.execSQL(
        "SELECT 1", {}, [&] { db.execSQL("SELECT 2", {}, [&] { calls << "inner"; }); }, onError);
    // The inner statement replaces the outer one in db.stmt, and the outer call does not put its
    // own text back. A result handler that needs the outer statement must read it before running
    // another.
    EXPECT_EQ(db.stmt.text, "SELECT 2");
    db.execSQL(
        "SELEC", {}, [&] { calls << "result"; }, onError);
    EXPECT_THAT(calls, ElementsAre("inner", "error"));
}

TEST_F(Database, ShelfQueriesLeaveOutDeletedBooks)
{
    // A result without rows is null; a failed one is not, so callers have to ask failed()
    // separately.
    EXPECT_TRUE(db.getHistorySeriesId().isNull());
    addBook("old");
    addBook("in-series", {{"SeriesId", "S"}});
    addBook("new", {{"createDate", "2016-01-01 00:00:00:000"}});
    addBook("deleted", {{"DeleteFlag", 1}, {"SeriesId", "T"}});

    // Series T is absent because its one book is deleted, and the empty SeriesId counts as a
    // series of its own.
    EXPECT_THAT(column(db.getHistorySeriesId(), "SeriesId"), ElementsAre("", "S"));
    EXPECT_THAT(column(db.getHistoryBySeriesIdSortdate(""), "contentID"), ElementsAre("new", "old"));
    EXPECT_THAT(column(db.getHistoryBySeriesId(""), "contentID"), ElementsAre("old", "new"));
    EXPECT_EQ(db.getHistoryAll().size(), 3);
    // Sync sees four rows, the deleted one among them, where the shelf sees three. The existence
    // check and the flag lookup below also still find the deleted book.
    EXPECT_EQ(db.getSyncHistoryAll().size(), 4);
    EXPECT_TRUE(db.getHistoryByContentID("deleted").isNull());
    EXPECT_TRUE(db.getExistDownloadContentID("deleted"));
    EXPECT_EQ(db.getDeleteFlagByContentID("deleted"), 1);
}

TEST_F(Database, AFailedStatementGivesTheFailureResults)
{
    addBook("a");
    // With these tables gone the connection still works, so the getters below fail in the
    // statement, not in opening the database.
    for (const char *table : {"history", "badge", "setting"})
        db.execute(QString("DROP TABLE ") + table);
    const LogCapture log;

    EXPECT_TRUE(db.getHistoryAll().failed());
    EXPECT_FALSE(db.getHistoryAll().isNull());
    EXPECT_FALSE(db.getExistDownloadContentID("a"));
    EXPECT_FALSE(db.getBadgeCountByContentID("a"));
    EXPECT_EQ(db.getBadgeIssuedDateByContentID("a"), "");
    EXPECT_TRUE(db.getSettingAll(1).isEmpty());
    EXPECT_THAT(log.text(), HasText("Sql failed:no such table: history"));

    db.initSharedDataAll();
    // The wipe fails on the missing tables, and the shareddata row added just before must survive
    // it, whichever table is cleared first.
    EXPECT_FALSE(db.removeAllTableData());
    EXPECT_EQ(db.query("SELECT * FROM shareddata").size(), 1) << "a wipe is whole or nothing";
}

TEST_F(Database, AWipeThatIsCutShortLeavesEverything)
{
    db.initSettingAll();
    // A BEFORE DELETE trigger fires per row, so without this row the wipe would succeed.
    db.insert("badgeTest", {{"createDate", "today"}});
    // Like a kill, this drops what is not committed.
    ASSERT_TRUE(
        db.execute("CREATE TRIGGER cut BEFORE DELETE ON badgeTest BEGIN SELECT RAISE(ROLLBACK, 'cut'); END"));
    const LogCapture log;
    EXPECT_FALSE(db.removeAllTableData());
    EXPECT_FALSE(db.getSettingAll(1).isEmpty());
}

// After some failures SQLite ends the transaction by itself; what the work does after that must not commit
// statement by statement, as a sync's merge goes on past a record that fails.
TEST_F(Database, NothingOfATransactionStaysOnceSQLiteHasRolledItBack)
{
    ASSERT_TRUE(db.execute("CREATE TABLE steps (name TEXT)") &&
                db.execute("CREATE TRIGGER cut BEFORE INSERT ON steps WHEN NEW.name = 'b' "
                           "BEGIN SELECT RAISE(ROLLBACK, 'cut'); END"));
    const LogCapture log;
    EXPECT_FALSE(db.transaction([&] {
        // The row "a" goes with the rollback that "b" causes. Without a guard, "c" would then run
        // outside a transaction and stay.
        for (const char *name : {"a", "b", "c"})
            db.insert("steps", {{"name", name}});
        // The work reports success although an insert failed, so the false result has to come from
        // transaction() itself.
        return true;
    }));
    EXPECT_TRUE(db.query("SELECT * FROM steps").isEmpty());
}

TEST_F(Database, KeepsTheFirstAccountUntilTheWipe)
{
    db.initSettingAll();
    // The second call must not add a row; the count below stays 1.
    db.initSettingAll();
    db.updateSettingCognitoID(identity("ann@example.org", "one"));
    db.updateSettingCognitoID(identity("ann@example.org", "two"));
    {
        const LogCapture log;
        // The capital A makes this a different account, so "two" stays, and the refusal must not
        // put an address in the log.
        db.updateSettingCognitoID(identity("Ann@example.org", "three"));
        EXPECT_THAT(log.text(), Not(HasText("example.org")));
    }
    EXPECT_EQ(db.getSettingloginToken(), "two");
    EXPECT_EQ(db.query("SELECT * FROM setting").size(), 1);

    db.removeAllTableData();
    EXPECT_TRUE(db.getSettingAll(1).isEmpty());
    // The wipe removes the setting row, so it has to be created again before another account can
    // be stored.
    db.initSettingAll();
    db.updateSettingCognitoID(identity("bob@example.org", "four"));
    EXPECT_EQ(db.getSettingloginEmail(), "bob@example.org");
}

TEST_F(Database, HoldsNoTokenInTheClear)
{
    db.initSettingAll();
    db.updateSettingCognitoID(identity("ann@example.org", "very-secret"));

    EXPECT_EQ(db.getSettingAll(1)["loginWithAccessToken"], "access-very-secret");
    // In write-ahead mode fresh rows may still be in the -wal file, so both files are searched.
    const QByteArray stored =
        *Files::read(folder.filePath("brelo.db")) + *Files::read(folder.filePath("brelo.db-wal"));
    // Finding the email proves that the row is in these bytes; otherwise the missing token would
    // prove nothing. Searching for "very-secret" covers the access token too, which contains it.
    EXPECT_TRUE(stored.contains("ann@example.org"));
    EXPECT_FALSE(stored.contains("very-secret"));
}

TEST_F(Database, TheSnapshotStoresUnsetTextAsNull)
{
    db.initSharedDataAll();
    // A scheme set to a null string must be stored as non-NULL, unlike getSceneXml, which this
    // test leaves unset.
    SharedData::setUrlScheme(QString());
    db.updateShareddataAll();

    const Row row = db.query("SELECT * FROM shareddata").first();
    EXPECT_EQ(row["getTransition"], 1);
    EXPECT_FALSE(row["getSceneXml"].isValid());
    EXPECT_TRUE(row["getUrlScheme"].isValid());
    EXPECT_TRUE(row["getReturnPage"].isValid());
}

TEST(DamagedDatabase, IsReportedAndLeftAsItWas)
{
    const QTemporaryDir corrupt, blocked;
    // 15 bytes repeated 500 times make 7500, with no SQLite header at the start.
    const QByteArray garbage = QByteArray("not a database ").repeated(500);
    Files::write(corrupt.filePath("brelo.db"), garbage);
    QDir(blocked.path()).mkdir("brelo.db"); // unwritable even for the superuser

    for (const QTemporaryDir *folder : {&corrupt, &blocked}) {
        const LogCapture log;
        FakeKeyStore keyStore;
        TokenSeal seal(keyStore, folder->filePath("token.key"));
        // Opening must not throw: the failure shows in the log and in failed results. The instance
        // ends with each round, which lets the next one be created.
        SqliteBrelo db(folder->path(), seal);
        db.initSettingAll();
        EXPECT_THAT(log.text(), HasText("Sql connecte failed: "));
        EXPECT_TRUE(db.getHistoryAll().failed());
    }
    // initSettingAll() ran on this file, and still not one byte may have changed.
    EXPECT_EQ(Files::read(corrupt.filePath("brelo.db")), garbage);
}
