#pragma once

#include "components/StatusPopup.h"

class AppRoot;

/// The progress and the result of a cloud sync.
class syncMsgCompo : public StatusPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    syncMsgCompo(QObject *owner, const QString &name, AppRoot &app);

    /// With an e-mail account on Android the popup waits until the login page has reported.
    static bool opensAfterLogin();
    void openRunning();

private:
    void alertWinCancelBtn_clickHandler(const QString &label) override;

    AppRoot &m_app;
};
