#include "components/parva/navigation/brelo_viewMode.h"

#include "components/parva/navigation/PageRouter.h"
#include "platform/Clipboard.h"
#include "store/SharedData.h"

brelo_viewMode::brelo_viewMode(QObject *owner) : Screen(owner, "brelo_viewMode")
{
    viewMode_backtoMybookBtn.onClick(this, [this] { m_app.router().pageSelect("FtMyBookBtn"); });
    viewMode_badgeBtn.onClick(this, &brelo_viewMode::viewMode_badgeBtn_clickHandler);
    viewMode_reloadBtn.onClick(this, &brelo_viewMode::localServerStatusBtn_clickHandler);
}

void brelo_viewMode::initPage()
{
    SharedData::setReturnPage("FtEbookBtn");
    setLocalServerStatus(m_app.serverListening());
}

void brelo_viewMode::viewMode_badgeBtn_clickHandler()
{
    SharedData::setReturnBadgeInfoPage("FtEbookBtn");
    m_app.router().pageSelect("FtBadgeInfo");
}

void brelo_viewMode::localServerStatusBtn_clickHandler()
{
    m_app.clipboard().setText(titleLabel2.text());
    titleLabel2.setText("");
}
