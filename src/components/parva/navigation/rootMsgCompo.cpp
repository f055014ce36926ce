#include "components/parva/navigation/rootMsgCompo.h"

#include "components/AppRoot.h"
#include "components/parva/navigation/PageRouter.h"

rootMsgCompo::rootMsgCompo(AppRoot &app)
    : StatusPopup(nullptr, "rootMsgCompoDlg", app.popups(), {}), m_app(app)
{}

void rootMsgCompo::openLoading(const QString &title, const QString &pageId)
{
    m_loadingPage = pageId;
    alertWin.setText(title);
    openBusy("Loading ...", "CANCEL");
}

void rootMsgCompo::alertWinCancelBtn_clickHandler(const QString &)
{
    const Role role = buttonRole();
    if (role == Role::Waits)
        return;
    closeLater(); // first, because the return page may open the popup for a load of its own
    if (role == Role::Cancels)
        m_app.router().rootPageSelect(m_loadingPage);
}
