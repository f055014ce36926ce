#include "store/BookFiles.h"

#include "platform/TextCodecs.h"
#include "store/SqliteBrelo.h"

#include <QDir>
#include <QThreadPool>
#include <QUuid>

namespace {

/// Letter case is ignored, as many file systems ignore it. When the database cannot tell, the answer is yes.
bool isUsed(const QString &column, const QString &value, const QVariant &exceptContentID)
{
    return !SqliteBrelo::getInstance()
                .query(
                    "SELECT 1 FROM history WHERE DeleteFlag = 0 AND downloadDate IS NOT NULL AND contentID "
                    "IS NOT :id AND " +
                        column + " = :value COLLATE NOCASE LIMIT 1",
                    {{"id", exceptContentID}, {"value", value}})
                .isNull();
}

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
    QThreadPool::globalInstance()->start([folder] { QDir(folder).removeRecursively(); });
}

} // namespace

void removeBookFiles(const StorageLayout &storage, const Row &historyRow)
{
    const QString bookIconPath = historyRow.value("bookIconPath").toString();
    if (!Text::isMissing(historyRow.value("downloadDate")) && !bookIconPath.isEmpty())
        removeUnlessUsed(storage, historyRow.value("bookID").toString(), storage.storedCover(bookIconPath),
                         historyRow.value("contentID"));
}

void removeUnusedBookFiles(const StorageLayout &storage, const QString &bookID)
{
    removeUnlessUsed(storage, bookID, storage.bookCover(bookID), {});
}

bool isBookIDTaken(const StorageLayout &storage, const QString &bookID, const QString &contentID)
{
    const auto cover = storage.bookCover(bookID);
    return isUsed("bookID", bookID, contentID) ||
           (cover && isUsed("bookIconPath", storage.relative(*cover), contentID));
}

void removeUnlistedBookFiles(const StorageLayout &storage)
{
    // A badge row keeps its pictures too: the badge screens show them by that row alone.
    const Rows books = SqliteBrelo::getInstance().query("SELECT bookID, bookIconPath, contentID FROM history "
                                                        "WHERE DeleteFlag = 0 AND downloadDate IS NOT NULL "
                                                        "UNION ALL SELECT NULL, NULL, contentID FROM badge");
    if (books.failed())
        return;
    // Letter case is ignored, as many file systems ignore it.
    QSet<QString> named;
    for (const Row &book : books) {
        const QString bookID = book.value("bookID").toString();
        for (const StorageLayout::Path &path : {storage.bookFolder(bookID), storage.bookCover(bookID),
                                                storage.storedCover(book.value("bookIconPath").toString()),
                                                storage.badgeFolder(book.value("contentID").toString())}) {
            if (path)
                named.insert(path->toLower());
        }
    }
    named.insert(storage.defaultCover().toLower());
    const auto unnamed = [&](const QString &root, QDir::Filters kind) {
        QList<QFileInfo> entries = QDir(root).entryInfoList(kind | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.removeIf([&](const QFileInfo &entry) { return named.contains(entry.filePath().toLower()); });
        return entries;
    };
    // Archives lie beside the book folders and stay for the download service.
    for (const QFileInfo &folder : unnamed(storage.contentRoot(), QDir::Dirs))
        discardFolder(storage, folder.filePath());
    for (const QFileInfo &cover : unnamed(storage.coverRoot(), QDir::Files))
        QFile::remove(cover.filePath());
    for (const QFileInfo &folder : unnamed(storage.badgesRoot(), QDir::Dirs))
        discardFolder(storage, folder.filePath());
}

void discardFolder(const StorageLayout &storage, const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    const QString discarded = storage.trash() + '/' + QUuid::createUuid().toString(QUuid::Id128);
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
