/*
 * Keeps at most one busy popup in a static guarded pointer. While none is open, setTxt() and
 * closeMe() change nothing.
 */
#include "components/Modal.h"

#include "platform/Logger.h"
#include "store/SharedData.h"

Modal::Modal(QObject *owner, PopupManager &manager)
    : Popup(owner, "Modal", manager, "components/ModalView.qml")
{
    connect(this, &Popup::closed, this, [this] {
        // Cleared at once, because the object lives on until deleteLater() takes effect, and a
        // show() in between would find it and return without opening anything.
        s_modalWin.clear();
        deleteLater();
    });
    checkVisible();
}

void Modal::show(QObject *owner, PopupManager &manager, bool withText)
{
    Logger::plain().debug("Modal show modalWin:", s_modalWin.data());
    if (s_modalWin)
        return;
    s_modalWin = new Modal(owner, manager);
    s_modalWin->labelText.setVisible(withText);
    s_modalWin->open();
}

void Modal::setTxt(const QString &text)
{
    if (isPopUp())
        s_modalWin->labelText.setText(text);
}

void Modal::closeMe()
{
    Logger::plain().debug("Modal closeMe modalWin:", s_modalWin.data());
    Logger::plain().debug("Modal closeMe modalWin.isPopUp:", isPopUp());
    if (isPopUp())
        s_modalWin->close();
}

void Modal::checkVisible()
{
    // Evaluated only during construction, so a later change of either flag does not alter a popup
    // that is already shown.
    Busy.setVisible(SharedData::getTransition() || SharedData::getModalForcedOn());
    Logger::plain().debug("Modal checkVisible re:", Busy.visible());
}
