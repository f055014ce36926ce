#include "components/parva/navigation/HistoryHeader.h"

#include "components/WebViews.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "platform/WebView.h"
#include "store/SharedData.h"

HistoryHeader::HistoryHeader(QObject *owner, const QString &name)
    : Screen(owner, name), m_cover(m_app.clock())
{
    // After a page change the view must not come back over another page.
    connect(this, &Screen::visibleChanged, this, [this] { m_cover.stop(); });
}

void HistoryHeader::useHistoryButtons(Control &back, Control &forward)
{
    back.onClick(this, [this] { move(true); });
    forward.onClick(this, [this] { move(false); });
}

void HistoryHeader::move(bool back)
{
    WebView &view = m_app.webViews().onlineSwv();
    if (!(back ? view.isHistoryBackEnabled() : view.isHistoryForwardEnabled()))
        return;
    if (back)
        view.historyBack();
    else
        view.historyForward();
    m_app.rootMsgCompoDlg().openLoading(back ? "Back" : "Forward");
    m_app.webViews().onlineSwvUnVisible();
    m_cover.start(Clock::Duration(SharedData::getBackForwardDurration()), [this] {
        m_app.rootMsgCompoDlg().close();
        showView();
    });
}
