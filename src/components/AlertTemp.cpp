/*
 * Keeps a list of the existing windows so that one text reaches all of them; a window made later
 * starts with the text set last.
 */
#include "components/AlertTemp.h"

AlertTemp::AlertTemp(QObject *owner, PopupManager &manager)
    : MessagePopup(owner, "AlertTemp", manager, Modeless)
{
    s_windows << this;
    titleWin.setText("Progress");
    labelText.setText(s_progressStr);
    // The destructor takes the window off the list.
    connect(this, &Popup::closed, this, &QObject::deleteLater);
}

AlertTemp &AlertTemp::show(QObject *owner, PopupManager &manager)
{
    auto *window = new AlertTemp(owner, manager);
    window->open();
    return *window;
}

void AlertTemp::setTxt(const QString &text)
{
    s_progressStr = text;
    for (AlertTemp *window : std::as_const(s_windows))
        window->labelText.setText(text);
}
