#pragma once

#include <QMap>
#include <QVariant>

/// The forms of a request's query. Each throws std::invalid_argument for a query that does not decode; the
/// message never quotes the query, which may hold secrets.
namespace ParamUtil {

/// The name=value pairs.
QMap<QString, QString> deserialize(const QString &query);

/// The whole query as one percent-encoded JSON value.
QVariant json(const QString &query);

/// The object of the last "&"-separated piece that begins with a literal "{"; invalid when there is none.
QVariant jsonPart(const QString &query);

} // namespace ParamUtil
