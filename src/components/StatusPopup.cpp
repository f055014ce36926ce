/*
 * Moves one popup through its busy, done and failed states by rewriting text, label and marks
 * together, so nothing of the previous state stays in sight. The label doubles as the state:
 * escape and the subclass's click handler both go by what the button says at that moment.
 */
#include "components/StatusPopup.h"

StatusPopup::StatusPopup(QObject *owner, const QString &name, PopupManager &manager, const QString &title,
                         const QString &partPrefix)
    : Popup(owner, name, manager, "components/StatusPopupView.qml")
{
    for (Control *part : {&alertWin, &alertText, &alertTextButtonId})
        part->setObjectName(partPrefix + part->objectName());
    alertWin.setText(title);
    alertTextButtonId.onClick(this, [this] { alertWinCancelBtn_clickHandler(alertTextButtonId.text()); });
}

void StatusPopup::openBusy(const QString &text, const QString &label)
{
    setParts(text, label, true, false);
    open();
}

void StatusPopup::showDone(const QString &text)
{
    setParts(text, "OK", false, true);
}

void StatusPopup::showFailed(const QString &text, const QString &label)
{
    setParts(text, label, false, false);
}

StatusPopup::Role StatusPopup::buttonRole() const
{
    static const QHash<QString, Role> roles{{"OK", Role::Closes}, {"CANCEL", Role::Cancels}};
    // A label that is not in the table, WAIT among them, falls back to Waits, so escape ignores
    // it.
    return roles.value(alertTextButtonId.text(), Role::Waits);
}

void StatusPopup::escape()
{
    if (buttonRole() != Role::Waits)
        alertTextButtonId.press();
}

void StatusPopup::setParts(const QString &text, const QString &label, bool busy, bool checked)
{
    alertText.setText(text);
    alertTextButtonId.setText(label);
    mybook_busy.setVisible(busy);
    mybook_checkmark.setVisible(checked);
}
