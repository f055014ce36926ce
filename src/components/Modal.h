#pragma once

#include "components/Control.h"
#include "components/Popup.h"

/// The application's one busy popup, with an optional progress text.
class Modal : public Popup
{
    Q_OBJECT
    BRELO_QML_TYPE(BusyPopup)
    BRELO_CONTROL(Busy)
    BRELO_CONTROL(labelText)

public:
    /// Does nothing while one is shown.
    static void show(QObject *owner, PopupManager &manager, bool withText = false);
    static void setTxt(const QString &text);
    static bool isPopUp() { return s_modalWin && s_modalWin->Popup::isPopUp(); }
    static void closeMe();

private:
    Modal(QObject *owner, PopupManager &manager);

    void checkVisible();

    static inline QPointer<Modal> s_modalWin;
};
