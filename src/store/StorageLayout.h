#pragma once

#include <QString>

#include <optional>

/// Every path in the application storage folder, and the only place where a name from outside becomes a path.
/// Paths are absolute, use "/" and do not end in one. A name that would leave its folder, or name the folder
/// itself, gives no path.
class StorageLayout
{
public:
    using Path = std::optional<QString>;

    explicit StorageLayout(const QString &root);

    const QString &root() const { return m_root; }

    // Outside the document root, and so never served
    QString tokenKeyFile() const { return m_root + "/token.key"; }
    QString webProfile() const { return m_root + "/web"; }
    /// Exists from the start of a reset until all of its work has reached the disk.
    QString resetMark() const { return m_root + "/reset.partial"; }
    QString firstRunStaging() const { return m_root + "/data.partial"; }
    QString downloadStaging() const { return m_root + "/download.partial"; }
    QString favoriteStaging() const { return m_root + "/favorite.partial"; }
    /// Holds folders while they are deleted in the background.
    QString trash() const { return m_root + "/trash"; }

    /// The document root of the loopback server; its absence marks the first run.
    QString docRoot() const;
    QString contentRoot() const;
    QString coverRoot() const;
    QString defaultCover() const;
    QString workRoot() const { return docRoot() + "/tempwork"; }
    QString badgesRoot() const { return docRoot() + "/mybadges"; }
    QString favoritesRoot() const { return docRoot() + "/sparereader/bookshelf"; }

    Path archive(const QString &name) const { return child(contentRoot(), name); }
    Path bookFolder(const QString &bookID) const { return child(contentRoot(), bookID); }
    /// Where a book's own cover is written; never the default cover.
    Path bookCover(const QString &bookID) const;
    /// The file that a row's bookIconPath names, when that lies in the cover folder.
    Path storedCover(const QString &bookIconPath) const;
    Path favoriteFolder(const QString &contentID) const { return child(favoritesRoot(), contentID); }
    Path badgeFolder(const QString &contentID) const { return child(badgesRoot(), contentID); }
    Path badgeFile(const QString &contentID, const QString &relativePath) const;
    Path bakedBadge(const QString &contentID) const { return badgeFile(contentID, contentID + ".png"); }

    /// An absolute path of this layout in the form that the database keeps: relative to the storage folder.
    QString relative(const QString &path) const { return path.mid(m_root.size() + 1); }

    /// Whether the text can be the name of one file: not empty, "." or "..", without a separator, not too
    /// long.
    static bool isPlainName(const QString &name);
    /// The entry of a folder with this one name.
    static Path child(const QString &folder, const QString &name);
    /// What a relative path names below a folder, with its dot segments resolved.
    static Path below(const QString &folder, const QString &relativePath);
    /// The same for a reference that starts from `base`, which is itself a path below the folder.
    static Path below(const QString &folder, const QString &base, const QString &reference);
    /// What a decoded request path names in a served folder, which may be the folder itself. Links are
    /// followed before the test.
    static Path served(const QString &folder, const QString &requestPath);

private:
    QString m_root;
};
