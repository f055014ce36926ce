#include "shell/AnswerScoring.h"

#include "platform/TextCodecs.h"
#include "store/AnswerKey.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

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
        const QString kept = AnswerKey::keptText(answer);
        if (kept.isEmpty())
            continue;
        db.update("testLog",
                  {{"answer", kept},
                   {"result", AnswerKey::isRight(answer, question.value("correct").toString()) ? "1" : "0"},
                   {"tryNum", question.value("tryNum").toInt() + 1},
                   {"lastDate", now}},
                  {{"seqNum", question.value("seqNum")}});
    }
}
