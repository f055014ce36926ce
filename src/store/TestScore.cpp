/*
 * Turns the "testLog" rows of one test into an outcome: `record` reads them, `of` counts the
 * verdicts and `store` writes the result to "badgeTest".
 */
#include "store/TestScore.h"

#include "store/SqliteBrelo.h"

#include <cmath>

int TestScore::score() const
{
    // Needs at least one question, or this divides zero by zero; `of` gives no score for an empty
    // list.
    return int(std::lround(right / double(questions.size()) * 100));
}

TestScore::Verdict TestScore::verdictOf(const Row &question)
{
    // Text that is no number, or a number such as 0.5, counts as not attempted, yet the question
    // still counts in the divisor of `score`.
    bool isNumber = false;
    const double result = question.value("result").toDouble(&isNumber);
    if (isNumber && result == 1)
        return Right;
    return isNumber && result == 0 ? Wrong : NotAttempted;
}

std::optional<TestScore> TestScore::of(const Rows &questions)
{
    if (questions.isEmpty())
        return std::nullopt;
    // The first row alone supplies the pass mark.
    return TestScore{.questions = questions,
                     .right = int(std::ranges::count(questions, Right, verdictOf)),
                     .wrong = int(std::ranges::count(questions, Wrong, verdictOf)),
                     .passScore = questions.first().value("passScore").toDouble()};
}

bool TestScore::store(const QString &contentID, const QString &testID) const
{
    return SqliteBrelo::getInstance().update("badgeTest",
                                             {{"result", passed() ? "passed" : "failed"}, {"score", score()}},
                                             {{"contentID", contentID}, {"testID", testID}});
}

RecordedTest TestScore::record(const QString &contentID, const QString &testID)
{
    const Rows questions = SqliteBrelo::getInstance().getTestLog(contentID, testID);
    RecordedTest recorded{.test = of(questions), .stored = !questions.failed()};
    // Without rows nothing is written, and `stored` stays true if the read succeeded.
    if (recorded.test && recorded.stored)
        recorded.stored = recorded.test->store(contentID, testID);
    return recorded;
}
