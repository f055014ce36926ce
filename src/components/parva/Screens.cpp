/*
 * Creates the screens and hands each this object as its owner, which is how the list of all
 * screens finds them. The application root must be set beforehand, because the Screen constructor
 * dereferences it.
 */
#include "components/parva/AllScreens.h"

Screens::Screens()
{
    m_footer = new brelo_FtPageChange(this);
    m_library = new brelo_library(this);
    m_badgeUrl = new brelo_badgeUrl(this);
    m_webLinkHeader = new brelo_HdBreloWeb(this);
    m_closeHeader = new brelo_HdClose(this);
    m_syncLoginHeader = new SyncLoginHeader(this);
    m_viewMode = new brelo_viewMode(this);
    m_mybook = new brelo_mybook(this);
    m_favorite = new brelo_favorite(this);
    m_record = new brelo_record(this);
    m_badgeInfo = new brelo_badgeInfo(this);
    m_badgeList = new brelo_badgeList(this);
    m_login = new brelo_login(this);
    m_setting = new brelo_setting(this);
    homeToMybook.setVisible(false);
}
