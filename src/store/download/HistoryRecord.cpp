/*
 * Keeps the "history" row of a book in step with its download. `swvEventmyHistory` makes sure that
 * the row exists, `markDownloaded` then stamps it with a date, and the two queries read that stamp
 * back. The contentID identifies the row throughout.
 */
#include "store/download/HistoryRecord.h"

#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace HistoryRecord {

bool swvEventmyHistory(const Row &bookRecord)
{
    const QString contentID = Text::asText(bookRecord.value("contentID"));
    // The zero DeleteFlag revives a deleted row. downloadDate is left out on purpose: an update
    // then keeps the one that is there.
    Row row{{"contentID", contentID},
            {"DeleteFlag", 0},
            {"SyncCount", 0},
            {"LastModifiedDate", ""},
            {"activityType", "breloEpub"},
            {"ChapID", Text::asInt(bookRecord.value("ChapID"))},
            {"SeriesId", ""},
            {"createDate", Text::getDateString()}};
    for (const char *column : {"rootPath", "bookIconPath", "bookID", "TitleName", "ChapName"})
        row.insert(column, Text::asText(bookRecord.value(column)));
    // Unlike the columns above, these two pass "undefined" as their fallback text.
    for (const char *column : {"bookIconSeriesPath", "downloadPath"})
        row.insert(column, Text::asText(bookRecord.value(column), "undefined"));

    SqliteBrelo &db = SqliteBrelo::getInstance();
    return db.getExistDownloadContentID(contentID) ? db.update("history", row, {{"contentID", contentID}})
                                                   : db.insert("history", row);
}

bool markDownloaded(const QString &contentID, const QString &bookID, const QString &bookIconPath,
                    const QString &downloadDate)
{
    // Only updates, so the row must have been created before. The SeriesId set here replaces the
    // blank one from `swvEventmyHistory`.
    return SqliteBrelo::getInstance().update("history",
                                             {{"bookIconPath", bookIconPath},
                                              {"bookID", bookID},
                                              {"rootPath", "http://localhost:8080/"},
                                              {"downloadDate", downloadDate},
                                              {"SeriesId", SharedData::getDownloadSeriesId()}},
                                             {{"contentID", contentID}});
}

std::optional<bool> isDownloaded(const QString &contentID, const QString &bookID, const QString &downloadDate)
{
    // All three values must match, so a row that carries the date of an earlier download does not
    // count.
    const Rows rows = SqliteBrelo::getInstance().query(
        "SELECT count(*) AS marked FROM history WHERE contentID = :contentID AND bookID = :bookID AND "
        "downloadDate = :downloadDate",
        {{"contentID", contentID}, {"bookID", bookID}, {"downloadDate", downloadDate}});
    // Kept apart from "not marked", because `Staging::settle` undoes an install on that answer and
    // must wait when the database fails.
    if (rows.failed())
        return std::nullopt;
    return rows.value(0).value("marked").toInt() > 0;
}

QString downloadedBookID(const QString &contentID)
{
    const Row row = SqliteBrelo::getInstance().getHistoryByContentID(contentID).value(0);
    // A bookID alone proves nothing, since `swvEventmyHistory` writes one too; the downloadDate
    // decides.
    return Text::isMissing(row.value("downloadDate")) ? QString() : row.value("bookID").toString();
}

} // namespace HistoryRecord
