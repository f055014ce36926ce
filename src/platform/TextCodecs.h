#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <optional>

/// The text forms in which values travel between the application, its database and web pages.
namespace Text {

/// Every UTF-8 byte but letters, digits and - _ . ! ~ * ' ( ) as %XX.
QString encodeURIComponent(const QString &text);

/// The reverse; nothing when an escape is malformed or the bytes are not UTF-8. A "+" stays.
std::optional<QString> decodeURIComponent(const QString &text);

/// %XX and %uXXXX become the code unit that they name; anything else stays.
QString unescape(const QString &text);

/// The same for a backslash, "u" and four hexadecimal digits.
QString decodeUnicodeEscapes(const QString &text);

/// The name=value pairs of a query. A part without exactly one "=" is skipped; values are decoded with "+" as
/// a blank, names are not. Nothing when a value holds a malformed escape.
std::optional<QMap<QString, QString>> deserialize(const QString &query);

QString base64(const QString &text);

/// A JavaScript string literal, quotes included, that reads back as exactly this text.
QString scriptLiteral(const QString &text);

/// `javascript:function("first","second")`, without a final semicolon.
QString javascriptCall(const QString &function, const QStringList &arguments = {});

/// Whether a name that a page supplies may be called: a letter, then letters and digits.
bool isFunctionName(const QString &name);

/// Local time as 2015-01-26 09:28:17:068; such texts sort in time order.
QString getDateString(const QDateTime &instant = QDateTime::currentDateTime());

/// UTC as 2015-01-26T00:28:17.068Z.
QString isoDate(const QDateTime &instant);

/// A JSON value of any type as maps, lists, texts, numbers, Booleans and null; nothing when it is not JSON.
std::optional<QVariant> parseJson(const QString &text);

/// Whether a value from JSON or the database is absent or null. The empty text is neither.
bool isMissing(const QVariant &value);

/// Such a value as text: a number in its shortest decimal form, a list or map as JSON.
QString asText(const QVariant &value, const QString &whenMissing = "");

/// Such a value as a whole number; 0 when it is not numeric.
int asInt(const QVariant &value);

} // namespace Text
