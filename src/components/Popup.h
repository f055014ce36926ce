#pragma once

#include "components/Observable.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QUrl>

class Control;
class PopupManager;

/// A window that stands centred above the screens while it is open.
class Popup : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(PopupModel)
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(bool modal READ modal CONSTANT)
    BRELO_PROPERTY(bool, isPopUp, setIsPopUp, false)
    /// Whether no other popup stands above it.
    BRELO_PROPERTY(bool, active, setActive, false)
    /// Whether a modal popup stands above it, so that it takes no input.
    BRELO_PROPERTY(bool, covered, setCovered, false)

public:
    enum Modality { Modal, Modeless };

    /// `view` is the QML file that draws it, by its path from src/; the file has a property `popup`.
    Popup(QObject *owner, const QString &name, PopupManager &manager, const QString &view,
          Modality modality = Modal);
    ~Popup() override;

    QUrl view() const { return m_view; }
    bool modal() const { return m_modality == Modal; }
    bool wasEverOpened() const { return m_wasEverOpened; }

    void open();
    void close();
    /// Closes once the present event has been handled, unless the popup is opened again before that.
    void closeLater();

    /// The button that has the keyboard when the popup opens; null when it has none.
    Q_INVOKABLE virtual Control *firstFocus() { return nullptr; }
    /// Esc: what the cancelling or closing button does, where the popup has one.
    Q_INVOKABLE virtual void escape() {}

signals:
    void closed();

private:
    QPointer<PopupManager> m_manager;
    QUrl m_view;
    Modality m_modality;
    bool m_wasEverOpened = false;
    Timer m_pendingClose;
};
