#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct zip;

/// Reads a ZIP archive entry by entry, without ever holding an entry whole. No byte of the archive serves two
/// entries: an archive whose entries overlap, and so would write far more than it holds, fails at the first
/// entry that reads bytes of another.
class ZipReader
{
public:
    struct Entry {
        quint64 index;
        QString name;
        quint64 size; ///< as the archive declares it
    };

    explicit ZipReader(const QString &path);
    ~ZipReader();
    Q_DISABLE_COPY_MOVE(ZipReader)

    bool isOpen() const { return m_archive != nullptr; }
    /// Why the archive could not be opened, or the last extraction failed.
    const QString &error() const { return m_error; }

    /// The entries that are not folders, in the archive's order.
    QList<Entry> files() const;

    /// Writes the entry's bytes as a plain file, whatever kind of file it claims to be. Fails for an entry
    /// that is damaged or not of its declared size.
    bool extract(const Entry &entry, const QString &path);

private:
    struct Source;

    bool fail(const QString &reason);
    bool failInLibrary(const char *reason);

    std::unique_ptr<Source> m_source;
    zip *m_archive = nullptr;
    std::vector<char> m_buffer;
    QString m_error;
};
