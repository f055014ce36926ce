#include "shell/AnswerScoring.h"

#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

bool isNumber(const QVariant &value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
}

/// Empty for what counts as no answer: nothing, null, false and the number 0. Several choices are joined by
/// commas.
QString answerText(const QVariant &answer)
{
    if ((isNumber(answer) || answer.typeId() == QMetaType::Bool) && answer.toDouble() == 0)
        return {};
    if (answer.typeId() != QMetaType::QVariantList)
        return Text::asText(answer);
    QStringList choices;
    for (const QVariant &choice : answer.toList())
        choices << Text::asText(choice);
    return choices.join(',');
}

bool isRight(const QVariant &answer, const QString &correct)
{
    return isNumber(answer) ? answer.toDouble() == correct.toDouble() : answerText(answer) == correct;
}

} // namespace

void AnswerScoring::swvEventTestLog()
{
    if (Text::isMissing(SharedData::getTestLogObj()))
        return;
    const QVariantMap report = SharedData::getTestLogObj().toMap();
    SharedData::setTestID(Text::asText(report.value("testID")));

    QVariantMap answers;
    for (const QVariant &element : report.value("answer").toList())
        answers.insert(Text::asText(element.toMap().value("id")), element.toMap().value("ans"));

    SqliteBrelo &db = SqliteBrelo::getInstance();
    const QString now = Text::getDateString();
    for (const Row &question : db.getTestLog(SharedData::getContentID(), SharedData::getTestID())) {
        const QVariant answer = answers.value(question.value("Q2Num").toString());
        if (answerText(answer).isEmpty())
            continue;
        db.update("testLog",
                  {{"answer", answerText(answer)},
                   {"result", isRight(answer, question.value("correct").toString()) ? "1" : "0"},
                   {"tryNum", question.value("tryNum").toInt() + 1},
                   {"lastDate", now}},
                  {{"seqNum", question.value("seqNum")}});
    }
}
