#pragma once

#include "components/NoticePopup.h"
#include "components/Screen.h"
#include "components/parva/records/ScoreDisplay.h"

/// The result of one test: its score and its questions.
class brelo_record : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(RecordScreen)
    BRELO_CONTROL(record_headerTxt)
    BRELO_CONTROL(record_closeBtn, "Close")
    BRELO_CONTROL(record_clearBtn, "Clear")
    BRELO_CONTROL(record_uploadBtn, "Upload")
    BRELO_PART(ScoreDisplay, score)
    BRELO_PART(NoticePopup, record_notice, m_app.popups())
    BRELO_CONTROL(questionArea)
    BRELO_CONTROL(testResult_record)
    BRELO_CONTROL(operationLog_record)
    /// Records of queNum, icon, correctStr and ansStr.
    BRELO_PROPERTY(QVariantList, questions, setQuestions)
    /// Records of dateStr and operationStr1 to operationStr4. Nothing fills it.
    BRELO_PROPERTY(QVariantList, recordOperationLogArray, setRecordOperationLogArray)

public:
    explicit brelo_record(QObject *owner);

    /// The book last opened, as the router hands it in.
    QString bookStr;

    /// Scores the test that the shared state names, records the outcome and shows it.
    void initScreen();
    /// Whether the answers just reported to the test that the shared state names were saved. When they were
    /// not, the next showing of that test says so.
    void answersReported(bool saved);

    // Nothing calls these.
    static QVariantMap getResults() { return {{"na", 0}, {"Correct", 0}, {"Incorrect", 0}}; }
    void record_testResultBtn_clickHandler();
    void record_operationLogBtn_clickHandler();
    void record_visibleChange_clickHandler() { showList(!testResult_record.visible()); }

private:
    void showList(bool ofQuestions);
    void record_closeBtn_clickHandler();
    void record_clearBtn_clickHandler();
    void clearAnswers(const QString &contentID, const QString &testID);

    // The test that is shown; the shared state may have moved on.
    QString m_contentID;
    QString m_testID;
    /// The tests, by contentID and testID, whose last answers could not be saved.
    QSet<std::pair<QString, QString>> m_unsavedAnswers;
};
