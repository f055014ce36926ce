#include "components/parva/navigation/brelo_FtPageChange.h"

#include "components/LayoutMetrics.h"
#include "components/parva/navigation/PageRouter.h"

brelo_FtPageChange::brelo_FtPageChange(QObject *owner) : Screen(owner, "brelo_FtPageChange")
{
    for (Control *toggle : toggles())
        toggle->onClick(this, [this, toggle] { m_app.router().pageSelect(toggle->objectName()); });
    initScreen();
}

void brelo_FtPageChange::initScreen()
{
    const double width = m_app.size().width();
    const double toggle = m_app.metrics().setFtButtonHeight * 90.0 / 83;
    const int gap = int(width * 0.1074);
    setToggleWidth(toggle);
    setFtGapSpace(gap);
    setBtn2X(int(width / 2 - toggle - gap / 2.0));
    setBtn1X(int(btn2X() - toggle - gap));
    setBtn3X(int(width / 2 + gap / 2.0));
    setBtn4X(int(btn3X() + toggle + gap));
}

void brelo_FtPageChange::light(const QString &tab)
{
    for (Control *toggle : toggles())
        toggle->setSelected(toggle->objectName() == tab);
}
