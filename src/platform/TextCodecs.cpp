/*
 * Converts text and values to and from the forms used in URLs, queries, JavaScript, JSON and
 * dates, through free functions that keep no state between calls. unescape() and
 * decodeUnicodeEscapes() share one loop and differ only in their pattern, deserialize() decodes
 * its values with decodeURIComponent(), and javascriptCall() quotes its arguments with
 * scriptLiteral(). An empty optional means failure and differs from an empty text.
 */
#include "platform/TextCodecs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

/// Replaces each match by the code unit that its first group gives in hexadecimal.
QString decodeEscapes(const QString &text, const QRegularExpression &escape)
{
    QString decoded;
    qsizetype position = 0;
    for (const QRegularExpressionMatch &match : escape.globalMatch(text)) {
        decoded += QStringView(text).mid(position, match.capturedStart() - position);
        decoded += QChar(match.captured(1).toUShort(nullptr, 16));
        position = match.capturedEnd();
    }
    return decoded + text.mid(position);
}

} // namespace

namespace Text {

QString encodeURIComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

std::optional<QString> decodeURIComponent(const QString &text)
{
    if (!text.contains('%'))
        return text;
    // fromPercentEncoding() reports no errors, so "100%" or "%4g" must be caught before it runs.
    static const QRegularExpression malformed("%(?![0-9A-Fa-f]{2})");
    if (text.contains(malformed))
        return std::nullopt;
    // Stateless makes a sequence cut off at the end an error; ConvertInitialBom keeps a leading
    // %EF%BB%BF as U+FEFF.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder runs only on conversion to QString, so the result needs this type, and
    // hasError() must come afterwards.
    const QString decoded = utf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    return utf8.hasError() ? std::nullopt : std::optional(decoded);
}

QString unescape(const QString &text)
{
    // The branch reset (?| numbers both alternatives as group 1, the one that decodeEscapes()
    // reads: "%u0041" and "%41" both give "A".
    static const QRegularExpression escape("%(?|u([0-9A-Fa-f]{4})|([0-9A-Fa-f]{2}))");
    return decodeEscapes(text, escape);
}

QString decodeUnicodeEscapes(const QString &text)
{
    static const QRegularExpression escape(R"(\\u([0-9A-Fa-f]{4}))");
    return decodeEscapes(text, escape);
}

std::optional<QMap<QString, QString>> deserialize(const QString &query)
{
    QMap<QString, QString> pairs;
    for (const QString &part : query.split('&')) {
        QStringList pieces = part.split('=');
        if (pieces.size() != 2)
            continue;
        // Blanks go in before decoding, so that an escaped plus survives: "a+b%2Bc" gives "a b+c".
        const auto value = decodeURIComponent(pieces[1].replace('+', ' '));
        if (!value)
            return std::nullopt;
        // A repeated name keeps its last value.
        pairs.insert(pieces[0], *value);
    }
    return pairs;
}

QString base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString scriptLiteral(const QString &text)
{
    QString literal = "\"";
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '"' || code == '\\')
            literal += QString('\\') + character;
        else if (code < 0x20 || code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
            literal += QString("\\u%1").arg(int(code), 4, 16, QChar('0'));
        else
            literal += character;
    }
    return literal + '"';
}

QString javascriptCall(const QString &function, const QStringList &arguments)
{
    QStringList literals;
    for (const QString &argument : arguments)
        literals << scriptLiteral(argument);
    return "javascript:" + function + '(' + literals.join(',') + ')';
}

bool isFunctionName(const QString &name)
{
    // Unlike $, \z does not match before a final line break, so "name\n" is refused.
    static const QRegularExpression pattern(R"(\A[a-zA-Z][0-9a-zA-Z]*\z)");
    return name.contains(pattern);
}

QString getDateString(const QDateTime &instant)
{
    return instant.toLocalTime().toString("yyyy-MM-dd HH:mm:ss:zzz");
}

QString isoDate(const QDateTime &instant)
{
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QVariant> parseJson(const QString &text)
{
    // Qt parses only lists and objects at the top level.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    // "5" is parsed as "[5]". Empty text gives no element and "1,2" gives two, so both yield
    // nothing, as does a syntax error; "null" yields a value that isMissing() recognises.
    return wrapped.size() == 1 ? std::optional(wrapped.first().toVariant()) : std::nullopt;
}

bool isMissing(const QVariant &value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
}

QString asText(const QVariant &value, const QString &whenMissing)
{
    if (isMissing(value))
        return whenMissing;
    switch (value.typeId()) {
    case QMetaType::Double:
        // The format 'f' writes no exponent: 1e21 comes out with all its digits.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

int asInt(const QVariant &value)
{
    const double number = value.toDouble();
    // The range is tested first because casting a double that does not fit is undefined. NaN fails
    // the comparison and gives 0; fractions are cut off, so -2.7 gives -2.
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

} // namespace Text
