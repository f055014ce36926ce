#pragma once

#include <QImage>

#include <functional>

/// The only place where a picture from outside is decoded. Its content tells its format. One that is broken,
/// too large, or a drawing that names other files gives the null image.
namespace Pictures {

/// The size at which to decode a picture of the given size.
using Scaling = std::function<QSize(QSize)>;

QImage decode(const QByteArray &bytes);
QImage read(const QString &path, const Scaling &scaling = {});

} // namespace Pictures
