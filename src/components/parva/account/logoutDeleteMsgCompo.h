#pragma once

#include "components/AppRoot.h"
#include "components/StatusPopup.h"
#include "components/parva/navigation/PageRouter.h"

/// The progress of a log-out. It cannot be left before the reset is over; after a reset that failed, the
/// learner stays where they were.
class logoutDeleteMsgCompo : public StatusPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    logoutDeleteMsgCompo(QObject *owner, const QString &name, AppRoot &app)
        : StatusPopup(owner, name, app.popups(), "Log out"), m_app(app)
    {}

private:
    void alertWinCancelBtn_clickHandler(const QString &label) override
    {
        if (label == "OK")
            m_app.router().pageSelect("FtLoginScreen");
        if (label == "OK" || label == "CANCEL")
            closeLater();
    }

    AppRoot &m_app;
};
