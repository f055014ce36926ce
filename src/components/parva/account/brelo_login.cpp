/*
 * Shows the ways to log in and passes each choice to the router, with this screen's name as the
 * page to come back to. Sizes follow the window on each resize, except for the buttons, whose size
 * is fixed at construction. A resize can also set off a waiting sync.
 */
#include "components/parva/account/brelo_login.h"

#include "components/SyncRun.h"
#include "components/parva/navigation/PageRouter.h"
#include "store/SharedData.h"

brelo_login::brelo_login(QObject *owner) : Screen(owner, "brelo_login")
{
    login_breloBtn.onClick(this, &brelo_login::login_breloBtn_clickHandler);
    login_facebookBtn.onClick(this, &brelo_login::login_facebookBtn_clickHandler);
    login_googleBtn.onClick(this, &brelo_login::login_googleBtn_clickHandler);
    login_signupBtn.onClick(this, &brelo_login::login_signupBtn_clickHandler);
    login_laterBtn.onClick(this, &brelo_login::login_laterBtn_clickHandler);
    login_testBtn.onClick(this, &brelo_login::login_testBtn_clickHandler);
#ifdef NDEBUG
    login_testBtn.setVisible(false);
#endif
    // The sizes are constant members, initialised before this body runs; the faces keep them, so
    // no resize sets them again.
    for (LoginButtonFace *face : {&breloFace, &createFace, &facebookFace, &googleFace}) {
        face->setButtonWidth(loginBtnWidth);
        face->setButtonHeight(loginBtnHeight);
    }
    layOut();
}

void brelo_login::brelo_login_resizeHandler()
{
    layOut();
    // Reads and clears the flag in one step, before the page changes, so that one waiting run
    // starts its sync page once, however many resizes follow.
    if (std::exchange(m_app.sync().loginStatusforSync, false)) {
        m_app.router().syncNowFlag = false;
        m_app.router().pageSelect("FtSyncExecute");
    }
}

void brelo_login::layOut()
{
    const double rootWidth = m_app.size().width();
    const double rootHeight = m_app.size().height();
    // Set first, as the sizes below read it back. A square window counts as landscape.
    setPortrait(rootHeight > rootWidth);
    setLoginBtnGap(rootHeight * 0.015);
    setLogoHeight(rootHeight * (portrait() ? 0.35 : 0.5));
    setLogin_vgroup1(portrait() ? QSizeF(rootWidth, rootHeight * 0.15) : QSizeF(rootWidth * 0.5, rootHeight));
    setLogin_vgroup2(portrait() ? QSizeF(rootWidth, rootHeight * 0.45)
                                : QSizeF(rootWidth * 0.25, rootHeight));
    // Two columns need room for two buttons and the gap. A window that started at 400 by 800 has
    // buttons 60 high and 178.2 wide and a gap of 12, so 368.4 fits. Narrowed to 360, it falls
    // back to one column.
    setButtonColumns(portrait() && 2 * loginBtnWidth + loginBtnGap() <= rootWidth ? 2 : 1);
}

void brelo_login::logInWith(BreloData::Provider provider)
{
    m_app.router().openAccountPage(BreloData::getAuthLoginSite()[provider], "FtLoginScreen");
}

void brelo_login::login_signupBtn_clickHandler()
{
    m_app.router().openAccountPage(BreloData::getParseSingupUrlPath(), "FtLoginScreen");
}

void brelo_login::login_laterBtn_clickHandler()
{
    m_app.router().pageSelect("FtMyBookBtn");
}

void brelo_login::login_testBtn_clickHandler()
{
    // pageSelect takes only a page name, so the reader's page and the way back are stored
    // beforehand.
    SharedData::setEpubPageLocation("/iosreader/swvb_start.html");
    SharedData::setReturnPage("FtLoginScreen");
    m_app.router().pageSelect("FtEbookBtnFileIODebug");
}
