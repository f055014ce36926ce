/*
 * Names the control and turns a press into clicked() while it is enabled.
 */
#include "components/Control.h"

Control::Control(QObject *owner, const QString &name, const QString &text) : QObject(owner), m_text(text)
{
    setObjectName(name);
}

void Control::press()
{
    if (enabled())
        emit clicked();
}
