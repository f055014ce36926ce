#pragma once

#include "components/Screen.h"
#include "components/parva/account/logoutDeleteMsgCompo.h"
#include "store/BreloData.h"

/// The learner's identity and the account actions. It shows the setting row as it was when it was opened.
class brelo_setting : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(SettingScreen)

    // While logged out
    BRELO_CONTROL(setting_logout_group)
    BRELO_CONTROL(setting_breloBtn_logout, "Log in with e-mail")
    BRELO_CONTROL(setting_facebookBtn_logout, "Log in with Facebook")
    BRELO_CONTROL(setting_googleBtn_logout, "Log in with Google")
    BRELO_CONTROL(setting_createBtn_logout, "Sign up")

    // While logged in
    BRELO_CONTROL(setting_login_hgroup)
    BRELO_CONTROL(setting_breloBtn_login, "E-mail account")
    BRELO_CONTROL(setting_facebookBtn_login, "Facebook account")
    BRELO_CONTROL(setting_googleBtn_login, "Google account")
    BRELO_CONTROL(userPhotoImg)
    BRELO_CONTROL(userNameTxt)
    BRELO_CONTROL(loginEmailTxt)
    BRELO_PROPERTY(QString, picturePath, setPicturePath)
    /// The picture at `picturePath`, once it has arrived.
    BRELO_PROPERTY(QUrl, photo, setPhoto)

    BRELO_CONTROL(congnitoidTxt)
    BRELO_CONTROL(epubviewerTxt)
    BRELO_CONTROL(BtnSyncnow, "Sync now")
    BRELO_CONTROL(setting_synchroBtn, "Sync")
    BRELO_CONTROL(termsofuse, "Terms of use")
    BRELO_CONTROL(privacypolicy, "Privacy policy")
    BRELO_CONTROL(BtnLogout, "Log out")
    BRELO_CONTROL(setting_removeData, "Remove all local data at once")
    BRELO_PART(logoutDeleteMsgCompo, logoutDeleteMsg, m_app)

public:
    explicit brelo_setting(QObject *owner);

    void initScreen();
    void updateSyncButtonVisible();
    /// Opens the progress popup; the reset follows once that has been drawn.
    void logoutDeleteMsg_progressHandler();
    void setting_removeData_clickHandler() { m_app.reinitializeAll(); }

    /// Loads a page of the account host over HTTPS straight into the online view. No control calls this.
    void loadAccountPageDirectly(const QString &pageName);
    /// Records as items with text-typed attributes, an empty value written as "blank". Nothing calls this.
    static QString makeDynamoItem(const QList<QVariantMap> &records);
    // These have no control, and nothing to do.
    void setting_twitterBtn_login_clickHandler() {}
    void setting_twitterBtn_clickHandler() {}
    void syncnow_clickHandler() {}
    void cancel_clickHandler() {}

private:
    void showPhoto(const QString &address);
    void openAccountPage(const QString &pageName);
    void openWebLink(const QString &address, const QString &title);
    void logInWith(BreloData::Provider provider) { openAccountPage(BreloData::getAuthLoginSite()[provider]); }

    void setting_breloBtn_login_clickHandler();
    void setting_facebookBtn_login_clickHandler() { logInWith(BreloData::Facebook); }
    void setting_googleBtn_login_clickHandler() { logInWith(BreloData::Google); }
    void setting_createBtn_login_clickHandler() { openAccountPage(BreloData::getParseSingupUrlPath()); }
    void termsofuse_clickHandler() { openWebLink(BreloData::getTermsofuseUrlPath(), "Terms of use"); }
    void privacypolicy_clickHandler() { openWebLink(BreloData::getPrivacyPolicyUrlPath(), "Privacy policy"); }
    void cognitoSync_sendBtn_clickHandler();
    void congnitoidTxt_clickHandler();
    void logout_clickHandler();
};
