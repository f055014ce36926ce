/*
 * Scores one test for its tile and opens that test's record on a click. initScreen must come
 * first, as it keeps the ID that the click passes on.
 */
#include "components/parva/records/brelo_testResultChart.h"

#include "components/parva/navigation/PageRouter.h"
#include "store/SharedData.h"

brelo_testResultChart::brelo_testResultChart(QObject *owner, PageRouter &router)
    : ScoreDisplay(owner, "brelo_testResultChart"), m_router(router)
{
    testDetail1Btn.onClick(this, &brelo_testResultChart::testDetail1Btn_clickHandler);
}

void brelo_testResultChart::initScreen(const QString &testID)
{
    testIDorg = testID;
    testidLabel.setText(testID);
    tensuuDisp(TestScore::record(SharedData::getContentID(), testID).test);
}

void brelo_testResultChart::testDetail1Btn_clickHandler()
{
    // Makes the record screen's close button lead back to the badge screen. Both values must be
    // set before the page is selected.
    SharedData::setReturnPage("FtBadgeInfo");
    SharedData::setTestID(testIDorg);
    m_router.pageSelect("FtRecordBtnInitscene");
}
