#pragma once

#include <QList>
#include <QString>

#include <vector>

struct zip;

/// Reads a ZIP archive entry by entry, without ever holding an entry whole.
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
    bool fail(const QString &reason);

    zip *m_archive = nullptr;
    std::vector<char> m_buffer;
    QString m_error;
};
