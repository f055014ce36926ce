#pragma once

#include "store/Rows.h"

#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

/// One open SQLite file.
class SqliteConnection
{
public:
    struct Outcome {
        Rows rows;
        QString error; ///< the details when `rows.failed()`; never holds a bound value
    };

    /// Opens the file for reading and writing, creating it when it is missing.
    explicit SqliteConnection(const QString &path);
    ~SqliteConnection();
    Q_DISABLE_COPY_MOVE(SqliteConnection)

    /// Why the file could not be opened; empty when it is open.
    const QString &openError() const { return m_openError; }

    /// Whether a transaction is open: SQLite ends one by itself after some failures.
    bool inTransaction() const;

    /// Runs one statement. Each parameter ":name" takes the value of that name, or NULL when there is none.
    Outcome run(const QString &sql, const QVariantMap &values = {});

private:
    void giveUp(const QString &reason);
    void finalizeAll();

    sqlite3 *m_handle = nullptr;
    /// Prepared statements by their text, for the next run of the same text. The code builds its statements
    /// from a fixed set of shapes, so this stays small.
    QHash<QString, sqlite3_stmt *> m_prepared;
    QString m_openError;
};
