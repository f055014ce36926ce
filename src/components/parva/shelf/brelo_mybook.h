#pragma once

#include "components/NoticePopup.h"
#include "components/Screen.h"
#include "components/parva/shelf/ShelfDownloads.h"
#include "components/parva/shelf/ShelfListing.h"
#include "components/parva/shelf/mybook_alertMsg.h"
#include "components/parva/shelf/syncMsgCompo.h"

/// The bookshelf, "My Books".
class brelo_mybook : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(ShelfScreen)
    /// Whether the network is reachable and the learner logged in.
    BRELO_PROPERTY(bool, sycnBtnVisible, setSycnBtnVisible, false)
    /// The gap between two tiles, and the unit of all their sizes.
    BRELO_PROPERTY(int, setShelfHGap, setSetShelfHGap, 0)
    BRELO_PROPERTY(bool, selectState, setSelectState, false)
    BRELO_CONTROL(header_myBook)
    BRELO_CONTROL(mybooksTitleText, "My Books")
    BRELO_CONTROL(mybook_selectBtn, "Select")
    BRELO_CONTROL(mybook_cancelBtn, "Cancel")
    BRELO_CONTROL(mybook_deleteBtn, "Delete")
    BRELO_CONTROL(mybook_seriesBtn, "Group")
    BRELO_CONTROL(mybook_seriesBtn2, "Ungroup")
    BRELO_CONTROL(mybook_synchroBtn, "Sync")
    BRELO_CONTROL(header_myBook_series, "Series")
    BRELO_CONTROL(myBook_series_backtoMybookBtn)
    BRELO_CONTROL(mybook_cautionText,
                  "No books here yet.\nPick a course in the Library, and it will wait for you on this shelf.")
    BRELO_PART(ShelfListing, shelf, m_app)
    BRELO_PART(mybook_alertMsg, mybook_DownlodDialog, m_app)
    BRELO_PART(syncMsgCompo, syncMsgCompoDlg, m_app)
    /// Says that an edit of the shelf could not be saved.
    BRELO_PART(NoticePopup, mybook_notice, m_app.popups())

public:
    explicit brelo_mybook(QObject *owner);

    void resized() override { mybook_resizeHandler(); }

    /// Draws the top level.
    void showIcon();
    /// Draws the books of one series; a download that completes meanwhile joins it.
    void showSeriesIcon(const QString &seriesId = "");
    /// Probes the network and draws what the shelf showed last.
    void dispHistoryList();

    /// Opens the download popup; the download of the shared book record starts a moment later.
    void mybook_download_progressHandler();
    /// Makes the next download one that any page may have asked for, as through the URL scheme: an archive
    /// that is not on a configured site waits for the learner's yes.
    void askBeforeNextDownload() { m_askBeforeDownload = true; }
    /// Deactivation: undoes an unfinished download and closes its popup. Those that wait their turn go on at
    /// the activation.
    void rollBackDownload() { m_downloads.rollBack(); }
    void resumeDownloads() { m_downloads.resume(); }
    /// The reset: ends the running and the waiting downloads.
    void endDownloads() { m_downloads.endAll(); }

    void cognitoSync_sendDialog();
    void cognitoSync_sendDialog2();
    void cognitoSync_ErrorDialog();

private:
    void mybook_resizeHandler();
    void openView(const QString &seriesId);
    void showControls(bool selecting);
    void showSyncButton();

    void myBook_series_backtoMybookBtn_clickHandler() { showIcon(); }
    void mybook_selectBtn_clickHandler();
    void mybook_selectBtn_clickHandler2() { showIcon(); }
    void mybook_deleteBtn_clickHandler();
    void mybook_deleteBtn_clickHandler2();
    void mybook_seriesBtn_clickHandler();
    void mybook_seriesBtn_clickHandler2();
    void mybook_synchroBtn_clickHandler();
    /// Draws the top level after an edit, and says so when the edit could not be saved.
    void showEdited(bool saved, const QString &failure);

    ShelfDownloads m_downloads{m_app, mybook_DownlodDialog};
    bool m_askBeforeDownload = false;
};
