#pragma once

#include "components/WebViews.h"
#include "components/parva/navigation/brelo_library.h"
#include "platform/WebView.h"

/// The header over the online badge page: the library's header with another home.
class brelo_badgeUrl : public brelo_library
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit brelo_badgeUrl(QObject *owner) : brelo_library(owner, "brelo_badgeUrl", "Badges", "FtBadgeBtn")
    {}

    // No control calls these.
    void library_reloadBtn_clickHandler() { m_app.webViews().onlineSwv().reload(); }
    void library_shareBtn_clickHandler() {}
};
