#include "shell/IdentityStore.h"

#include "components/parva/Screens.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/shelf/brelo_mybook.h"
#include "platform/TextCodecs.h"
#include "shell/CloudSync.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

void IdentityStore::updateSettingCognitoID()
{
    const QVariantMap record = SharedData::getLoginData().toMap();
    // What a sync's login page still reports after a log-out belongs to the last learner.
    if (record.isEmpty() || (m_sync.isPastLogin() && !SharedData::getLoginStatus()))
        return;

    QVariant name = record.value("loginWithName");
    if (!Text::isMissing(name))
        name = Text::decodeUnicodeEscapes(Text::asText(name));
    const bool stored = SqliteBrelo::getInstance().updateSettingCognitoID(
        {.loginType = record.value("loginType"),
         .loginEmail = record.value("loginEmail"),
         .loginWithID = record.value("loginWithID"),
         .loginWithAccessToken = record.value("loginWithAccessToken"),
         .loginWithName = name,
         .loginWithUsername = record.value("loginWithUsername"),
         .loginWithGender = record.value("loginWithGender"),
         .loginWithPicture = record.value("loginWithPicture"),
         .cognitoID = record.value("cognitoID"),
         .loginToken = record.value("cognitoToken")});
    if (!stored && m_sync.awaitsLogin()) {
        m_sync.fail();
        return;
    }
    if (stored)
        SharedData::setLoginStatus(true);
    // While a sync waits for this login, the router turns the bookshelf into the sync's next step.
    if (!m_sync.isPastLogin())
        m_app.router().pageSelect("FtMyBookBtn");
    if (!stored)
        m_app.screens().mybook().mybook_notice.tell("Your login could not be saved, so you are not logged in "
                                                    "on this device. The device may be out of "
                                                    "space: free some and log in again.");
}
