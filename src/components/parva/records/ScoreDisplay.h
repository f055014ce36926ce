#pragma once

#include "components/Control.h"
#include "store/TestScore.h"

/// The texts, the picture and the ring of one score, on the result screen and on a tile alike.
class ScoreDisplay : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(ScoreDisplay)
    BRELO_CONTROL(testResultFeedback)
    BRELO_CONTROL(testResultbase)
    BRELO_CONTROL(scoreLB)
    BRELO_CONTROL(scoreLB2)
    BRELO_CONTROL(scoreLB3, "Score")
    BRELO_CONTROL(scoreLB4)
    BRELO_CONTROL(scoreLB5)
    BRELO_CONTROL(passImage, "Passed")
    BRELO_CONTROL(failImage, "Not yet")
    /// The shares of the ring, in degrees.
    BRELO_PROPERTY(double, rightSweep, setRightSweep, 0)
    BRELO_PROPERTY(double, wrongSweep, setWrongSweep, 0)

public:
    ScoreDisplay(QObject *owner, const QString &name);

    /// Shows a score in place of the last one, or none.
    void tensuuDisp(const std::optional<TestScore> &test);
};
