#pragma once

#include "store/Rows.h"

/// The "history" row of a book that is being downloaded.
namespace HistoryRecord {

/// Creates the row of a book record, or refreshes and revives it. Whether the book is downloaded stays as it
/// was.
bool swvEventmyHistory(const Row &bookRecord);

/// Marks the book as downloaded at that date text. It joins the series that is open on the shelf.
bool markDownloaded(const QString &contentID, const QString &bookID, const QString &bookIconPath,
                    const QString &downloadDate);
/// Whether the book's row was marked downloaded with this bookID and date text; none when the database
/// cannot tell.
std::optional<bool> isDownloaded(const QString &contentID, const QString &bookID,
                                 const QString &downloadDate);

/// The bookID of the copy that is on the shelf; empty when there is none.
QString downloadedBookID(const QString &contentID);

} // namespace HistoryRecord
