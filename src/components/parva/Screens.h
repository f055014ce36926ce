/*
 * Holds one instance of each screen and offers it twice: to QML as a constant property, and to C++
 * as a reference. The constructor fills the pointers one after another, and they do not change
 * afterwards.
 */
#pragma once

#include "components/Screen.h"

// Declared only, so that including this header does not pull in every screen. Code that calls into
// a screen includes that screen's own header; moc needs the complete types and gets them through
// Q_MOC_INCLUDE.
class brelo_badgeInfo;
class brelo_badgeList;
class brelo_badgeUrl;
class brelo_favorite;
class brelo_FtPageChange;
class brelo_HdBreloWeb;
class brelo_HdClose;
class brelo_library;
class brelo_login;
class brelo_mybook;
class brelo_record;
class brelo_setting;
class brelo_viewMode;
class SyncLoginHeader;

// The second argument is the name in QML, the third the one in C++: brelo_hdclose and
// closeHeader() both lead to m_closeHeader. The accessor dereferences without a check, so a screen
// must not ask for one that is created after it while the constructor still runs.
#define BRELO_SCREEN(Type, name, accessor)                                                                   \
    Q_PROPERTY(Type *name MEMBER m_##accessor CONSTANT)                                                      \
    Type *m_##accessor = nullptr;                                                                            \
                                                                                                             \
public:                                                                                                      \
    Type &accessor() const                                                                                   \
    {                                                                                                        \
        return *m_##accessor;                                                                                \
    }

/// Every screen of the application, as the model of the window's content.
class Screens : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("components/parva/AllScreens.h")
    BRELO_QML_TYPE(Screens)
    BRELO_SCREEN(brelo_FtPageChange, brelo_FtPageChange, footer)
    BRELO_SCREEN(brelo_library, brelo_library, library)
    BRELO_SCREEN(brelo_badgeUrl, brelo_badgeUrl, badgeUrl)
    BRELO_SCREEN(brelo_HdBreloWeb, brelo_hdbreloweb, webLinkHeader)
    BRELO_SCREEN(brelo_HdClose, brelo_hdclose, closeHeader)
    BRELO_SCREEN(SyncLoginHeader, syncLoginHeader, syncLoginHeader)
    BRELO_SCREEN(brelo_viewMode, brelo_viewMode, viewMode)
    BRELO_SCREEN(brelo_mybook, brelo_mybook, mybook)
    BRELO_SCREEN(brelo_favorite, brelo_favorite, favorite)
    BRELO_SCREEN(brelo_record, brelo_record, record)
    BRELO_SCREEN(brelo_badgeInfo, brelo_badgeInfo, badgeInfo)
    BRELO_SCREEN(brelo_badgeList, brelo_badgeList, badgeList)
    BRELO_SCREEN(brelo_login, brelo_login, login)
    BRELO_SCREEN(brelo_setting, brelo_setting, setting)
    BRELO_CONTROL(homeToMybook, "My Books")
    BRELO_CONTROL(splash)

public:
    Screens();

    // Goes by parentage, not by the members above: a screen with another parent would be left out.
    QList<Screen *> all() const { return findChildren<Screen *>(Qt::FindDirectChildrenOnly); }
};

#undef BRELO_SCREEN
