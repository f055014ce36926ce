/*
 * Builds the paths of the storage folder and refuses names that would lead out of the folder they
 * belong to. Relative paths pass through `resolveSegments`, which works on the text alone;
 * `served` also looks at symbolic links on disk. A refused path comes back as an empty optional,
 * which callers have to check.
 */
#include "store/StorageLayout.h"

#include "store/BreloData.h"

#include <QDir>

namespace {

constexpr qsizetype longestName = 255;

/// The names on a path once its dot segments are resolved; nothing when it climbs above its start.
std::optional<QStringList> resolveSegments(const QString &path)
{
    QStringList names;
    for (const QString &segment : path.split('/', Qt::SkipEmptyParts)) {
        // With no name left to remove, ".." falls through to the refusal: "a/../b" gives b, while
        // "a/../../b" gives nothing.
        if (segment == ".." && !names.isEmpty())
            names.removeLast();
        else if (StorageLayout::isPlainName(segment))
            names << segment;
        else if (segment != ".")
            return std::nullopt;
    }
    return names;
}

} // namespace

StorageLayout::StorageLayout(const QString &root) : m_root(QDir::cleanPath(QDir(root).absolutePath())) {}

QString StorageLayout::docRoot() const
{
    return m_root + '/' + BreloData::getEpubDocRoot();
}

QString StorageLayout::contentRoot() const
{
    return m_root + '/' + BreloData::getEpubContentRoot().chopped(1);
}

QString StorageLayout::coverRoot() const
{
    return m_root + '/' + BreloData::getEpubCover().chopped(1);
}

QString StorageLayout::defaultCover() const
{
    return coverRoot() + '/' + BreloData::getEpubCoverFile();
}

StorageLayout::Path StorageLayout::bookCover(const QString &bookID) const
{
    const QString name = bookID + ".png";
    // Ignoring case keeps a book from overwriting the default cover on file systems that do not
    // tell case apart.
    if (!isPlainName(bookID) || name.compare(BreloData::getEpubCoverFile(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // `child` checks the name again with its ending: a bookID of 252 bytes is plain, but with
    // ".png" it has 256 and is refused.
    return child(coverRoot(), name);
}

StorageLayout::Path StorageLayout::storedCover(const QString &bookIconPath) const
{
    const Path path = below(m_root, bookIconPath);
    // The slash after the folder keeps out a sibling whose name merely begins like the cover
    // folder's.
    return path && path->startsWith(coverRoot() + '/') ? path : std::nullopt;
}

StorageLayout::Path StorageLayout::badgeFile(const QString &contentID, const QString &relativePath) const
{
    const Path folder = badgeFolder(contentID);
    return folder ? below(*folder, relativePath) : std::nullopt;
}

bool StorageLayout::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null) && name.toUtf8().size() <= longestName;
}

StorageLayout::Path StorageLayout::child(const QString &folder, const QString &name)
{
    return isPlainName(name) ? Path(folder + '/' + name) : std::nullopt;
}

StorageLayout::Path StorageLayout::below(const QString &folder, const QString &relativePath)
{
    const auto names = resolveSegments(relativePath);
    // A path such as "a/.." resolves to no names and is refused, so the result is not `folder`
    // itself.
    if (relativePath.startsWith('/') || !names || names->isEmpty())
        return std::nullopt;
    return folder + '/' + names->join('/');
}

StorageLayout::Path StorageLayout::below(const QString &folder, const QString &base, const QString &reference)
{
    if (reference.isEmpty() || reference.startsWith('/'))
        return std::nullopt;
    // The leading "./" keeps an empty `base` from making the path absolute. Base "text" with
    // reference "../img/a.png" resolves to img/a.png.
    return below(folder, "./" + base + '/' + reference);
}

StorageLayout::Path StorageLayout::served(const QString &folder, const QString &requestPath)
{
    const auto names = resolveSegments(requestPath);
    if (!names)
        return std::nullopt;
    QString path = folder;
    bool throughLink = false;
    for (const QString &name : *names) {
        path += '/' + name;
        throughLink = throughLink || QFileInfo(path).isSymLink();
    }
    // Disk targets are compared only when a link was met. A dangling link has an empty canonical
    // path and is refused.
    if (throughLink &&
        !(QFileInfo(path).canonicalFilePath() + '/').startsWith(QDir(folder).canonicalPath() + '/'))
        return std::nullopt;
    return path;
}
