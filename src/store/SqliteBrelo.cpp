/*
 * Builds the application's SQL and runs it on one SqliteConnection. The short forms assemble a
 * text with named parameters and go through `query` to `execSQL`, which leaves the result in the
 * shared `stmt` and calls one handler. `transaction` sets `m_inWork`, which `execSQL` consults
 * before it runs anything. The tables setting and shareddata are addressed as row 1, so
 * `initSettingAll` and `initSharedDataAll` have to insert that row before an update can reach it.
 */
#include "store/SqliteBrelo.h"

#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "platform/TokenSeal.h"
#include "store/Schema.h"
#include "store/SharedData.h"

#include <QScopedValueRollback>

#include <stdexcept>

namespace {

const QString bookColumns = "rootPath, DeleteFlag, SyncCount, LastModifiedDate, contentID, bookIconPath, "
                            "bookIconSeriesPath, downloadPath, activityType, bookID, TitleName, ChapName, "
                            "ChapID, downloadDate, SeriesId, createDate";
// Ends in a condition, so callers append " AND ...". `bookColumns` has to stay above it, because
// objects of one source file are initialised in the order of their definition.
const QString selectListedBooks = "SELECT seqNum, " + bookColumns + " FROM history WHERE DeleteFlag = 0";
// seqNum is SQLite's row id: an insert without it gets the largest one plus 1, or 1 in an empty
// table. The first row of setting and shareddata is therefore row 1, also after
// `removeAllTableData`.
const Row rowOne{{"seqNum", 1}};

/// "a = :prefix_a", "b = :prefix_b" for the columns of a row, whose values are added to the parameters.
QStringList equations(const Row &row, const QString &prefix, QVariantMap &parameters)
{
    // The prefix lets one column stand in both parts of an update with different values. Writing
    // bookID in row 1 gives SET bookID = :set_bookID WHERE seqNum = :where_seqNum.
    QStringList list;
    for (const auto [column, value] : row.asKeyValueRange()) {
        list << column + " = :" + prefix + column;
        parameters.insert(prefix + column, value);
    }
    return list;
}

QString whereClause(const Row &where, QVariantMap &parameters)
{
    // An empty `where` leaves a bare WHERE, which SQLite refuses as a syntax error, so a forgotten
    // condition fails instead of touching the whole table. A value bound as NULL matches no row,
    // since "= NULL" is not true in SQL.
    return " WHERE " + equations(where, "where_", parameters).join(" AND ");
}

} // namespace

SqliteBrelo::SqliteBrelo(const QString &storageFolder, TokenSeal &seal) : m_seal(seal)
{
    if (instance)
        throw std::logic_error("");
    instance = this;
    conn = std::make_unique<SqliteConnection>(storageFolder + '/' + _dbname);
    if (conn->openError().isEmpty())
        genTBL();
    else
        Logger::plain().error("Sql connecte failed:", conn->openError());
}

SqliteBrelo::~SqliteBrelo()
{
    instance = nullptr;
}

SqliteBrelo &SqliteBrelo::getInstance()
{
    if (!instance)
        throw std::logic_error("the database has not been opened");
    return *instance;
}

void SqliteBrelo::genTBL()
{
    // An existing table is left as it is, so a column added to `databaseSchema` does not appear in
    // a file that already has the table.
    for (const TableSchema &table : databaseSchema)
        execute(
            QString("CREATE TABLE IF NOT EXISTS %1 (seqNum INTEGER NOT NULL UNIQUE, %2, PRIMARY KEY(seqNum))")
                .arg(table.name, table.columns));
    // A book's test rows are read and written test by test; without these each of them is a scan of all
    // books.
    for (const char *table : {"testLog", "badgeTest"})
        execute(QString("CREATE INDEX IF NOT EXISTS %1_test ON %1 (contentID, testID)").arg(table));
}

void SqliteBrelo::execSQL(const QString &sql, const QVariantMap &values, const ResultHandler &onResult,
                          const ErrorHandler &onError)
{
    if (_sqlDebug)
        Logger::plain().debug(sql);
    // After SQLite has rolled the work's transaction back, a statement would commit by itself.
    const SqliteConnection::Outcome outcome =
        m_inWork && !conn->inTransaction()
            ? SqliteConnection::Outcome{Rows::failure(), "the transaction was rolled back"}
            : conn->run(sql, values);
    // Set before a handler runs, because the result handler takes its rows from here.
    stmt = {sql, outcome.rows};
    if (outcome.rows.failed())
        onError(outcome.error);
    else
        onResult();
}

void SqliteBrelo::onDBError(const QString &details)
{
    Logger::plain().error("Sql failed:" + details);
}

Rows SqliteBrelo::query(const QString &sql, const QVariantMap &values)
{
    Rows rows = Rows::failure();
    execSQL(sql, values, [&] { rows = stmt.result; });
    return rows;
}

bool SqliteBrelo::execute(const QString &sql, const QVariantMap &values)
{
    return !query(sql, values).failed();
}

bool SqliteBrelo::insert(const QString &table, const Row &values)
{
    const QStringList columns = values.keys();
    return execute("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (:" + columns.join(", :") +
                       ')',
                   values);
}

bool SqliteBrelo::update(const QString &table, const Row &values, const Row &where)
{
    // Matching no row is a success for SQLite, so true means that the statement ran, not that a
    // row changed.
    QVariantMap parameters;
    const QString sql = "UPDATE " + table + " SET " + equations(values, "set_", parameters).join(", ");
    return execute(sql + whereClause(where, parameters), parameters);
}

bool SqliteBrelo::remove(const QString &table, const Row &where)
{
    QVariantMap parameters;
    return execute("DELETE FROM " + table + whereClause(where, parameters), parameters);
}

int SqliteBrelo::count(const QString &table, const Row &where)
{
    QVariantMap parameters;
    // SQLite names the result column after this expression, so "count(*)" here and the key below
    // have to stay the same. A failed query counts as 0.
    const Rows rows = query("SELECT count(*) FROM " + table + whereClause(where, parameters), parameters);
    return rows.value(0).value("count(*)").toInt();
}

bool SqliteBrelo::transaction(const std::function<bool()> &work)
{
    // A nested work has no rollback of its own. When it answers false, its earlier statements stay
    // in the outer transaction unless the outer work answers false too.
    if (m_inWork)
        return work();
    // IMMEDIATE takes the write lock now, so a lock held by another writer shows up before the
    // work starts and not at its first write.
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    const bool done = [&] {
        const QScopedValueRollback inWork(m_inWork, true);
        return work();
    }();
    // COMMIT fails when SQLite has already ended the transaction, so a work that answers true
    // despite such a rollback still gives false.
    if (done && execute("COMMIT"))
        return true;
    conn->run("ROLLBACK"); // not logged: after some failures SQLite has rolled back already
    return false;
}

bool SqliteBrelo::getExistDownloadContentID(const QString &contentID)
{
    return count("history", {{"contentID", contentID}}) > 0;
}

int SqliteBrelo::getDeleteFlagByContentID(const QString &contentID)
{
    // 0 stands for a listed book, but also for a missing row or a failed query.
    const Rows rows = query("SELECT DeleteFlag FROM history WHERE contentID = :id", {{"id", contentID}});
    return rows.value(0).value("DeleteFlag").toInt();
}

bool SqliteBrelo::updateDownloadInfoAll(const Row &setObj)
{
    // A column that the record lacks is written as NULL, not left alone, so the caller has to pass
    // a full record. downloadDate is not in the list and keeps its value.
    Row values;
    for (const char *column : {"rootPath", "DeleteFlag", "SyncCount", "LastModifiedDate", "bookIconPath",
                               "bookIconSeriesPath", "downloadPath", "activityType", "bookID", "TitleName",
                               "ChapName", "ChapID", "SeriesId", "createDate"})
        values.insert(column, setObj.value(column));
    // contentID stays in the condition even when seqNum is given, so a row id that belongs to
    // another book matches nothing instead of overwriting that book.
    Row where{{"contentID", setObj.value("contentID")}};
    if (setObj.contains("seqNum")) // the table has no index, so the row id spares a scan
        where.insert("seqNum", setObj.value("seqNum"));
    return update("history", values, where);
}

Rows SqliteBrelo::getHistoryAll()
{
    return query("SELECT " + bookColumns + " FROM history WHERE DeleteFlag = 0");
}

Rows SqliteBrelo::getSyncHistoryAll()
{
    return query("SELECT " + bookColumns + " FROM history");
}

Rows SqliteBrelo::getHistorySeriesId()
{
    return query("SELECT DISTINCT SeriesId FROM history WHERE DeleteFlag = 0");
}

Rows SqliteBrelo::getHistoryByContentID(const QString &contentID)
{
    return query(selectListedBooks + " AND contentID = :id", {{"id", contentID}});
}

Rows SqliteBrelo::getHistoryBySeriesIdSortdate(const QString &SeriesId)
{
    return query(selectListedBooks + " AND SeriesId = :id ORDER BY createDate DESC", {{"id", SeriesId}});
}

Rows SqliteBrelo::getHistoryBySeriesId(const QString &SeriesId)
{
    return query(selectListedBooks + " AND SeriesId = :id", {{"id", SeriesId}});
}

Rows SqliteBrelo::getFavoriteAll()
{
    return query("SELECT * FROM favorite");
}

Rows SqliteBrelo::getTestLog(const QString &contentID, const QString &testID)
{
    return query("SELECT * FROM testLog WHERE contentID = :id AND testID = :test ORDER BY seqNum",
                 {{"id", contentID}, {"test", testID}});
}

void SqliteBrelo::updateBadgeStatus(const QString &contentID, const QString &status)
{
    // downloadDate is written with the status, and `getBadgeIssuedDateByContentID` reads that
    // column, so a status change also sets the issue date.
    update("badge", {{"downloadDate", Text::getDateString()}, {"status", status}},
           {{"contentID", contentID}});
}

void SqliteBrelo::updateBadgeInfo(const QString &contentID, const QString &status,
                                  const QString &starat_data_value, const QString &issuerName,
                                  const QString &issuerUrl, const QString &criteriaPath,
                                  const QString &badgeInfo)
{
    update("badge",
           {{"downloadDate", starat_data_value},
            {"status", status},
            {"issuerName", issuerName},
            {"issuerUrl", issuerUrl},
            {"criteriaPath", criteriaPath},
            {"badgeInfo", badgeInfo}},
           {{"contentID", contentID}});
}

bool SqliteBrelo::getBadgeCountByContentID(const QString &contentID)
{
    return getBadgeByContentID(contentID).value(0).value("status").toString() == "baked";
}

Rows SqliteBrelo::getBadgeByContentID(const QString &contentID)
{
    return query("SELECT * FROM badge WHERE contentID = :id", {{"id", contentID}});
}

QString SqliteBrelo::getBadgeIssuedDateByContentID(const QString &contentID)
{
    return getBadgeByContentID(contentID).value(0).value("downloadDate").toString();
}

Rows SqliteBrelo::getBadgeSeriesId()
{
    return query("SELECT DISTINCT SeriesId FROM badge");
}

Rows SqliteBrelo::getBadgeBySeriesId(const QString &SeriesId)
{
    return query("SELECT * FROM badge WHERE SeriesId = :id", {{"id", SeriesId}});
}

bool SqliteBrelo::initSettingAll(const QString &createDate)
{
    if (const Rows rows = query("SELECT createDate FROM setting"); !rows.isNull())
        return !rows.failed();
    Row row{{"createDate", createDate}};
    for (const char *column :
         {"LibWebPath", "cognitoID", "loginWithID", "loginWithAccessToken", "loginWithName",
          "loginWithUsername", "loginWithGender", "loginWithPicture", "loginType", "loginEmail", "loginToken",
          "SnsWebPath", "contentID", "testID", "bookID", "bookIconPath"})
        row.insert(column, "");
    return insert("setting", row);
}

Row SqliteBrelo::getSettingAll(int seqNum)
{
    Row row = query("SELECT * FROM setting WHERE seqNum = :seqNum", {{"seqNum", seqNum}}).value(0);
    for (const char *column : {"loginWithAccessToken", "loginToken"}) {
        if (const QVariant stored = row.value(column); stored.isValid())
            row.insert(column, m_seal.open(stored.toString()));
    }
    return row;
}

QString SqliteBrelo::settingText(const QString &column)
{
    // Reads the whole row and opens its stored tokens for a single column; for several columns,
    // one `getSettingAll` call is cheaper. NULL and a missing row both give an empty text.
    return getSettingAll(1).value(column).toString();
}

void SqliteBrelo::updateSettingBookID(const QString &bookID)
{
    update("setting", {{"bookID", bookID}}, rowOne);
}

bool SqliteBrelo::updateSettingCognitoID(const Identity &identity)
{
    const Rows rows = query("SELECT loginEmail FROM setting WHERE seqNum = 1");
    if (rows.failed())
        return false;
    const QString storedEmail = rows.value(0).value("loginEmail").toString();
    // An empty stored address accepts the new identity, an equal one lets it be refreshed, and a
    // different one keeps the row unchanged. That last case answers true, since false is kept for
    // storage failures.
    if (!storedEmail.isEmpty() && storedEmail != Text::asText(identity.loginEmail)) {
        Logger::plain().warn("Different email address : Can't update user info:");
        return true;
    }
    const auto sealed = [this](const QVariant &token) {
        return Text::isMissing(token) ? QVariant() : QVariant(m_seal.seal(Text::asText(token)));
    };
    return update("setting",
                  {{"loginType", identity.loginType},
                   {"loginEmail", identity.loginEmail},
                   {"loginWithID", identity.loginWithID},
                   {"loginWithAccessToken", sealed(identity.loginWithAccessToken)},
                   {"loginWithName", identity.loginWithName},
                   {"loginWithUsername", identity.loginWithUsername},
                   {"loginWithGender", identity.loginWithGender},
                   {"loginWithPicture", identity.loginWithPicture},
                   {"cognitoID", identity.cognitoID},
                   {"loginToken", sealed(identity.loginToken)}},
                  rowOne);
}

bool SqliteBrelo::initSharedDataAll()
{
    // The insert overwrites `stmt`. Restoring it on return lets a result handler call this and
    // still find its own rows there.
    const QScopedValueRollback keepCallersStatement(stmt);
    return insert("shareddata", SharedData::snapshot());
}

void SqliteBrelo::updateShareddataAll()
{
    const QScopedValueRollback keepCallersStatement(stmt);
    update("shareddata", SharedData::snapshot(), rowOne);
}

bool SqliteBrelo::removeAllTableData()
{
    // In one step, so that neither a kill nor a failure leaves a learner's results without their books or
    // their login.
    return transaction([this] {
        // The tables are named here and not taken from `databaseSchema`, so a new one has to be
        // added by hand. The setting row goes too, and `initSettingAll` has to run again before an
        // identity can be stored.
        for (const char *table : {"history", "shareddata", "favorite", "activityLog", "testLog", "webUrlList",
                                  "setting", "badge", "badgeTest"}) {
            if (!execute(QString("DELETE FROM ") + table))
                return false;
        }
        return true;
    });
}

void SqliteBrelo::forgetRemovedRows()
{
    // The log keeps earlier versions of the pages until it is truncated, and a file written before deletes
    // were overwritten may hold old values in free pages, which a rebuild leaves out.
    execute("VACUUM");
    // Comes second because in WAL mode the rebuilt pages go to the log first; the checkpoint then
    // moves them into the file and cuts the log to zero length.
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
}
