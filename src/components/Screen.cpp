/*
 * Names the screen and ties it to the application root, which must exist by then.
 */
#include "components/Screen.h"

#include "store/SharedData.h"

Screen::Screen(QObject *owner, const QString &name) : QObject(owner), m_app(*SharedData::getAppRoot())
{
    setObjectName(name);
}
