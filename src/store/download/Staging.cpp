#include "store/download/Staging.h"

#include "platform/Files.h"
#include "store/BookFiles.h"

#include <QDir>

namespace {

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

bool Staging::install(const QString &bookID, const QString &formerBookID, const QString &contentID,
                      const std::function<bool()> &record) const
{
    const auto bookPlace = m_storage.bookFolder(bookID), coverPlace = m_storage.bookCover(bookID);
    claim(bookID);
    claim(formerBookID);
    if (!bookPlace || !coverPlace)
        return false;
    QList<std::pair<QString, QString>> trades{{book(), *bookPlace}, {cover(), *coverPlace}};
    if (QFileInfo::exists(badges())) {
        const auto badgePlace = m_storage.badgeFolder(contentID);
        if (!badgePlace)
            return false;
        trades.append({badges(), *badgePlace});
    }

    qsizetype done = 0;
    while (done < trades.size() && tradePlaces(trades[done].first, trades[done].second))
        ++done;
    if (done == trades.size() && record())
        return true;
    while (done-- > 0)
        tradePlaces(trades[done].first, trades[done].second);
    return false;
}

void Staging::finish(const QString &archiveName) const
{
    if (const auto archiveClaim = StorageLayout::child(claims(), archiveName))
        QFile::remove(*archiveClaim);
    removeLeftovers();
}

void Staging::discard() const
{
    discardFolder(m_storage, work());
}

void Staging::recover() const
{
    for (const QString &folder : {m_storage.contentRoot(), m_storage.coverRoot(), m_storage.badgesRoot()}) {
        for (const QString &name : namesIn(aside(folder)))
            move(aside(folder) + '/' + name, folder + '/' + name);
    }
}

void Staging::removeLeftovers() const
{
    recover();
    for (const QString &name : namesIn(claims())) {
        if (const auto archive = m_storage.archive(name))
            QFile::remove(*archive);
        removeUnusedBookFiles(m_storage, name);
    }
    discardFolder(m_storage, m_storage.downloadStaging());
}

QString Staging::aside(const QString &folder) const
{
    return m_storage.downloadStaging() + "/aside/" + QFileInfo(folder).fileName();
}

void Staging::claim(const QString &name) const
{
    if (const auto path = StorageLayout::child(claims(), name); path && QDir().mkpath(claims()))
        QFile(*path).open(QIODevice::WriteOnly);
}

/// Either of the two may be missing, so a second call undoes the first.
bool Staging::tradePlaces(const QString &staged, const QString &place) const
{
    if (!QFileInfo::exists(place))
        return move(staged, place);
    if (!QFileInfo::exists(staged))
        return move(place, staged);
    if (Files::exchange(staged, place))
        return true;

    const QFileInfo earlier(place);
    const QString parked = aside(earlier.path()) + '/' + earlier.fileName();
    if (!move(place, parked))
        return false;
    const bool placed = move(staged, place);
    move(parked, placed ? staged : place);
    return placed;
}
