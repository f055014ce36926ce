#pragma once

#include "components/parva/records/ScoreDisplay.h"

class PageRouter;

/// One test of the current book, as a tile of the badge screen.
class brelo_testResultChart : public ScoreDisplay
{
    Q_OBJECT
    BRELO_QML_TYPE(ScoreTile)
    BRELO_CONTROL(testidLabel)
    BRELO_CONTROL(testDetail1Btn, "Details")

public:
    brelo_testResultChart(QObject *owner, PageRouter &router);

    /// Scores the test, records the outcome and shows it.
    void initScreen(const QString &testID);

private:
    void testDetail1Btn_clickHandler();

    PageRouter &m_router;
    QString testIDorg;
};
