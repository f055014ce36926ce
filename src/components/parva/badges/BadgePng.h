#pragma once

#include <QImage>

/// The PNG files of baked badges: pixels and text chunks, nothing else.
namespace BadgePng {

/// Keywords with their texts, in the order of their chunks.
using MetaData = QList<std::pair<QString, QString>>;

/// The character set of the text chunks. A text must keep within it.
inline constexpr QLatin1String CHAR_SET("iso-8859-1");
inline constexpr quint32 IDAT_ID = 0x49444154;
inline constexpr quint32 tEXt_ID = 0x74455874;

/// Eight bits each of red, green, blue and alpha, unfiltered, in one data chunk. Empty when that fails.
QByteArray encode(const QImage &image, const MetaData &metaData = {});
void writeChunk(QByteArray &png, quint32 type, const QByteArray &data = {});
/// Writes nothing for a keyword that is empty or too long.
void writeChunk_tEXt(QByteArray &png, const QString &keyword, const QString &text);

/// The text chunks before the image data.
MetaData getMetaData(const QByteArray &png);

} // namespace BadgePng
