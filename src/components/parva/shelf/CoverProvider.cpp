#include "components/parva/shelf/CoverProvider.h"

#include "platform/Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

namespace {

/// A cover whose shape differs from the tile's by less than this is cropped; any other is shown whole.
constexpr double croppedShare = 0.06;

QSize shownSize(QSize original, QSize tile)
{
    const QSize filling = original.scaled(tile, Qt::KeepAspectRatioByExpanding);
    const QSize limit = tile * (1 + croppedShare);
    const bool nearlyFits = filling.width() <= limit.width() && filling.height() <= limit.height();
    return nearlyFits ? filling : original.scaled(tile, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// The colour of middling brightness along a picture's edge, which is that of its ground if it has one.
QColor edgeColour(const QImage &picture)
{
    QList<QRgb> edge;
    for (int x = 0; x < picture.width(); ++x)
        edge << picture.pixel(x, 0) << picture.pixel(x, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        edge << picture.pixel(0, y) << picture.pixel(picture.width() - 1, y);
    const auto middle = edge.begin() + edge.size() / 2;
    std::ranges::nth_element(edge, middle, {}, qOverload<QRgb>(qGray));
    return QColor::fromRgba(*middle);
}

/// The cover in the middle of the tile, with its ground carried on into what its shape leaves free.
QImage filled(const QImage &cover, QSize tile)
{
    QImage face(tile, QImage::Format_ARGB32_Premultiplied);
    face.fill(edgeColour(cover));
    QPainter(&face).drawImage((tile.width() - cover.width()) / 2, (tile.height() - cover.height()) / 2,
                              cover);
    return face;
}

} // namespace

QString CoverProvider::address(const StorageLayout::Path &file)
{
    const QFileInfo info(file.value_or(""));
    if (!info.isFile())
        return {};
    // In hexadecimal, because an address does not keep every character of a file name as it is.
    return QString("image://%1/%2/%3-%4")
        .arg(name, file->toUtf8().toHex())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .arg(info.size());
}

QImage CoverProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    *size = requestedSize.expandedTo({1, 1});
    QImage picture(*size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    const QString path = QString::fromUtf8(QByteArray::fromHex(id.section('/', 0, 0).toLatin1()));
    const QImage cover = Pictures::read(path, [size](QSize original) { return shownSize(original, *size); });
    if (!cover.isNull()) {
        const double radius = id.section('/', 2).toDouble() * size->width();
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(filled(cover, *size));
        painter.drawRoundedRect(picture.rect(), radius, radius);
    }
    return picture;
}
