/*
 * Decides which covers and folders of books may go, and deletes them without holding up the caller
 * for long. Every removal that starts from a book's name or history row passes through
 * `removeUnlessUsed`, which asks the history table, through `isUsed`, whether another downloaded
 * book still needs the file. Folders leave through `discardFolder`: a rename into the trash, then
 * a deletion on a pool thread. The start-up functions repeat that work for what an ended process
 * left, and must run before new downloads begin.
 */
#include "store/BookFiles.h"

#include "platform/TextCodecs.h"
#include "store/SqliteBrelo.h"

#include <QDir>
#include <QSet>
#include <QThreadPool>
#include <QUuid>

namespace {

/// Letter case is ignored, as many file systems ignore it. When the database cannot tell, the answer is yes.
bool isUsed(const QString &column, const QString &value, const QVariant &exceptContentID)
{
    // `IS NOT` compares NULL as a value. With an invalid `exceptContentID` it therefore holds for
    // each row and exempts none, where `!=` would match no row and make every file look unused. A
    // failed query is not null either, so it counts as used and the file stays.
    return !SqliteBrelo::getInstance()
                .query(
                    "SELECT 1 FROM history WHERE DeleteFlag = 0 AND downloadDate IS NOT NULL AND contentID "
                    "IS NOT :id AND " +
                        column + " = :value COLLATE NOCASE LIMIT 1",
                    {{"id", exceptContentID}, {"value", value}})
                .isNull();
}

// Cover and folder are judged apart, since another row may share only one of them: the folder can
// go while the cover stays.
void removeUnlessUsed(const StorageLayout &storage, const QString &bookID, const StorageLayout::Path &cover,
                      const QVariant &exceptContentID)
{
    if (cover && cover->compare(storage.defaultCover(), Qt::CaseInsensitive) != 0 &&
        !isUsed("bookIconPath", storage.relative(*cover), exceptContentID))
        QFile::remove(*cover);
    if (const auto folder = storage.bookFolder(bookID); folder && !isUsed("bookID", bookID, exceptContentID))
        discardFolder(storage, *folder);
}

/// Safe beside the event thread: nothing else ever touches a folder in the trash.
void deleteInBackground(const QString &folder)
{
    // The path is captured by value, because the caller's string may be gone when the pool thread
    // runs.
    QThreadPool::globalInstance()->start([folder] { QDir(folder).removeRecursively(); });
}

} // namespace

void removeBookFiles(const StorageLayout &storage, const Row &historyRow)
{
    const QString bookIconPath = historyRow.value("bookIconPath").toString();
    // A row that was never downloaded owns no files, though its `bookID` may name the folder of a
    // book that is there.
    if (!Text::isMissing(historyRow.value("downloadDate")) && !bookIconPath.isEmpty())
        removeUnlessUsed(storage, historyRow.value("bookID").toString(), storage.storedCover(bookIconPath),
                         historyRow.value("contentID"));
}

void removeUnusedBookFiles(const StorageLayout &storage, const QString &bookID)
{
    // No row is exempt here: a single downloaded book of this name keeps the files.
    removeUnlessUsed(storage, bookID, storage.bookCover(bookID), {});
}

bool isBookIDTaken(const StorageLayout &storage, const QString &bookID, const QString &contentID)
{
    const auto cover = storage.bookCover(bookID);
    // The book's own row is left out, so downloading it again can keep its name. The cover is
    // asked for by path as well, as a row may hold that path under another `bookID`.
    return isUsed("bookID", bookID, contentID) ||
           (cover && isUsed("bookIconPath", storage.relative(*cover), contentID));
}

void removeFilesOfDeletedBooks(const StorageLayout &storage)
{
    // A deletion marks its rows first; its files go as they would have gone then. Each call finds most of
    // them gone already.
    const Rows deleted = SqliteBrelo::getInstance().query(
        "SELECT bookID, bookIconPath, contentID, downloadDate FROM history WHERE DeleteFlag != 0");
    // After a failed query the list is empty, and nothing is removed.
    for (const Row &book : deleted)
        removeBookFiles(storage, book);
}

void removeUnlistedBookFolders(const StorageLayout &storage)
{
    const Rows listed =
        SqliteBrelo::getInstance().query("SELECT DISTINCT bookID FROM history WHERE DeleteFlag = 0");
    // A failed query also gives an empty list, which would read as "no book is listed" and discard
    // every folder.
    if (listed.failed())
        return;
    // Folded further than the database folds, so that no folder of a listed book goes.
    QSet<QString> names;
    for (const Row &book : listed)
        names.insert(book.value("bookID").toString().toCaseFolded());
    for (const QFileInfo &folder :
         QDir(storage.contentRoot())
             .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!names.contains(folder.fileName().toCaseFolded()))
            discardFolder(storage, folder.filePath());
    }
}

void discardFolder(const StorageLayout &storage, const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    // A fresh name for each discard lets the same book be thrown away twice before the first
    // deletion is done.
    const QString discarded = storage.trash() + '/' + QUuid::createUuid().toString(QUuid::Id128);
    // The rename frees the folder's name at once, so a new edition can move in. If it fails, the
    // folder is deleted in place while the caller waits.
    if (QDir().mkpath(storage.trash()) && QDir().rename(folder, discarded))
        deleteInBackground(discarded);
    else
        QDir(folder).removeRecursively();
}

void emptyTrash(const StorageLayout &storage)
{
    for (const QFileInfo &folder : QDir(storage.trash()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        deleteInBackground(folder.filePath());
}
