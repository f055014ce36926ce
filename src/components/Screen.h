#pragma once

#include "components/AppRoot.h"
#include "components/Control.h"

/// A screen, a header or the footer: the state and the handlers behind a QML view. It lives as long as the
/// application, starts hidden, and is shown and hidden by the router.
class Screen : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(ScreenModel)
    BRELO_PROPERTY(bool, visible, setVisible, false)

public:
    Screen(QObject *owner, const QString &name);

    /// The application's area has changed its size, whether or not this screen is shown.
    virtual void resized() {}

protected:
    AppRoot &m_app;
};
