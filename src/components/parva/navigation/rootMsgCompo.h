#pragma once

#include "components/StatusPopup.h"

class AppRoot;

/// The loading popup, which stands in front while a page loads into the online web view.
class rootMsgCompo : public StatusPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit rootMsgCompo(AppRoot &app);

    /// `pageId` names the page that is loading, to which "CANCEL" must not lead back.
    void openLoading(const QString &title, const QString &pageId = {});
    /// Writes the error form; a closed popup stays closed.
    void showLoadError() { showFailed("Loading ERROR...", "CANCEL"); }

private:
    void alertWinCancelBtn_clickHandler(const QString &label) override;

    AppRoot &m_app;
    QString m_loadingPage;
};
