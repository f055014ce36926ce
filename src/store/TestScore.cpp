#include "store/TestScore.h"

#include "store/SqliteBrelo.h"

#include <cmath>

int TestScore::score() const
{
    return int(std::lround(right / double(questions.size()) * 100));
}

TestScore::Verdict TestScore::verdictOf(const Row &question)
{
    bool isNumber = false;
    const double result = question.value("result").toDouble(&isNumber);
    if (isNumber && result == 1)
        return Right;
    return isNumber && result == 0 ? Wrong : NotAttempted;
}

std::optional<TestScore> TestScore::record(const QString &contentID, const QString &testID)
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const Rows questions = db.getTestLog(contentID, testID);
    if (questions.isEmpty())
        return std::nullopt;

    const TestScore test{.questions = questions,
                         .right = int(std::ranges::count(questions, Right, verdictOf)),
                         .wrong = int(std::ranges::count(questions, Wrong, verdictOf)),
                         .passScore = questions.first().value("passScore").toDouble()};
    db.update("badgeTest", {{"result", test.passed() ? "passed" : "failed"}, {"score", test.score()}},
              {{"contentID", contentID}, {"testID", testID}});
    return test;
}
