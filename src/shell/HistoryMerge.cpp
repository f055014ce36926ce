#include "shell/HistoryMerge.h"

#include "platform/TextCodecs.h"
#include "store/SqliteBrelo.h"

namespace {

const QStringList numberColumns{"DeleteFlag", "SyncCount", "ChapID"};
const QStringList textColumns{"rootPath",     "LastModifiedDate", "bookIconPath", "bookIconSeriesPath",
                              "downloadPath", "bookID",           "TitleName",    "ChapName",
                              "SeriesId",     "createDate",       "activityType"};

/// The values that a record really has, in their columns' types.
Row valuesOf(const QVariantMap &record)
{
    Row values;
    for (const auto [column, value] : record.asKeyValueRange()) {
        if (Text::isMissing(value))
            continue;
        if (numberColumns.contains(column))
            values.insert(column, Text::asInt(value));
        else if (textColumns.contains(column))
            values.insert(column, Text::asText(value));
    }
    return values;
}

Row newRow(const QString &contentID, const Row &values)
{
    Row row{{"contentID", contentID}};
    for (const QString &column : numberColumns)
        row.insert(column, 0);
    for (const QString &column : textColumns)
        row.insert(column, "");
    row.insert("createDate", Text::getDateString());
    row.insert(values);
    row.insert("activityType", "breloEpub");
    return row;
}

Row updatedRow(Row stored, Row values)
{
    // For a book that is downloaded here, these two name files on this device.
    if (stored.value("downloadDate").isValid()) {
        values.remove("bookID");
        values.remove("bookIconPath");
    }
    stored.insert(values);
    return stored;
}

} // namespace

bool mergeIntoHistory(const QVariant &records)
{
    SqliteBrelo &db = SqliteBrelo::getInstance();

    // The table has no index, so it is read once and not searched for every record.
    const Rows rows = db.query("SELECT * FROM history");
    if (rows.failed())
        return false;
    QHash<QString, Row> known;
    for (const Row &row : rows)
        known.insert(row.value("contentID").toString(), row);

    // One transaction, so that a kill or a failure keeps all of the run or none, and the next sync brings
    // the same records again.
    return db.transaction([&] {
        for (const QVariant &element : records.toList()) {
            const QVariantMap record = element.toMap();
            const QString contentID = Text::asText(record.value("contentID"));
            const Row stored = known.value(contentID);
            if (contentID.isEmpty() || stored.value("DeleteFlag").toInt() != 0)
                continue;
            const Row row =
                stored.isEmpty() ? newRow(contentID, valuesOf(record)) : updatedRow(stored, valuesOf(record));
            if (!(stored.isEmpty() ? db.insert("history", row) : db.updateDownloadInfoAll(row)))
                return false;
            known.insert(contentID, row);
        }
        return true;
    });
}
