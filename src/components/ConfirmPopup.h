#pragma once

#include "components/Control.h"
#include "components/Popup.h"

/// A yes-or-cancel question. One is made for each question and goes when it has been answered.
class ConfirmPopup : public Popup
{
    Q_OBJECT
    BRELO_QML_TYPE(ConfirmPopup)
    BRELO_CONTROL(alertWin)
    BRELO_CONTROL(alertText)
    BRELO_CONTROL(cancelBtn, "Cancel")
    BRELO_CONTROL(yesBtn, "Yes")

public:
    /// The popup's objectName is `kind` followed by "_alertMsg", and its window and text are named alike.
    /// `onYes` runs once the popup has closed.
    static ConfirmPopup *ask(QObject *owner, PopupManager &manager, const QString &kind,
                             const QString &question, const std::function<void()> &onYes);

    /// Yes deletes or resets, so a stray Return must not answer it.
    Control *firstFocus() override { return &cancelBtn; }
    void escape() override { cancelBtn.press(); }

private:
    ConfirmPopup(QObject *owner, PopupManager &manager, const QString &kind);
};
