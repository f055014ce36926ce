/*
 * Keeps the popup's open flag in step with its entry in the manager's list.
 */
#include "components/Popup.h"

#include "components/PopupManager.h"

Popup::Popup(QObject *owner, const QString &name, PopupManager &manager, const QString &view,
             Modality modality)
    : QObject(owner), m_manager(&manager), m_view("qrc:/Brelo/" + view), m_modality(modality),
      m_pendingClose(manager.clock())
{
    setObjectName(name);
}

Popup::~Popup()
{
    // A popup deleted while open must still leave the list; the guarded pointer is null when the
    // manager went first.
    if (m_manager)
        m_manager->remove(this);
}

void Popup::open()
{
    m_pendingClose.stop();
    m_wasEverOpened = true;
    m_manager->add(this);
    setIsPopUp(true);
}

void Popup::close()
{
    m_pendingClose.stop();
    if (!isPopUp())
        return;
    m_manager->remove(this);
    setIsPopUp(false);
    // Comes last, so that listeners find the popup already closed and unlisted.
    emit closed();
}

void Popup::closeLater()
{
    m_pendingClose.start(0ms, [this] { close(); });
}
