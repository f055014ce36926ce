#pragma once

#include <QVariant>

/// One row, keyed by column name. NULL is an invalid QVariant, and so stays apart from the empty text.
using Row = QVariantMap;

/// The result of a statement: its rows, null when it gave none, or an empty list when it failed.
class Rows : public QList<Row>
{
public:
    static Rows failure()
    {
        Rows rows;
        rows.m_failed = true;
        return rows;
    }

    bool failed() const { return m_failed; }
    bool isNull() const { return isEmpty() && !m_failed; }

private:
    bool m_failed = false;
};
