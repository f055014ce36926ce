/*
 * Feeds a ZIP file to libzip through a source of its own, so that the bytes read can be booked to
 * the entry they serve. extract() names that entry in the source before opening it; libzip then
 * calls back through answer() to read(), where claim() refuses bytes booked to another entry.
 * Bookings last as long as the reader, so overlaps are found across separate extractions. Call
 * extract() only when isOpen() holds.
 */
#include "platform/ZipReader.h"

#include <QFile>
#include <QScopeGuard>

#include <zip.h>

#include <map>
#include <optional>

namespace {

// 262144 bytes, the most that extract() holds of an entry's content at a time.
constexpr size_t pieceSize = 256 << 10;

} // namespace

/// The archive file as the library reads it, noting which entry each byte is read for.
struct ZipReader::Source {
    explicit Source(const QString &path) : file(path) { zip_error_init(&error); }
    ~Source() { zip_error_fini(&error); }

    static zip_int64_t callback(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t answer(void *data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t read(char *data, zip_uint64_t length);
    bool claim(quint64 start, quint64 end, quint64 entry);
    // libzip sees only the -1 here and fetches the code afterwards with ZIP_SOURCE_ERROR.
    zip_int64_t failed(int code)
    {
        zip_error_set(&error, code, 0);
        return -1;
    }

    QFile file;
    zip_error_t error;
    /// The entry being read; none while the library reads the directory.
    std::optional<quint64> reader;
    /// The stretches already read for an entry, apart from each other: start → end, entry.
    std::map<quint64, std::pair<quint64, quint64>> stretches;
    // Kept apart from the error code so that failInLibrary() can name the cause more exactly than
    // libzip does. It is not reset.
    bool overlapped = false;
};

zip_int64_t ZipReader::Source::callback(void *state, void *data, zip_uint64_t length,
                                        zip_source_cmd_t command)
{
    return static_cast<Source *>(state)->answer(data, length, command);
}

zip_int64_t ZipReader::Source::answer(void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // The constructor of ZipReader has already opened the file, so opening only rewinds it.
        return file.seek(0) ? 0 : failed(ZIP_ER_SEEK);
    case ZIP_SOURCE_READ:
        return read(static_cast<char *>(data), length);
    case ZIP_SOURCE_CLOSE:
    // Nothing is released here: the Source belongs to the ZipReader, not to libzip.
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *facts = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error);
        if (!facts)
            return -1;
        zip_stat_init(facts);
        facts->size = file.size();
        facts->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error, data, length);
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t to = zip_source_seek_compute_offset(file.pos(), file.size(), data, length, &error);
        return to >= 0 && file.seek(to) ? 0 : failed(ZIP_ER_SEEK);
    }
    case ZIP_SOURCE_TELL:
        return file.pos();
    case ZIP_SOURCE_SUPPORTS:
        // Lists the commands answered above, ended by -1. Without any write command the archive is
        // read-only.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
        return failed(ZIP_ER_OPNOTSUPP);
    }
}

zip_int64_t ZipReader::Source::read(char *data, zip_uint64_t length)
{
    // The position is taken before the read moves it, and the length is capped to fit a signed
    // 64-bit number.
    const qint64 start = file.pos(), got = file.read(data, qint64(std::min<zip_uint64_t>(length, INT64_MAX)));
    if (got < 0)
        return failed(ZIP_ER_READ);
    // Reads of the directory, when no entry is set, and reads at the end of the file book nothing.
    if (reader && got > 0 && !claim(start, start + got, *reader)) {
        overlapped = true;
        return failed(ZIP_ER_INCONS);
    }
    return got;
}

/// False when a byte of the stretch was read for another entry.
bool ZipReader::Source::claim(quint64 start, quint64 end, quint64 entry)
{
    // Stretches of the same entry that touch merge, so that a long entry read piece by piece stays one.
    const auto joins = [&](quint64 otherEnd, quint64 owner) {
        return otherEnd > start || (otherEnd == start && owner == entry);
    };
    // Ends are exclusive and stretches never overlap, so of those that begin before start only the
    // nearest can reach it. With 0–100 booked to entry 5, a claim of 100–150 by entry 5 gives
    // 0–150, the same claim by entry 6 is booked beside it, and 90–120 by entry 6 fails.
    auto next = stretches.lower_bound(start);
    if (next != stretches.begin() && joins(std::prev(next)->second.first, std::prev(next)->second.second))
        --next;
    while (next != stretches.end() &&
           (next->first < end || (next->first == end && next->second.second == entry))) {
        if (next->second.second != entry)
            return false;
        // An entry may read its own bytes again; the new stretch absorbs each one that it meets.
        start = std::min(start, next->first);
        end = std::max(end, next->second.first);
        next = stretches.erase(next);
    }
    stretches.emplace_hint(next, start, std::pair{end, entry});
    return true;
}

ZipReader::ZipReader(const QString &path) : m_source(std::make_unique<Source>(path)), m_buffer(pieceSize)
{
    if (!m_source->file.open(QIODevice::ReadOnly)) {
        fail(m_source->file.errorString());
        return;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_function_create(&Source::callback, m_source.get(), &error);
    // libzip takes over the source only when opening succeeds, so after a failure it must be freed
    // here.
    if (source && !(m_archive = zip_open_from_source(source, ZIP_RDONLY, &error)))
        zip_source_free(source);
    // The message belongs to the error, so it is copied before zip_error_fini().
    if (!m_archive)
        fail(zip_error_strerror(&error));
    zip_error_fini(&error);
}

ZipReader::~ZipReader()
{
    // Discarding calls back into the Source, which is still alive here because members are
    // destroyed after this body.
    if (m_archive)
        zip_discard(m_archive);
}

QList<ZipReader::Entry> ZipReader::files() const
{
    QList<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(m_archive, index, 0, &facts) != 0)
            continue;
        // The archive's own index is kept, since skipped folders shift the positions in the list.
        if (const QString name = QString::fromUtf8(facts.name); !name.endsWith('/'))
            entries.append({facts.index, name, facts.size});
    }
    return entries;
}

bool ZipReader::extract(const Entry &entry, const QString &path)
{
    // Set before the entry is opened, so that reads made while opening it are booked too; the
    // guard clears it on every return.
    m_source->reader = entry.index;
    const auto readerGone = qScopeGuard([this] { m_source->reader.reset(); });
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(
        zip_fopen_index(m_archive, entry.index, 0), zip_fclose);
    if (!source)
        return failInLibrary(zip_strerror(m_archive));
    QFile file(path);
    // Unbuffered, so that a full disk shows in write() and not in a later flush that nobody
    // checks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());

    quint64 remaining = entry.size;
    // Zero ends the loop, while -1 enters it and is handled first, before the cast to unsigned.
    while (const zip_int64_t length = zip_fread(source.get(), m_buffer.data(), m_buffer.size())) {
        if (length < 0)
            return failInLibrary(zip_file_strerror(source.get()));
        // Checked before writing: with 10 bytes declared and pieces of 6 and 6, the second exceeds
        // the remaining 4 and is not written. The first stays in the file at path.
        if (quint64(length) > remaining)
            return fail("An entry exceeds its declared size");
        if (file.write(m_buffer.data(), length) != length)
            return fail(file.errorString());
        remaining -= length;
    }
    return remaining == 0 || fail("An entry ends before its declared size");
}

bool ZipReader::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool ZipReader::failInLibrary(const char *reason)
{
    // When a claim was refused, libzip's own text would speak only of an inconsistent archive.
    return fail(m_source->overlapped ? "Entries of the archive overlap one another" : reason);
}
