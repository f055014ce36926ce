/*
 * Judges an answer, fresh or read back from its kept text, against a correct text: numbers by
 * value, everything else by text.
 */
#include "store/AnswerKey.h"

#include "platform/TextCodecs.h"

#include <cmath>

namespace {

bool isNumber(const QVariant &value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
}

/// A text that names no number, such as "abc", must not read as 0.
std::optional<double> asNumber(const QString &text)
{
    bool isNumeric = false;
    const double number = text.toDouble(&isNumeric);
    return isNumeric && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

namespace AnswerKey {

QString keptText(const QVariant &answer)
{
    // Zero and false are kept as empty text, the same as an empty answer.
    if ((isNumber(answer) || answer.typeId() == QMetaType::Bool) && answer.toDouble() == 0)
        return {};
    if (answer.typeId() != QMetaType::QVariantList)
        return Text::asText(answer);
    QStringList choices;
    // A list of 1 and 3 becomes "1,3", so the order of the choices counts when texts are compared.
    for (const QVariant &choice : answer.toList())
        choices << Text::asText(choice);
    return choices.join(',');
}

bool isRight(const QVariant &answer, const QString &correct)
{
    if (!isNumber(answer))
        return keptText(answer) == correct;
    // A key of "2.50" matches the number 2.5, which a comparison of texts would miss; a key that
    // names no number matches none.
    const auto key = asNumber(correct);
    return key && *key == answer.toDouble();
}

bool isKeptRight(const QString &kept, const QString &correct)
{
    const auto number = asNumber(kept);
    return number ? isRight(*number, correct) : isRight(kept, correct);
}

} // namespace AnswerKey
