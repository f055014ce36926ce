/*
 * Writes a picture and its keyword texts as a PNG byte stream, and reads such texts back. encode()
 * compresses the pixels before it writes anything, then lays down signature, header, text chunks,
 * image data and end chunk. The texts have to precede the image data, because getMetaData() stops
 * there.
 */
#include "components/parva/badges/BadgePng.h"

#include <QtEndian>

#include <zlib.h>

namespace BadgePng {
namespace {

constexpr QByteArrayView signature("\x89PNG\r\n\x1a\n");
constexpr quint32 IHDR_ID = 0x49484452;
constexpr quint32 IEND_ID = 0x49454E44;
constexpr qsizetype longestKeyword = 79;
constexpr qsizetype chunkFrame = 12; ///< length, type and CRC

QByteArray bigEndian(quint32 number)
{
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToBigEndian(number, bytes.data());
    return bytes;
}

const Bytef *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const Bytef *>(data.constData());
}

QByteArray header(const QImage &image)
{
    constexpr char bitDepth = 8, rgbWithAlpha = 6, deflate = 0, standardFilters = 0, notInterlaced = 0;
    // Thirteen bytes: two four-byte sides, then five single-byte settings. They have to agree with
    // what rows() lays out.
    return bigEndian(image.width()) + bigEndian(image.height()) + bitDepth + rgbWithAlpha + deflate +
           standardFilters + notInterlaced;
}

QByteArray rows(const QImage &image)
{
    constexpr char noFilter = 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray data;
    // One filter byte precedes each row, so a 2 by 2 picture takes 16 + 2 = 18 bytes.
    data.reserve(pixels.sizeInBytes() + pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        data.append(noFilter).append(QByteArrayView(pixels.constScanLine(y), 4 * qsizetype(pixels.width())));
    return data;
}

QByteArray compressed(const QByteArray &data)
{
    // compressBound() gives the worst case; compress() then overwrites size with the length really
    // used, to which the buffer is cut.
    uLongf size = compressBound(data.size());
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    const int status = compress(reinterpret_cast<Bytef *>(stream.data()), &size, bytesOf(data), data.size());
    return status == Z_OK ? stream.first(qsizetype(size)) : QByteArray();
}

} // namespace

QByteArray encode(const QImage &image, const MetaData &metaData)
{
    const QByteArray imageData = image.isNull() ? QByteArray() : compressed(rows(image));
    if (imageData.isEmpty())
        return {};
    QByteArray png = signature.toByteArray();
    writeChunk(png, IHDR_ID, header(image));
    for (const auto &[keyword, text] : metaData)
        writeChunk_tEXt(png, keyword, text);
    writeChunk(png, IDAT_ID, imageData);
    writeChunk(png, IEND_ID);
    return png;
}

void writeChunk(QByteArray &png, quint32 type, const QByteArray &data)
{
    // The CRC covers the type and the data but not the length.
    const QByteArray checked = bigEndian(type) + data;
    png += bigEndian(data.size()) + checked + bigEndian(crc32_z(0, bytesOf(checked), checked.size()));
}

void writeChunk_tEXt(QByteArray &png, const QString &keyword, const QString &text)
{
    if (!keyword.isEmpty() && keyword.size() <= longestKeyword)
        writeChunk(png, tEXt_ID, keyword.toLatin1() + '\0' + text.toLatin1());
}

MetaData getMetaData(const QByteArray &png)
{
    MetaData metaData;
    for (qint64 start = signature.size(); start + chunkFrame <= png.size();) {
        const qint64 length = qFromBigEndian<quint32>(png.constData() + start);
        const auto type = qFromBigEndian<quint32>(png.constData() + start + 4);
        // The length comes from the file, so it is added in 64 bits, where even 4294967295 cannot
        // wrap. A chunk that runs past the end stops the reading, and the texts found so far are
        // kept.
        if (type == IDAT_ID || start + chunkFrame + length > png.size())
            break;
        if (type == tEXt_ID) {
            const QString data = QString::fromLatin1(png.constData() + start + 8, length);
            // Splits at the first NUL; later ones stay in the text.
            metaData.emplaceBack(data.section(QChar::Null, 0, 0), data.section(QChar::Null, 1));
        }
        start += chunkFrame + length;
    }
    return metaData;
}

} // namespace BadgePng
