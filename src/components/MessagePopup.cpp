/*
 * Connects the buttons to their actions and switches between the two sets of buttons.
 */
#include "components/MessagePopup.h"

MessagePopup::MessagePopup(QObject *owner, const QString &name, PopupManager &manager, Modality modality)
    : Popup(owner, name, manager, "components/MessagePopupView.qml", modality)
{
    // Both functions are virtual, so the connection reaches a subclass's override, such as one
    // that reports the answer.
    btn_yes.onClick(this, &MessagePopup::yesIdo);
    btn_no.onClick(this, &MessagePopup::noIdont);
    btn_ok.onClick(this, &Popup::close);
    enable_ok();
}

void MessagePopup::showButtons(bool notice)
{
    btn_ok.setVisible(notice);
    btn_yes.setVisible(!notice);
    btn_no.setVisible(!notice);
}
