#include "components/parva/navigation/brelo_library.h"

#include "components/WebViews.h"
#include "components/parva/navigation/PageRouter.h"

brelo_library::brelo_library(QObject *owner, const QString &name, const QString &title,
                             const QString &homePage)
    : HistoryHeader(owner, name)
{
    libraryTitleText.setText(title);
    useHistoryButtons(library_backBtn, library_forwardBtn);
    library_homeBtn.onClick(this, [this, homePage] { m_app.router().pageSelect(homePage); });
}

void brelo_library::showView()
{
    m_app.webViews().onlineSwvVisible();
}
