/*
 * Gives a popup its name, its manager and the QML view that draws it. escape() goes through
 * badgeWin_closeHandler(), which QML can call as well, so both ways out close the popup alike.
 */
#pragma once

#include "components/Control.h"
#include "components/Popup.h"

/// The badge shelf's detail popup. Nothing creates it.
class badgeWinMsg : public Popup
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgePopup)
    BRELO_CONTROL(badgeWin, "Badge")
    BRELO_CONTROL(badgeWin_name1)
    BRELO_CONTROL(badgeWin_namew2)
    BRELO_CONTROL(badgeWin_issued)
    BRELO_CONTROL(badgeWin_url)
    BRELO_CONTROL(badgeWin_description)
    BRELO_CONTROL(badgeWin_criteria)

public:
    badgeWinMsg(QObject *owner, PopupManager &manager)
        : Popup(owner, "badgeWinMsg", manager, "components/parva/badges/BadgePopupView.qml")
    {}

    Q_INVOKABLE void badgeWin_closeHandler() { close(); }
    void escape() override { badgeWin_closeHandler(); }
};
