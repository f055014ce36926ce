#pragma once

#include "components/Observable.h"

/// The state of one button, toggle, check box, text, picture or group. A screen writes it, QML shows it and
/// reports presses. Its objectName is the name of the member that holds it.
class Control : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(Control)
    BRELO_PROPERTY(bool, visible, setVisible, true)
    BRELO_PROPERTY(bool, enabled, setEnabled, true)
    BRELO_PROPERTY(bool, selected, setSelected, false)
    BRELO_PROPERTY(QString, text, setText)

public:
    Control(QObject *owner, const QString &name, const QString &text = {});

    /// A click, a tap or a key press on the control; nothing while it is disabled.
    Q_INVOKABLE void press();

    /// Makes every press call a member of `receiver`, or a function for as long as `receiver` lives.
    template <typename Receiver, typename Handler>
    void onClick(Receiver *receiver, Handler handler)
    {
        connect(this, &Control::clicked, receiver, handler);
    }

signals:
    void clicked();
};

/// Declares a control as a member of a screen, optionally with its first text.
#define BRELO_CONTROL(name, ...) BRELO_PART(Control, name, __VA_ARGS__)
