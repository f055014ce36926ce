#pragma once

#include "components/Control.h"
#include "components/Popup.h"

/// Reports a running operation, its failure or its end. The label of its one button ("OK", "CANCEL" or
/// "WAIT") decides what a press does; each kind of status popup has its own table for that.
class StatusPopup : public Popup
{
    Q_OBJECT
    BRELO_QML_TYPE(StatusPopup)
    BRELO_CONTROL(alertWin)
    BRELO_CONTROL(alertText)
    BRELO_CONTROL(alertTextButtonId)
    BRELO_CONTROL(mybook_busy)
    BRELO_CONTROL(mybook_checkmark)

public:
    /// What the button does: each label that a status popup shows has one role, whatever the popup.
    enum class Role {
        Closes,  ///< "OK": the operation is over
        Cancels, ///< "CANCEL": it stops what the popup reports
        Waits,   ///< "WAIT", or any other: nothing can be stopped now
    };

    /// The objectNames of the window, the text and the button begin with `partPrefix`.
    StatusPopup(QObject *owner, const QString &name, PopupManager &manager, const QString &title,
                const QString &partPrefix = "logoutDelete_");

    /// Addresses a class-wide popup, of which there is none: each owner writes to its own.
    static void setTxt(const QString &) {}

    void openBusy(const QString &text, const QString &label);
    /// "OK" under the check mark.
    void showDone(const QString &text);
    /// Neither the busy indicator nor the check mark.
    void showFailed(const QString &text, const QString &label);

    Role buttonRole() const;

    Control *firstFocus() override { return &alertTextButtonId; }
    /// Presses the button while it closes or cancels; a popup that waits stays.
    void escape() override;

private:
    virtual void alertWinCancelBtn_clickHandler(const QString &label) = 0;

    void setParts(const QString &text, const QString &label, bool busy, bool checked);
};
