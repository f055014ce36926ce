#pragma once

#include <QVariant>

/// How a learner's answer is judged against a question's key, both when a page reports it and when a
/// corrected course judges the kept answers again.
namespace AnswerKey {

/// The answer as it is kept: empty for what counts as no answer (nothing, null, false, the number 0 and the
/// empty text). Several choices are joined by commas.
QString keptText(const QVariant &answer);

/// Whether the answer is right. A number matches a key that reads as the same number ("2", "02" and "2.0"
/// for 2); any other answer matches only a key of the same text.
bool isRight(const QVariant &answer, const QString &correct);

/// Whether a kept answer is right. Only its text is kept, so one that reads as a number counts as that
/// number, as a number given as the answer would.
bool isKeptRight(const QString &kept, const QString &correct);

} // namespace AnswerKey
