#pragma once

#include "components/Control.h"
#include "components/Popup.h"

/// A title and a text over either an OK button or a yes and a no button. Each of them closes it.
class MessagePopup : public Popup
{
    Q_OBJECT
    BRELO_QML_TYPE(MessagePopup)
    BRELO_CONTROL(titleWin)
    BRELO_CONTROL(labelText)
    BRELO_CONTROL(btn_yes, "はい")
    BRELO_CONTROL(btn_no, "いいえ")
    BRELO_CONTROL(btn_ok, "OK")

public:
    /// Makes it a notice, which it is at first.
    void enable_ok() { showButtons(true); }
    /// Makes it a question.
    void disable_ok() { showButtons(false); }

    virtual void yesIdo() { close(); }
    virtual void noIdont() { close(); }
    /// What the window's own close control does.
    Q_INVOKABLE void dismiss() { close(); }

    /// OK for a notice; for a question its first button, no, which also answers Esc.
    Control *firstFocus() override { return btn_ok.visible() ? &btn_ok : &btn_no; }
    void escape() override { firstFocus()->press(); }

protected:
    MessagePopup(QObject *owner, const QString &name, PopupManager &manager, Modality modality);

private:
    void showButtons(bool notice);
};
