/*
 * Turns a score into texts, visibility and ring angles. The constructor starts with no score,
 * which hides the result; the texts and sweeps then keep their former values unseen.
 */
#include "components/parva/records/ScoreDisplay.h"

#include "platform/TextCodecs.h"

ScoreDisplay::ScoreDisplay(QObject *owner, const QString &name) : QObject(owner)
{
    setObjectName(name);
    tensuuDisp(std::nullopt);
}

void ScoreDisplay::tensuuDisp(const std::optional<TestScore> &test)
{
    testResultFeedback.setVisible(test.has_value());
    testResultbase.setVisible(test.has_value());
    passImage.setVisible(test && test->passed());
    failImage.setVisible(test && !test->passed());
    if (!test)
        return;

    scoreLB.setText(QString::number(test->score()) + " % ");
    scoreLB2.setText(" Right :\u3000" + QString::number(test->right));
    scoreLB4.setText(" Wrong : " + QString::number(test->wrong));
    scoreLB5.setText("Pass : " + Text::asText(test->passScore) + '%');
    // A double, so that the shares keep their fractions: of 20 questions, 13 right and 5 wrong
    // give 234 and 90 degrees.
    const auto questions = double(test->questions.size());
    setRightSweep(test->right / questions * 360);
    setWrongSweep(test->wrong / questions * 360);
}
