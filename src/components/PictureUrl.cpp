/*
 * Encodes the picture as PNG in memory and wraps it in a base64 data address.
 */
#include "components/PictureUrl.h"

#include <QBuffer>

QUrl pictureUrl(const QImage &picture)
{
    QBuffer png;
    if (picture.isNull() || !picture.save(&png, "PNG"))
        return {};
    return QUrl("data:image/png;base64," + png.data().toBase64());
}
