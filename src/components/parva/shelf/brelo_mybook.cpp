/*
 * Runs the shelf screen: draws the tiles, switches select mode, and passes edits, downloads and
 * syncs on to their helpers. Every drawing goes the same way: the listing is filled first, then
 * openView() sets the header, the empty-shelf text and the buttons to match it. The series on show
 * is kept in SharedData, which lets dispHistoryList() draw the same view again when a book
 * arrives. Edits work on the ticked tiles and end at the top level.
 */
#include "components/parva/shelf/brelo_mybook.h"

#include "components/ConfirmPopup.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/shelf/ShelfEditing.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

brelo_mybook::brelo_mybook(QObject *owner) : Screen(owner, "brelo_mybook")
{
    mybook_selectBtn.onClick(this, &brelo_mybook::mybook_selectBtn_clickHandler);
    mybook_cancelBtn.onClick(this, &brelo_mybook::mybook_selectBtn_clickHandler2);
    mybook_deleteBtn.onClick(this, &brelo_mybook::mybook_deleteBtn_clickHandler);
    mybook_seriesBtn.onClick(this, &brelo_mybook::mybook_seriesBtn_clickHandler);
    mybook_seriesBtn2.onClick(this, &brelo_mybook::mybook_seriesBtn_clickHandler2);
    mybook_synchroBtn.onClick(this, &brelo_mybook::mybook_synchroBtn_clickHandler);
    myBook_series_backtoMybookBtn.onClick(this, &brelo_mybook::myBook_series_backtoMybookBtn_clickHandler);
    // The property serves only as a signal here: showSyncButton() does not read it but looks up
    // the network state and the login type itself.
    connect(this, &brelo_mybook::sycnBtnVisibleChanged, this, &brelo_mybook::showSyncButton);
    connect(&m_downloads, &ShelfDownloads::bookArrived, this, &brelo_mybook::dispHistoryList);

    // A download or a sync shows the shelf without drawing it, and may be the first to show it.
    mybook_resizeHandler();
}

void brelo_mybook::showIcon()
{
    SharedData::setEpubDownLoading(false);
    // Despite its name, setShelfHGap() reads the gap; setSetShelfHGap() writes it.
    shelf.listTopLevel(setShelfHGap());
    openView("");
}

void brelo_mybook::showSeriesIcon(const QString &seriesId)
{
    shelf.listSeries(seriesId, setShelfHGap());
    openView(seriesId);
}

void brelo_mybook::dispHistoryList()
{
    m_app.networkMonitor();
    if (const QString openSeries = SharedData::getDownloadSeriesId(); !openSeries.isEmpty())
        showSeriesIcon(openSeries);
    else
        showIcon();
}

void brelo_mybook::mybook_download_progressHandler()
{
    // The flag counts for one download only: reading it also clears it, so the next request goes
    // straight through unless it is armed again.
    if (std::exchange(m_askBeforeDownload, false))
        m_downloads.requestOnceAllowed(SharedData::getQueryParams());
    else
        m_downloads.request(SharedData::getQueryParams());
    setVisible(true);
}

/// Five tiles and their six gaps fill a tablet's width, three and their four a phone's.
void brelo_mybook::mybook_resizeHandler()
{
    // A tile is three gaps wide, so a tablet has 5 * 3 + 6 = 21 gaps across and a phone 3 * 3 + 4
    // = 13. A phone 400 wide gets a gap of 30, cut down from 30.8, and its row takes 390. An
    // unknown device type gives 0 here, which the next line must keep out of the division.
    static const QHash<QString, int> gapsAcross{{"tablet", 21}, {"smartPhone", 13}};
    const int gaps = gapsAcross.value(SharedData::getDeviceType());
    setSetShelfHGap(gaps ? int(m_app.size().width() / gaps) : 0);
    // Tiles get their size when they are made, so a new gap needs a new listing. This leaves an
    // open series for the top level.
    showIcon();
}

/// Sets everything around the tiles that have just been listed.
void brelo_mybook::openView(const QString &seriesId)
{
    SharedData::setDownloadSeriesId(seriesId);
    header_myBook.setVisible(seriesId.isEmpty());
    header_myBook_series.setVisible(!seriesId.isEmpty());
    mybook_cautionText.setVisible(shelf.tiles().isEmpty());
    // Fresh tiles come with their tick boxes hidden, so select mode has to end with every drawing.
    showControls(false);
}

void brelo_mybook::showControls(bool selecting)
{
    const auto offer = [](Control &button, bool offered) {
        button.setVisible(offered);
        button.setEnabled(offered);
    };
    setSelectState(selecting);
    mybooksTitleText.setVisible(!selecting);
    offer(mybook_selectBtn, !selecting && !shelf.tiles().isEmpty());
    for (Control *button : {&mybook_cancelBtn, &mybook_deleteBtn, &mybook_seriesBtn, &mybook_seriesBtn2})
        offer(*button, selecting);
    // Comes after setSelectState(), because the sync button depends on the new mode.
    showSyncButton();
}

void brelo_mybook::showSyncButton()
{
    mybook_synchroBtn.setVisible(!selectState() && SharedData::getNetStatus() &&
                                 LoginType::provider(SqliteBrelo::getInstance().getSettingLoginType()));
}

void brelo_mybook::mybook_selectBtn_clickHandler()
{
    // Only the tiles of this drawing get their boxes. Cancelling lists the shelf anew, which drops
    // the ticks along with the tiles.
    for (ShelfTile *tile : shelf.tiles())
        tile->thumb_chkBox.setVisible(true);
    showControls(true);
}

void brelo_mybook::mybook_deleteBtn_clickHandler()
{
    // The ticks are read when the learner agrees, not when the question opens.
    ConfirmPopup::ask(this, m_app.popups(), "delete",
                      "Are you sure you want to delete this book from My Books?", [this] {
                          mybook_deleteBtn_clickHandler2();
                          m_app.router().pageSelect("FtMyBookBtn");
                      });
}

void brelo_mybook::mybook_deleteBtn_clickHandler2()
{
    // An armed sync turns the page request that follows into its own, which draws nothing.
    showEdited(ShelfEditing::remove(shelf.ticked(), m_app.storage()),
               "The books could not be deleted, so they stay on the shelf.");
}

void brelo_mybook::mybook_seriesBtn_clickHandler()
{
    showEdited(ShelfEditing::group(shelf.ticked()), "The books could not be grouped into a series.");
}

void brelo_mybook::mybook_seriesBtn_clickHandler2()
{
    showEdited(ShelfEditing::ungroup(shelf.ticked()), "The series could not be ungrouped.");
}

// The edit has already run as the argument `saved`, so the ticked tiles are no longer needed when
// the drawing replaces them. A failed edit draws too, which ends select mode, and then the notice
// gives the reason.
void brelo_mybook::showEdited(bool saved, const QString &failure)
{
    showIcon();
    if (!saved)
        mybook_notice.tell(failure + " The device may be out of space.");
}

void brelo_mybook::mybook_synchroBtn_clickHandler()
{
    // The network may have gone since the button was last updated, so it is tested again, and the
    // button is hidden instead of a sync starting.
    if (SharedData::getNetStatus())
        m_app.router().startSync("FtMyBookBtnReturn");
    else
        mybook_synchroBtn.setVisible(false);
}

void brelo_mybook::cognitoSync_sendDialog()
{
    // Where the popup waits for the login it is not opened here, but the page is requested in both
    // cases.
    if (!syncMsgCompo::opensAfterLogin())
        syncMsgCompoDlg.openRunning();
    m_app.router().pageSelect("FtLoginScreenOLSync");
}

void brelo_mybook::cognitoSync_sendDialog2()
{
    syncMsgCompoDlg.showDone("Synchronized");
}

void brelo_mybook::cognitoSync_ErrorDialog()
{
    syncMsgCompoDlg.showFailed("Error, please retry synchronizing later", "OK");
}
