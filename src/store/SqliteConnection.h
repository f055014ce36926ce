#pragma once

#include "store/Rows.h"

struct sqlite3;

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

    /// Runs one statement. Each parameter ":name" takes the value of that name, or NULL when there is none.
    Outcome run(const QString &sql, const QVariantMap &values = {});

private:
    void giveUp(const QString &reason);

    sqlite3 *m_handle = nullptr;
    QString m_openError;
};
