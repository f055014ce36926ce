#pragma once

#include "components/Observable.h"
#include "platform/Logger.h"

/// The size and the frame of one provider's login picture. The login screen and the settings screen each have
/// a button for the provider; both show this face, so they change together.
class LoginButtonFace : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(LoginButtonFace)
    /// 1 at rest; 2 from a press or the pointer's entering until the next release or leave.
    BRELO_PROPERTY(int, frame, setFrame, 1)
    BRELO_PROPERTY(double, buttonWidth, setButtonWidth, 0)
    BRELO_PROPERTY(double, buttonHeight, setButtonHeight, 0)

public:
    LoginButtonFace(QObject *owner, const QString &name) : QObject(owner) { setObjectName(name); }

    Q_INVOKABLE void pointerPressed() { show("pressed", 2); }
    Q_INVOKABLE void pointerReleased() { show("released", 1); }
    Q_INVOKABLE void pointerEntered() { show("entered", 2); }
    Q_INVOKABLE void pointerLeft() { show("left", 1); }

private:
    void show(const char *event, int frame)
    {
        Logger::plain().debug("login button", objectName(), event);
        setFrame(frame);
    }
};
