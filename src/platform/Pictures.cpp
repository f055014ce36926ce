#include "platform/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

namespace {

/// The toolkit limits only the scaled result, but a progressive JPEG is held whole on the way there.
constexpr qint64 mostPixels = 64 << 20;

/// The toolkit opens whatever file a drawing names as a picture or a style sheet, even the drawing itself.
bool isSelfContained(QIODevice &drawing)
{
    QXmlStreamReader xml(&drawing);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.processingInstructionTarget() == u"xml-stylesheet" ||
            (xml.isStartElement() && xml.name().endsWith(u"image", Qt::CaseInsensitive)))
            return false;
    }
    return !xml.hasError() && drawing.reset();
}

QImage decodeFrom(QIODevice &source, const Pictures::Scaling &scaling)
{
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    if (reader.format().startsWith("svg") && !isSelfContained(source))
        return {};
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > mostPixels)
        return {};
    if (scaling)
        reader.setScaledSize(scaling(size));
    return reader.read();
}

} // namespace

namespace Pictures {

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return decodeFrom(buffer, {});
}

QImage read(const QString &path, const Scaling &scaling)
{
    QFile file(path);
    return decodeFrom(file, scaling);
}

} // namespace Pictures
