#include "components/parva/navigation/brelo_HdBreloWeb.h"

#include "components/WebViews.h"
#include "components/parva/navigation/PageRouter.h"
#include "store/SharedData.h"

brelo_HdBreloWeb::brelo_HdBreloWeb(QObject *owner) : HistoryHeader(owner, "brelo_hdbreloweb")
{
    useHistoryButtons(breloweb_backBtn, breloweb_forwardBtn);
    breloweb_closeBtn.onClick(this, &brelo_HdBreloWeb::breloweb_closeBtn_clickHandler);
}

void brelo_HdBreloWeb::HdBreloWeb_setTitleText()
{
    brelowebTitleText.setText(SharedData::getBreloWebTitle());
}

void brelo_HdBreloWeb::showView()
{
    m_app.webViews().onlineSwvVisibleNoFooter();
}

void brelo_HdBreloWeb::breloweb_closeBtn_clickHandler()
{
    m_app.webViews().onlineSwvBlank();
    m_app.router().rootPageSelect("breloWeb");
}
