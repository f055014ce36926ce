/*
 * Decodes queries through the Text codecs and turns an empty result into a std::invalid_argument
 * with a fixed message.
 */
#include "localserver/utils/ParamUtil.h"

#include "platform/TextCodecs.h"

#include <stdexcept>

namespace {

constexpr auto malformedEscape = "The query holds a malformed escape.";

template <typename T>
T orFail(std::optional<T> value, const char *message)
{
    if (!value)
        throw std::invalid_argument(message);
    return *std::move(value);
}

} // namespace

namespace ParamUtil {

QMap<QString, QString> deserialize(const QString &query)
{
    return orFail(Text::deserialize(query), malformedEscape);
}

QVariant json(const QString &query)
{
    const QString text = orFail(Text::decodeURIComponent(query), malformedEscape);
    return orFail(Text::parseJson(text), "The query is not JSON.");
}

QVariant jsonPart(const QString &query)
{
    QVariant object;
    for (const QString &piece : query.split('&')) {
        // The brace is looked for before decoding, so a piece that begins with "%7B" is passed
        // over. Each match is decoded, so a malformed one throws even if a later one would have
        // replaced it.
        if (piece.startsWith('{'))
            object = json(piece);
    }
    return object;
}

} // namespace ParamUtil
