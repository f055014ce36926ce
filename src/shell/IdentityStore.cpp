#include "shell/IdentityStore.h"

#include "components/parva/navigation/PageRouter.h"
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
    SharedData::setLoginStatus(true);
    SqliteBrelo::getInstance().updateSettingCognitoID(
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
    // While a sync waits for this login, the router turns the bookshelf into the sync's next step.
    if (!m_sync.isPastLogin())
        m_router.pageSelect("FtMyBookBtn");
}
