/*
 * Unpacks a ZIP archive: opens it, checks the summed sizes against the free space, then extracts
 * entry by entry. What was written before a failure stays in the folder.
 */
#include "store/download/Unpack.h"

#include "platform/ZipReader.h"
#include "store/StorageLayout.h"

#include <QDir>

#include <filesystem>

namespace {

bool fitsOnDisk(const QList<ZipReader::Entry> &entries, const QString &folder)
{
    // A disk that does not tell its free space answers -1, which sets no limit here.
    std::error_code unknown;
    quint64 room = std::filesystem::space(folder.toStdU16String(), unknown).available;
    for (const ZipReader::Entry &entry : entries) {
        // With 100 bytes free, entries of 60 and 50 are refused, as 40 are left after the first.
        // Comparing before subtracting keeps the unsigned room from wrapping.
        if (entry.size > room)
            return false;
        room -= entry.size;
    }
    return true;
}

} // namespace

std::optional<QString> unpackArchive(const QString &archive, const QString &folder,
                                     const std::function<void(int)> &progress)
{
    ZipReader reader(archive);
    if (!reader.isOpen())
        return reader.error();
    const QList<ZipReader::Entry> entries = reader.files();
    // The folder has to exist before its disk can be asked for free space.
    if (!QDir().mkpath(folder) || !fitsOnDisk(entries, folder))
        return "No room for the entries";

    QString lastParent = folder;
    qsizetype done = 0;
    for (const ZipReader::Entry &entry : entries) {
        if (const auto path = StorageLayout::below(folder, entry.name)) {
            const QString parent = path->left(path->lastIndexOf('/'));
            // Only a change of parent calls mkpath; the folder itself exists already.
            if (parent != std::exchange(lastParent, parent))
                QDir().mkpath(parent);
            if (!reader.extract(entry, *path))
                return reader.error();
        }
        // Three entries report 33, 66 and 100; skipped ones count too.
        if (progress)
            progress(int(100 * ++done / entries.size()));
    }
    return std::nullopt;
}
