/*
 * Shows a sync while it runs and when it has ended. The label of the button picks the way out: OK
 * draws the top level of the shelf, CANCEL hands over to the sync's own cancelling, and any other
 * label leaves the popup open.
 */
#include "components/parva/shelf/syncMsgCompo.h"

#include "components/SyncRun.h"
#include "components/parva/Screens.h"
#include "components/parva/account/brelo_setting.h"
#include "components/parva/shelf/brelo_mybook.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

syncMsgCompo::syncMsgCompo(QObject *owner, const QString &name, AppRoot &app)
    : StatusPopup(owner, name, app.popups(), "Sync"), m_app(app)
{}

// When this is true, cognitoSync_sendDialog() does not open the popup itself.
bool syncMsgCompo::opensAfterLogin()
{
    return SharedData::getDeviceOS() == "ANDROID" &&
           SqliteBrelo::getInstance().getSettingLoginType() == "parse";
}

void syncMsgCompo::openRunning()
{
    openBusy("Synchronizing...", "CANCEL");
    m_app.screens().setting().BtnSyncnow.setEnabled(true);
}

void syncMsgCompo::alertWinCancelBtn_clickHandler(const QString &label)
{
    if (label == "OK")
        m_app.screens().mybook().showIcon();
    else if (label == "CANCEL")
        m_app.sync().rootSyncCancelPageSelect();
    else
        return;
    closeLater();
}
