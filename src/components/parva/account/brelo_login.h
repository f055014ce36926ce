#pragma once

#include "components/Screen.h"
#include "components/parva/account/LoginButtonFace.h"
#include "store/BreloData.h"

/// The first page of a learner who is not logged in. It only leads to the account service's pages.
class brelo_login : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(LoginScreen)
    BRELO_CONTROL(login_breloBtn, "Log in with e-mail")
    BRELO_CONTROL(login_signupBtn, "Sign up")
    BRELO_CONTROL(login_facebookBtn, "Log in with Facebook")
    BRELO_CONTROL(login_googleBtn, "Log in with Google")
    BRELO_CONTROL(login_laterBtn, "Log in later")
    BRELO_CONTROL(login_testBtn, "Test page")

    // The settings screen's buttons wear these too.
    BRELO_PART(LoginButtonFace, breloFace)
    BRELO_PART(LoginButtonFace, createFace)
    BRELO_PART(LoginButtonFace, facebookFace)
    BRELO_PART(LoginButtonFace, googleFace)

    BRELO_PROPERTY(bool, portrait, setPortrait, false)
    BRELO_PROPERTY(int, buttonColumns, setButtonColumns, 1)
    BRELO_PROPERTY(double, logoHeight, setLogoHeight)
    BRELO_PROPERTY(double, loginBtnGap, setLoginBtnGap)
    BRELO_PROPERTY(QSizeF, login_vgroup1, setLogin_vgroup1)
    BRELO_PROPERTY(QSizeF, login_vgroup2, setLogin_vgroup2)

public:
    explicit brelo_login(QObject *owner);

    /// Taken from the window's height at start, and kept through every resize.
    const double loginBtnHeight = m_app.size().height() * 0.075;
    const double loginBtnWidth = loginBtnHeight * 2.97;

    /// Lays the screen out by orientation, and starts the sync page of a run that waits for its login.
    void brelo_login_resizeHandler();
    void resized() override { brelo_login_resizeHandler(); }

    /// No control calls this.
    void login_twitterBtn_clickHandler() { logInWith(BreloData::Twitter); }

private:
    void layOut();
    void logInWith(BreloData::Provider provider);
    void login_breloBtn_clickHandler() { logInWith(BreloData::Email); }
    void login_facebookBtn_clickHandler() { logInWith(BreloData::Facebook); }
    void login_googleBtn_clickHandler() { logInWith(BreloData::Google); }
    void login_signupBtn_clickHandler();
    void login_laterBtn_clickHandler();
    void login_testBtn_clickHandler();
};
