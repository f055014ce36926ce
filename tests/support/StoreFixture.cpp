/*
 * Fills the application's SQLite database with rows, makes chosen writes to it fail and reads
 * columns back out of query results. The functions that touch the database go through
 * SqliteBrelo::getInstance(). Failures come from temporary triggers and a counter table.
 */
#include "support/StoreFixture.h"

void addBook(const QString &contentID, const Row &columns)
{
    Row row{{"contentID", contentID},
            {"bookID", "book-" + contentID},
            {"bookIconPath", "data/epub_cover/book-" + contentID + ".png"},
            {"TitleName", "Title of " + contentID},
            {"DeleteFlag", 0},
            {"SeriesId", ""},
            {"activityType", "breloEpub"},
            {"downloadDate", "2015-01-26 09:28:17:068"},
            {"createDate", "2015-01-26 09:28:17:068"}};
    // Comes last, so that the caller's columns win.
    row.insert(columns);
    ASSERT_TRUE(SqliteBrelo::getInstance().insert("history", row));
}

void failWritesFrom(int n, const QStringList &tables)
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    // Without this, a second call would fail on creating what the first one left.
    stopFailingWrites();
    ASSERT_TRUE(db.execute("CREATE TEMP TABLE writes (made INTEGER)"));
    ASSERT_TRUE(db.execute("INSERT INTO writes VALUES (0)"));
    for (const QString &table : tables) {
        for (const QString operation : {"INSERT", "UPDATE", "DELETE"}) {
            // With n = 2, the first write sets `made` to 1 and selects no row; the second sets it
            // to 2 and raises. FAIL keeps the count, so later writes fail too.
            ASSERT_TRUE(db.execute(
                QString(
                    "CREATE TEMP TRIGGER cut_%1_%2 BEFORE %2 ON %1 BEGIN UPDATE writes SET made = made + 1; "
                    "SELECT RAISE(FAIL, 'cut') FROM writes WHERE made >= %3; END")
                    .arg(table, operation)
                    .arg(n)));
        }
    }
}

void stopFailingWrites()
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    // Triggers go first, as they write to the table dropped below.
    for (const Row &trigger : db.query("SELECT name FROM temp.sqlite_master WHERE type = 'trigger'"))
        db.execute("DROP TRIGGER temp." + trigger.value("name").toString());
    db.execute("DROP TABLE IF EXISTS temp.writes");
}

QStringList column(const Rows &rows, const QString &name)
{
    QStringList values;
    for (const Row &row : rows)
        values << row.value(name).toString();
    return values;
}
