#include "shell/AnswerScoring.h"

#include "platform/TextCodecs.h"
#include "store/AnswerKey.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

bool AnswerScoring::swvEventTestLog()
{
    if (Text::isMissing(SharedData::getTestLogObj()))
        return true;
    const QVariantMap report = SharedData::getTestLogObj().toMap();
    SharedData::setTestID(Text::asText(report.value("testID")));

    QVariantMap answers;
    for (const QVariant &element : report.value("answer").toList())
        answers.insert(Text::asText(element.toMap().value("id")), element.toMap().value("ans"));

    SqliteBrelo &db = SqliteBrelo::getInstance();
    const QString now = Text::getDateString();
    // One report is one attempt: its rows change together or not at all.
    return db.transaction([&] {
        const Rows questions = db.getTestLog(SharedData::getContentID(), SharedData::getTestID());
        return !questions.failed() && std::ranges::all_of(questions, [&](const Row &question) {
            const QVariant answer = answers.value(question.value("Q2Num").toString());
            const QString kept = AnswerKey::keptText(answer);
            return kept.isEmpty() ||
                   db.update("testLog",
                             {{"answer", kept},
                              {"result",
                               AnswerKey::isRight(answer, question.value("correct").toString()) ? "1" : "0"},
                              {"tryNum", question.value("tryNum").toInt() + 1},
                              {"lastDate", now}},
                             {{"seqNum", question.value("seqNum")}});
        });
    });
}
