#include "shell/CloudSync.h"

#include "components/parva/Screens.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/shelf/brelo_mybook.h"
#include "platform/TextCodecs.h"
#include "shell/HistoryMerge.h"
#include "shell/WebViewManager.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

constexpr auto syncPageDelay = 1000ms;
constexpr auto tokenRequestDelay = 500ms;
constexpr auto tickInterval = 500ms;
constexpr int ticksToWait = 10;

} // namespace

CloudSync::CloudSync(AppRoot &app, WebViewManager &webViews)
    : m_app(app), m_webViews(webViews), m_pageDelay(app.clock()), m_tokenDelay(app.clock())
{}

void CloudSync::loadLoginPage()
{
    m_stage = Stage::AwaitingLogin;
    m_waits.clear();
    if (const auto provider = LoginType::provider(SqliteBrelo::getInstance().getSettingLoginType()))
        m_webViews.onlineSwvLoadLogin(BreloData::getParseComUrlPath() +
                                          BreloData::getAuthLoginSite()[*provider],
                                      {.failed = [this] { fail(); }});
    else
        fail();
}

void CloudSync::loadSyncPage()
{
    m_stage = Stage::Exchanging;
    loginStatusforSync = false;
    m_pageDelay.start(syncPageDelay, [this] {
        SqliteBrelo &db = SqliteBrelo::getInstance();
        m_webViews.onlineSwvLoadwithEvent(
            BreloData::getParseComUrlPath() + BreloData::getParseCognitoSyncUrlPath(),
            db.getSettingCognitoID(), db.getSettingloginToken(), [this] {
                if (m_stage == Stage::Exchanging) // a page can hand over its records and never complete
                    fail();
            });
    });
}

void CloudSync::rootSyncCancelPageSelect()
{
    _syncCancelBool = true;
    end();
    m_app.screens().mybook().syncMsgCompoDlg.closeLater();
    m_app.router().pageSelect(SharedData::getReturnPage());
}

void CloudSync::abandon()
{
    if (m_stage != Stage::AwaitingLogin)
        return;
    end();
    m_app.screens().mybook().syncMsgCompoDlg.close();
}

void CloudSync::forget()
{
    _syncCancelBool = false;
    if (m_stage == Stage::Merged || m_stage == Stage::Ended)
        m_stage = Stage::Idle;
}

void CloudSync::reset()
{
    const bool pending = m_stage == Stage::AwaitingLogin || m_stage == Stage::Exchanging;
    end();
    m_app.screens().mybook().syncMsgCompoDlg.close();
    _syncCancelBool = false;
    m_stage = pending ? Stage::Ended : Stage::Idle;
}

void CloudSync::getSyncDB2Func()
{
    for (const Row &row : SqliteBrelo::getInstance().getSyncHistoryAll()) {
        const QString record = Text::encodeURIComponent(Text::asText(row));
        m_webViews.onlineSwvCallJavascript(Text::javascriptCall("callBackGetSynDB2", {record}) + ';');
    }
    m_tokenDelay.start(tokenRequestDelay, [this] { getSyncDB2Func2(); });
}

void CloudSync::getSyncDB2Func2()
{
    m_webViews.onlineSwvCallJavascript(Text::javascriptCall("getRequestToken") + ';');
}

void CloudSync::onPullMessage(const QString &data)
{
    if (m_stage == Stage::Ended)
        return;
    if (data == "initialize") {
        syncNum = 0;
        syncDataArray.emplace();
        m_waits.clear(); // they would find the new, empty list complete
        requestRecord();
    } else if (data == "finished") {
        awaitRecords();
    } else {
        takeRecord(data);
    }
}

void CloudSync::updateSyncDB()
{
    StatusPopup &popup = m_app.screens().mybook().syncMsgCompoDlg;
    if (m_stage == Stage::Ended || (m_stage == Stage::Merged && !popup.isPopUp()))
        return;
    if (!popup.isPopUp()) {
        m_app.router().pageSelect(SharedData::getReturnPage());
        return;
    }
    popup.alertTextButtonId.setText("WAIT");
    if (!mergeIntoHistory(SharedData::getUpdateSyncObj())) {
        fail();
        return;
    }
    m_stage = Stage::Merged;
    loginStatusforSync = m_app.router().syncNowFlag = false;
    m_app.router().pageSelect("FtMyBookBtnSynced2");
}

/// A record message is a JSON list: a tag, the number of records in this run, and one record.
void CloudSync::takeRecord(const QString &data)
{
    const QVariantList message = Text::parseJson(Text::unescape(data)).value_or(QVariant()).toList();
    if (!syncDataArray || message.isEmpty())
        return;
    syncNum = Text::asInt(message.value(1));
    syncDataArray->append(message.value(2));
    if (!mergeIfComplete())
        requestRecord();
}

/// Each "finished" waits on its own, so that a later one does not put off the end of an earlier one.
void CloudSync::awaitRecords()
{
    Wait &wait = m_waits.emplace_back(m_app.clock(), ticksToWait);
    wait.timer.startRepeating(tickInterval, [this, &wait] {
        if (mergeIfComplete() || --wait.ticksLeft > 0) // a merge ends every wait
            return;
        std::erase_if(m_waits, [&](const Wait &each) { return &each == &wait; });
        // A page that nobody asked to sync cannot throw the learner off their own.
        if (m_stage == Stage::Exchanging || m_app.screens().mybook().syncMsgCompoDlg.isPopUp())
            fail();
    });
}

bool CloudSync::mergeIfComplete()
{
    if (!syncDataArray || syncDataArray->size() != syncNum)
        return false;
    m_waits.clear();
    SharedData::setUpdateSyncObj(*syncDataArray);
    updateSyncDB();
    return true;
}

void CloudSync::requestRecord()
{
    m_webViews.onlineSwvCallJavascript(Text::javascriptCall("updateLocalSyncItem"));
}

void CloudSync::fail()
{
    end();
    m_app.router().pageSelect("FtMyBookBtn");
    m_app.screens().mybook().cognitoSync_ErrorDialog();
    m_app.screens().mybook().syncMsgCompoDlg.open();
}

void CloudSync::end()
{
    m_stage = Stage::Ended;
    loginStatusforSync = m_app.router().syncNowFlag = false;
    m_pageDelay.stop();
    m_tokenDelay.stop();
    m_waits.clear();
    syncDataArray.reset();
    m_webViews.onlineSwvBlank();
}
