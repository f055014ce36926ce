/*
 * Opens one SQLite file, runs statements on it and turns their results into rows of QVariant
 * values. `run` takes a statement from `m_prepared` or prepares it, binds the values by name,
 * steps through the rows and hands the statement back. When opening fails, `giveUp` keeps the
 * reason and clears `m_handle`, after which `run` answers each call with a failure.
 */
#include "store/SqliteConnection.h"

#include "platform/TextCodecs.h"

#include <sqlite3.h>

namespace {

int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (Text::isMissing(value))
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    default:
        // Types not listed above, double among them, are bound as text. `text` dies at the end of
        // this block, so SQLITE_TRANSIENT is needed to make SQLite copy it. A bool goes in as 0 or
        // 1 and is read back as an integer.
        const QByteArray text = Text::asText(value).toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return qlonglong(sqlite3_column_int64(statement, column));
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);
    const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
    const QByteArrayView bytes(data, sqlite3_column_bytes(statement, column));
    if (type == SQLITE_BLOB)
        return bytes.toByteArray();
    // For zero bytes SQLite gives a null pointer, from which `fromUtf8` would make a null QString.
    // The explicit text keeps an empty column apart from NULL.
    return bytes.isEmpty() ? QString("") : QString::fromUtf8(bytes);
}

} // namespace

SqliteConnection::SqliteConnection(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        giveUp(sqlite3_errmsg(m_handle));
        return;
    }
    // SQLite may open a write-protected file read-only and still report success, so this has to be
    // asked separately.
    if (sqlite3_db_readonly(m_handle, "main") != 0) {
        giveUp("the database file cannot be written");
        return;
    }
    // Reading the schema first finds a damaged file before anything is written to it. In WAL mode every
    // statement still commits by itself, but without a disk flush each. What a statement deletes or
    // replaces is overwritten, so that no learner's values stay behind in free space.
    for (const char *sql : {"SELECT count(*) FROM sqlite_master", "PRAGMA journal_mode = WAL",
                            "PRAGMA synchronous = NORMAL", "PRAGMA secure_delete = ON"}) {
        if (const Outcome outcome = run(sql); outcome.rows.failed()) {
            giveUp(outcome.error);
            return;
        }
    }
}

SqliteConnection::~SqliteConnection()
{
    finalizeAll();
    sqlite3_close(m_handle);
}

void SqliteConnection::finalizeAll()
{
    for (sqlite3_stmt *statement : std::as_const(m_prepared))
        sqlite3_finalize(statement);
    m_prepared.clear();
}

bool SqliteConnection::inTransaction() const
{
    return m_handle && sqlite3_get_autocommit(m_handle) == 0;
}

SqliteConnection::Outcome SqliteConnection::run(const QString &sql, const QVariantMap &values)
{
    if (!m_handle)
        return {Rows::failure(), "the database is not open"};

    // Preparing costs more than running most statements; a book's rows are written by thousands of the same.
    constexpr qsizetype mostPrepared = 200;
    sqlite3_stmt *statement = m_prepared.value(sql);
    int status = SQLITE_OK;
    if (!statement) {
        status = sqlite3_prepare_v3(m_handle, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT,
                                    &statement, nullptr);
        // Once the table is full, a new text is still run, but its statement is finalized
        // afterwards.
        if (status == SQLITE_OK && statement && m_prepared.size() < mostPrepared)
            m_prepared.insert(sql, statement);
    }
    // A statement found in `m_prepared` is reset and loses its values, ready for its next run; one
    // that is not kept there is finalized.
    const auto done = [this, &sql](sqlite3_stmt *used) {
        if (m_prepared.value(sql) != used)
            sqlite3_finalize(used);
        else if (used) {
            sqlite3_reset(used);
            sqlite3_clear_bindings(used);
        }
    };
    const std::unique_ptr<sqlite3_stmt, decltype(done)> owner(statement, done);

    // SQLite counts parameters from 1 and reports names with their colon, which `mid(1)` drops:
    // ":where_seqNum" looks up "where_seqNum".
    for (int index = 1; status == SQLITE_OK && index <= sqlite3_bind_parameter_count(statement); ++index) {
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, index)).mid(1);
        status = bind(statement, index, values.value(name));
    }

    Rows rows;
    if (status == SQLITE_OK) {
        QStringList columns;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            columns << sqlite3_column_name(statement, column);
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            Row &row = rows.emplaceBack();
            for (int column = 0; column < columns.size(); ++column)
                row.insert(columns[column], columnValue(statement, column));
        }
    }
    // Errors from preparing, binding and stepping all end here, and rows read so far are dropped.
    // The message is copied before `owner` resets or finalizes the statement.
    if (status != SQLITE_DONE)
        return {Rows::failure(), sqlite3_errmsg(m_handle)};
    return {rows, {}};
}

void SqliteConnection::giveUp(const QString &reason)
{
    m_openError = reason;
    // `sqlite3_close` refuses while prepared statements exist, so they go first. The emptied table
    // and the null handle leave the destructor nothing to release twice.
    finalizeAll();
    sqlite3_close(m_handle);
    m_handle = nullptr;
}
