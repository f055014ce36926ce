#pragma once

#include "components/Screen.h"

/// The footer's tab bar. Each toggle is named after the page that it asks for; only the router lights one.
class brelo_FtPageChange : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(FooterScreen)
    BRELO_CONTROL(FtLibraryBtn, "Library")
    BRELO_CONTROL(FtMyBookBtn, "My Books")
    BRELO_CONTROL(FtBadgeBtn, "Badges")
    BRELO_CONTROL(FtSettingBtn, "Settings")
    BRELO_PROPERTY(double, toggleWidth, setToggleWidth)
    BRELO_PROPERTY(int, getFtGapSpace, setFtGapSpace)
    BRELO_PROPERTY(int, btn1X, setBtn1X)
    BRELO_PROPERTY(int, btn2X, setBtn2X)
    BRELO_PROPERTY(int, btn3X, setBtn3X)
    BRELO_PROPERTY(int, btn4X, setBtn4X)

public:
    explicit brelo_FtPageChange(QObject *owner);

    /// Places the four toggles symmetrically about the window's centre line.
    void initScreen();
    /// Selects the toggle of this name, and no other.
    void light(const QString &tab);

private:
    QList<Control *> toggles() { return {&FtLibraryBtn, &FtMyBookBtn, &FtBadgeBtn, &FtSettingBtn}; }
};
