#include "platform/ZipReader.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace {

constexpr size_t pieceSize = 256 << 10;

} // namespace

ZipReader::ZipReader(const QString &path) : m_buffer(pieceSize)
{
    int code = 0;
    m_archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &code);
    if (m_archive)
        return;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    fail(zip_error_strerror(&error));
    zip_error_fini(&error);
}

ZipReader::~ZipReader()
{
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
        if (const QString name = QString::fromUtf8(facts.name); !name.endsWith('/'))
            entries.append({facts.index, name, facts.size});
    }
    return entries;
}

bool ZipReader::extract(const Entry &entry, const QString &path)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(
        zip_fopen_index(m_archive, entry.index, 0), zip_fclose);
    if (!source)
        return fail(zip_strerror(m_archive));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());

    quint64 remaining = entry.size;
    while (const zip_int64_t length = zip_fread(source.get(), m_buffer.data(), m_buffer.size())) {
        if (length < 0)
            return fail(zip_file_strerror(source.get()));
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
