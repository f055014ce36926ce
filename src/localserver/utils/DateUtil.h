#pragma once

#include <QDateTime>

#include <optional>

/// HTTP dates, such as "Mon, 26 Jan 2015 00:28:17 GMT".
namespace DateUtil {

/// Nothing for any other form or zone. A field that is out of range carries into the next larger one.
std::optional<QDateTime> fromRFC822(const QString &text);

QString toRFC822(const QDateTime &instant);

} // namespace DateUtil
