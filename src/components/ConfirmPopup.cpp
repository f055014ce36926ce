/*
 * Builds a question for a single use: both buttons close it, and closing schedules its deletion.
 */
#include "components/ConfirmPopup.h"

ConfirmPopup::ConfirmPopup(QObject *owner, PopupManager &manager, const QString &kind)
    : Popup(owner, kind + "_alertMsg", manager, "components/ConfirmPopupView.qml")
{
    // For the kind "delete" the control alertText is renamed "delete_alertText".
    for (Control *part : {&alertWin, &alertText})
        part->setObjectName(kind + '_' + part->objectName());
    connect(this, &Popup::closed, this, &QObject::deleteLater);
    cancelBtn.onClick(this, &Popup::close);
    yesBtn.onClick(this, &Popup::close);
}

ConfirmPopup *ConfirmPopup::ask(QObject *owner, PopupManager &manager, const QString &kind,
                                const QString &question, const std::function<void()> &onYes)
{
    auto *popup = new ConfirmPopup(owner, manager, kind);
    popup->alertText.setText(question);
    // Qt calls slots in the order of connection, and the constructor has already connected
    // close(), so the function finds the popup closed.
    popup->yesBtn.onClick(owner, onYes);
    popup->open();
    return popup;
}
