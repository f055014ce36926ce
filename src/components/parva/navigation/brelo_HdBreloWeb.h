#pragma once

#include "components/parva/navigation/HistoryHeader.h"

/// The header over a web link: back, forward, a title and close. It appears only with its loaded page.
class brelo_HdBreloWeb : public HistoryHeader
{
    Q_OBJECT
    BRELO_QML_TYPE(WebLinkHeader)
    BRELO_CONTROL(brelowebTitleText)
    BRELO_CONTROL(breloweb_backBtn)
    BRELO_CONTROL(breloweb_forwardBtn)
    BRELO_CONTROL(breloweb_closeBtn)

public:
    explicit brelo_HdBreloWeb(QObject *owner);

    /// Takes the title from the shared state.
    void HdBreloWeb_setTitleText();

private:
    void showView() override;
    void breloweb_closeBtn_clickHandler();
};
