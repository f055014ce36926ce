#pragma once

#include "components/Screen.h"
#include "components/parva/shelf/syncMsgCompo.h"

/// The bookshelf, "My Books".
class brelo_mybook : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(ShelfScreen)
    /// Whether the network is reachable and the learner logged in.
    BRELO_PROPERTY(bool, sycnBtnVisible, setSycnBtnVisible, false)
    BRELO_CONTROL(mybook_selectBtn, "Select")
    BRELO_CONTROL(mybook_synchroBtn, "Sync")
    BRELO_PART(syncMsgCompo, syncMsgCompoDlg, m_app)

public:
    explicit brelo_mybook(QObject *owner);

    /// Draws the top level.
    void showIcon() {}
    /// Probes the network and draws what the shelf showed last.
    void dispHistoryList() {}

    /// Opens the download popup; the download of the shared book record starts a moment later.
    void mybook_download_progressHandler() {}
    /// Deactivation: undoes an unfinished download and closes its popup.
    void rollBackDownload() {}
    /// The reset: ends the running and the waiting downloads.
    void endDownloads() {}

    void cognitoSync_sendDialog();
    void cognitoSync_sendDialog2();
    void cognitoSync_ErrorDialog();

private:
    void mybook_synchroBtn_clickHandler();
};
