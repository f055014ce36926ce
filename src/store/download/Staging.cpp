#include "store/download/Staging.h"

#include "platform/Files.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "store/BookFiles.h"
#include "store/download/HistoryRecord.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const Logger logger("DownloadUnzip");

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

/// Never replaces anything.
bool move(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && !QFileInfo::exists(to) && QDir().rename(from, to);
}

} // namespace

QString Staging::placeForArchive(const QString &name) const
{
    const auto place = m_storage.archive(name);
    if (!place || QFileInfo(*place).isDir())
        return work() + "/archive";
    claim(name);
    return *place;
}

bool Staging::install(const Book &book, const std::function<bool(const QString &downloadDate)> &record) const
{
    claim(book.bookID);
    claim(book.formerBookID);
    QStringList parts;
    for (const char *part : {"book", "cover", "badges"}) {
        if (QFileInfo::exists(work() + "/" + part))
            parts << part;
    }
    const auto planned = moves(book, parts);
    const QString downloadDate = Text::getDateString();
    const QJsonObject entry{{"bookID", book.bookID},
                            {"contentID", book.contentID},
                            {"archive", book.archiveName},
                            {"downloadDate", downloadDate},
                            {"parts", QJsonArray::fromStringList(parts)}};
    // The journal reaches the disk before anything moves, and tells the next start what to look at.
    if (!parts.contains("book") || !planned || !Files::write(journal(), QJsonDocument(entry).toJson()))
        return false;

    if (std::ranges::all_of(*planned, [this](const Move &each) { return putInPlace(each); }) &&
        record(downloadDate)) {
        finish(book.archiveName);
        return true;
    }
    // A step that failed by chance is tried once more; while a part still is not back, the journal and the
    // copies aside stay for the next start.
    if (putBack(*planned) || putBack(*planned))
        QFile::remove(journal());
    return false;
}

void Staging::discard() const
{
    // An install that is not undone yet needs its staged parts to know which copy is where.
    if (!QFileInfo::exists(journal()))
        discardFolder(m_storage, work());
}

bool Staging::recover() const
{
    if (!settle())
        return false;
    // An install without a journal, of an earlier version, moved a copy aside only while its place was free.
    for (const QString &folder : {m_storage.contentRoot(), m_storage.coverRoot(), m_storage.badgesRoot()}) {
        const QString earlier = asideRoot() + '/' + QFileInfo(folder).fileName();
        for (const QString &name : namesIn(earlier))
            move(earlier + '/' + name, folder + '/' + name);
    }
    discardFolder(m_storage, asideRoot());
    discard();
    return true;
}

bool Staging::removeLeftovers() const
{
    if (!recover())
        return false;
    dropClaimed();
    return true;
}

QString Staging::aside(const QString &place) const
{
    const QFileInfo entry(place);
    return asideRoot() + '/' + entry.dir().dirName() + '/' + entry.fileName();
}

std::optional<QList<Staging::Move>> Staging::moves(const Book &book, const QStringList &parts) const
{
    const QHash<QString, StorageLayout::Path> places{{"book", m_storage.bookFolder(book.bookID)},
                                                     {"cover", m_storage.bookCover(book.bookID)},
                                                     {"badges", m_storage.badgeFolder(book.contentID)}};
    QList<Move> planned;
    for (const QString &part : parts) {
        const StorageLayout::Path place = places.value(part);
        if (!place)
            return std::nullopt;
        planned.append({work() + '/' + part, *place});
    }
    return planned;
}

void Staging::claim(const QString &name) const
{
    if (const auto path = StorageLayout::child(claims(), name); path && QDir().mkpath(claims()))
        QFile(*path).open(QIODevice::WriteOnly);
}

/// Two renames, each of which leaves a state that tells what has been done: the earlier copy is aside once
/// the staged one is gone.
bool Staging::putInPlace(const Move &each) const
{
    return (!QFileInfo::exists(each.place) || move(each.place, aside(each.place))) &&
           move(each.staged, each.place);
}

/// Also for any state that a kill or an earlier failure left `putInPlace` or this in. True once every staged
/// part is back in staging and every earlier copy in its place.
bool Staging::putBack(const QList<Move> &moves) const
{
    bool whole = true;
    for (const Move &each : moves) {
        const QString earlier = aside(each.place), standIn = standInMark(each);
        // A copy that stood in for the earlier one goes, and its mark after it, before the earlier one may
        // come back: a mark names nothing but a stand-in.
        if (QFileInfo::exists(standIn) && removePart(each.place) && QFile::remove(standIn))
            QDir().rmdir(QFileInfo(standIn).path()); // once empty
        if (!QFileInfo::exists(standIn) && !QFileInfo::exists(each.staged) && QFileInfo::exists(each.place))
            move(each.place, each.staged);
        if (QFileInfo::exists(earlier) && !QFileInfo::exists(standIn) && !move(earlier, each.place) &&
            !QFileInfo::exists(each.place)) {
            // The listed copy stays readable until a later try can move it back.
            if (QDir().mkpath(QFileInfo(standIn).path()) && QFile(standIn).open(QIODevice::WriteOnly) &&
                !Files::copyStraight(earlier, each.place))
                logger.warn("A book's files could not be put back:", each.place);
        }
        whole = whole && QFileInfo::exists(each.staged) && !QFileInfo::exists(earlier);
    }
    return whole;
}

/// Marks the part in place as a copy of the one aside, from before that copy begins until it is gone again.
QString Staging::standInMark(const Move &move) const
{
    return m_storage.downloadStaging() + "/standin/" + QFileInfo(move.staged).fileName();
}

bool Staging::removePart(const QString &place) const
{
    if (QFileInfo(place).isDir())
        discardFolder(m_storage, place);
    else
        QFile::remove(place);
    return !QFileInfo::exists(place);
}

void Staging::finish(const QString &archiveName) const
{
    discardFolder(m_storage, asideRoot());
    if (const auto archiveClaim = StorageLayout::child(claims(), archiveName))
        QFile::remove(*archiveClaim);
    QFile::remove(journal());
    dropClaimed();
}

/// The download date is new with each install, so the rows carry it only when its transaction committed.
bool Staging::settle() const
{
    const auto content = Files::read(journal());
    if (!content)
        return true;
    const QJsonObject entry = QJsonDocument::fromJson(*content).object();
    const Book book{.bookID = entry.value("bookID").toString(),
                    .contentID = entry.value("contentID").toString(),
                    .archiveName = entry.value("archive").toString()};
    const auto planned = moves(book, entry.value("parts").toVariant().toStringList());
    const auto recorded =
        HistoryRecord::isDownloaded(book.contentID, book.bookID, entry.value("downloadDate").toString());
    if (planned && !recorded)
        return false; // undone now, a copy whose rows are written would lose its files
    if (planned && *recorded) {
        finish(book.archiveName);
        return true;
    }
    if (planned && !putBack(*planned))
        return false; // the copies aside are all that is left of the listed book
    QFile::remove(journal());
    return true;
}

void Staging::dropClaimed() const
{
    for (const QString &name : namesIn(claims())) {
        if (const auto archive = m_storage.archive(name))
            QFile::remove(*archive);
        removeUnusedBookFiles(m_storage, name);
    }
    discardFolder(m_storage, m_storage.downloadStaging());
}
