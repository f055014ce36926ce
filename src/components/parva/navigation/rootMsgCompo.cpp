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

void rootMsgCompo::alertWinCancelBtn_clickHandler(const QString &label)
{
    if (label != "OK" && label != "CANCEL")
        return;
    closeLater(); // first, because the return page may open the popup for a load of its own
    if (label == "CANCEL")
        m_app.router().rootPageSelect(m_loadingPage);
}
