/*
 * Shows one test's result and lets the learner clear it. initScreen copies the test's IDs from the
 * shared state, has the test scored and fills the controls. Clearing works on the copied IDs after
 * a confirmation, then selects the page again through the router. Failed saves reported by
 * answersReported wait in a set until their test is next shown.
 */
#include "components/parva/records/brelo_record.h"

#include "components/ConfirmPopup.h"
#include "components/parva/navigation/PageRouter.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

QVariantList questionItems(const Rows &questions)
{
    // Indexed by the verdict, so the order must follow the enumerators of TestScore::Verdict.
    constexpr const char *iconByVerdict[] = {"correct", "incorrect", "na"};
    QVariantList items;
    for (const Row &question : questions) {
        const TestScore::Verdict verdict = TestScore::verdictOf(question);
        // The size is read before the item is appended, so `queNum` counts from 0.
        items << QVariantMap{
            {"queNum", QString::number(items.size())},
            {"icon", iconByVerdict[verdict]},
            {"correctStr", question.value("correct").toString()},
            {"ansStr", verdict == TestScore::NotAttempted ? "" : question.value("answer").toString()}};
    }
    return items;
}

} // namespace

brelo_record::brelo_record(QObject *owner) : Screen(owner, "brelo_record")
{
    showList(true);
    record_closeBtn.onClick(this, &brelo_record::record_closeBtn_clickHandler);
    record_clearBtn.onClick(this, &brelo_record::record_clearBtn_clickHandler);
    record_uploadBtn.setEnabled(false); // it has no action
}

void brelo_record::initScreen()
{
    m_contentID = SharedData::getContentID();
    m_testID = SharedData::getTestID();
    record_headerTxt.setText("テスト結果 : " + m_testID);

    // `test` is empty when there is no score, which hides the score and empties the list; `stored`
    // tells whether the outcome was written.
    const auto [test, stored] = TestScore::record(m_contentID, m_testID);
    score.tensuuDisp(test);
    setQuestions(test ? questionItems(test->questions) : QVariantList());
    if (test)
        m_app.router().pageSelect("FtRecordBtn");
    // The rows are as they were before those answers, so the score shown leaves them out.
    if (m_unsavedAnswers.remove({m_contentID, m_testID}))
        record_notice.tell("Your answers could not be saved, so this result does not count them. The device "
                           "may be out of space: free some and answer the test again.");
    else if (!stored)
        record_notice.tell("This result could not be saved. The device may be out of space.");
}

// The key comes from the shared state, so this must be called while that still names the answered
// test. A later successful save withdraws the pending notice.
void brelo_record::answersReported(bool saved)
{
    const std::pair test{SharedData::getContentID(), SharedData::getTestID()};
    if (saved)
        m_unsavedAnswers.remove(test);
    else
        m_unsavedAnswers.insert(test);
}

void brelo_record::record_testResultBtn_clickHandler()
{
    showList(true);
    questionArea.setVisible(true);
}

void brelo_record::record_operationLogBtn_clickHandler()
{
    showList(false);
    questionArea.setVisible(false);
}

// Exactly one list is visible, and the clear button goes by that. The header text is replaced as
// well, including the test ID that initScreen puts there.
void brelo_record::showList(bool ofQuestions)
{
    testResult_record.setVisible(ofQuestions);
    operationLog_record.setVisible(!ofQuestions);
    record_headerTxt.setText(ofQuestions ? "テスト結果" : "操作ログ");
}

void brelo_record::record_closeBtn_clickHandler()
{
    // A tile on the badge screen sets this return page; any other value leads to the e-book page.
    m_app.router().pageSelect(SharedData::getReturnPage() == "FtBadgeInfo" ? "FtBadgeInfo" : "FtEbookBtn");
}

void brelo_record::record_clearBtn_clickHandler()
{
    // The visible list decides what is cleared. The IDs are captured by value, so a yes applies to
    // the test shown when the question was asked, even if the screen has moved on.
    if (testResult_record.visible())
        ConfirmPopup::ask(
            this, m_app.popups(), "record", "テスト結果のデータをクリアします。よろしいですか？",
            [this, contentID = m_contentID, testID = m_testID] { clearAnswers(contentID, testID); });
    else
        ConfirmPopup::ask(this, m_app.popups(), "record", "操作ログのデータをクリアします。よろしいですか？",
                          [this] { setRecordOperationLogArray({}); });
}

void brelo_record::clearAnswers(const QString &contentID, const QString &testID)
{
    // The rows stay, and with them the questions; only the answer and result columns are emptied.
    const bool cleared = SqliteBrelo::getInstance().update("testLog", {{"answer", {}}, {"result", {}}},
                                                           {{"contentID", contentID}, {"testID", testID}});
    // The learner may have left the screen before this point, and must not be pulled back to it.
    if (!visible())
        return;
    if (!cleared) {
        record_notice.tell("The answers could not be cleared. The device may be out of space.");
        return;
    }
    // The shared state may name another test by now, so it is pointed back at the cleared one
    // before the page is selected.
    SharedData::setTestID(testID);
    m_app.router().pageSelect("FtRecordBtnInitscene");
}
