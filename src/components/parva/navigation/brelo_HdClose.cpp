#include "components/parva/navigation/brelo_HdClose.h"

#include "components/WebViews.h"
#include "components/parva/navigation/PageRouter.h"

brelo_HdClose::brelo_HdClose(QObject *owner) : Screen(owner, "brelo_hdclose")
{
    HdClose_closeBtn.onClick(this, &brelo_HdClose::HdClose_closeBtn_clickHandler);
}

void brelo_HdClose::HdClose_closeBtn_clickHandler()
{
    m_app.webViews().onlineSwvBlank();
    m_app.router().rootPageSelect("FtLoginScreenOL");
}
