/*
 * Follows books from the request to the shelf and checks what the popup says at each stage, also
 * after failures, cancelling, deactivation and a reset. A request first waits out a start delay of
 * 500 ms, then its transfer stalls half-way until web.resume(), and the archive is unpacked after
 * a further delay. runToHalfWay() and then finish() take one book through these stages in order.
 * Downloads run one at a time, while the popup belongs to the latest request.
 */
#include "app/ShelfFixture.h"
#include "store/DownloadUnzip.h"

#include <QDir>

using namespace testing;

namespace {

class ShelfDownloadTest : public ShelfFixture
{
protected:
    ShelfDownloadTest() { launch(); }

    /// Serves a book that stops half-way until `web.resume()`.
    QString serve(const QString &contentID)
    {
        const QByteArray archive = TestBook{.identifier = contentID}.bytes();
        // One byte past the middle keeps a percentage that is rounded down at 50. For 1001 bytes
        // the stall comes at 501, which is 50.05%, whereas 500 would be 49.95%.
        return web.serve('/' + contentID + ".epub", {.body = archive, .stallAt = archive.size() / 2 + 1});
    }

    void ask(const QString &contentID, const QString &address)
    {
        // select() passes only the page id, so the book and its address have to be in the query
        // parameters before it.
        SharedData::setQueryParams(Row{{"contentID", contentID}, {"downloadPath", address}});
        select("FtMyBookBtnUnDisp");
    }
    void ask(const QString &contentID) { ask(contentID, serve(contentID)); }

    bool wasFetched(const QString &contentID) const
    {
        // True as soon as the request has reached the server, even if the body is still stalled.
        return web.requests().contains('/' + contentID + ".epub");
    }

    void runToHalfWay(const QString &contentID)
    {
        // One second outlasts the start delay of 500 ms. The request itself travels over a real
        // connection, so it is waited for.
        clock.advance(1s);
        ASSERT_TRUE(waitFor([&] { return wasFetched(contentID); }));
    }

    void runToUnzipping()
    {
        // Releases the stalled half. The unpacking itself still waits for the clock, which lets a
        // test act in between.
        web.resume();
        ASSERT_TRUE(waitFor([] { return SharedData::getDownloadUnzipStatus() == "Unzipping"; }));
    }

    void finish()
    {
        runToUnzipping();
        clock.advance(DownloadUnzip::unpackDelay);
    }

    mybook_alertMsg &dialog() const { return mybook().mybook_DownlodDialog; }

    /// What the learner sees of the popup.
    QString popup() const
    {
        if (!dialog().isPopUp())
            return "closed";
        // Puts text, button and indicators into one string, as in "50% [CANCEL] busy", so that a
        // comparison also catches an indicator that should be gone.
        return dialog().alertText.text() + " [" + dialog().alertTextButtonId.text() + ']' +
               (dialog().mybook_busy.visible() ? " busy" : "") +
               (dialog().mybook_checkmark.visible() ? " done" : "");
    }

    void pressButton()
    {
        dialog().alertTextButtonId.press();
        clock.advance(0ms);
    }
};

TEST_F(ShelfDownloadTest, ATapOnAListedBookTakesThePopupThroughItsStages)
{
    shelve("older", 1, "S");
    shelve("wanted", 2, "S", {{"downloadDate", QVariant()}, {"downloadPath", serve("wanted")}});
    select("FtMyBookBtn");
    openWindow();
    window->click("wanted/thumb_Btn");
    // The second tap on the same tile must not disturb the download that the first one asked for.
    window->click("wanted/thumb_Btn");
    // One millisecond short of the start delay: the popup is already open, but the status is still
    // empty.
    clock.advance(499ms);
    EXPECT_EQ(popup(), "Downloading... [CANCEL] busy");
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "");
    EXPECT_TRUE(window->shows("older"));

    clock.advance(1ms);
    EXPECT_TRUE(waitFor([&] { return popup() == "50% [CANCEL] busy"; })) << popup().toStdString();
    window->screenshot("shelf-download");
    runToUnzipping();
    // The button says WAIT now. Pressing it empties the status but neither closes the popup nor
    // steps back in the history.
    pressButton();
    EXPECT_EQ(popup(), "Unzipping... [WAIT] busy");
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "");
    EXPECT_EQ(online().historySteps, 0);

    clock.advance(DownloadUnzip::unpackDelay);
    EXPECT_EQ(popup(), "Completed!! [OK] done");
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "Completed");
    EXPECT_EQ(tiles(), "wanted older");
    EXPECT_FALSE(window->shows("wanted/booktitle"));

    window->click("mybook_alertTextButtonId");
    clock.advance(0ms);
    EXPECT_EQ(popup(), "closed");
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "");
    // Only the closing press on OK takes the history one step back.
    EXPECT_EQ(online().historySteps, -1);
}

// An error text stops the busy indicator: nothing runs any longer.
TEST_F(ShelfDownloadTest, EveryFailureStopsTheBusyIndicatorEndsOnCancelAndLeavesThePopupFitForTheNextBook)
{
    // The three addresses fail at different points: the first for its name, the second because the
    // server has no such file, the third because its content is no archive.
    const std::pair<QString, QString> cases[] = {
        {web.address("/notes.pdf"), "Error: File Not ePub format."},
        {web.address("/missing.epub"), "Error: Not Found Download ePub File."},
        {web.serve("/broken.epub", "no archive"), "Error: Unexpected ePub File Format."},
    };
    for (const auto &[address, text] : cases) {
        ask("failing", address);
        EXPECT_TRUE(waitFor([&] {
            // The errors come after different delays, so the clock moves on with every poll until
            // one shows.
            clock.advance(DownloadUnzip::unpackDelay);
            return popup().startsWith("Error");
        }));
        EXPECT_EQ(popup(), text + " [CANCEL]");
        pressButton();
        EXPECT_EQ(popup(), "closed");
    }
    ask("good");
    runToHalfWay("good");
    finish();
    EXPECT_EQ(popup(), "Completed!! [OK] done");
    EXPECT_EQ(tiles(), "good");
}

TEST_F(ShelfDownloadTest, ACancelledDownloadGoesOnWithoutItsPopup)
{
    ask("A");
    runToHalfWay("A");
    // Cancelling closes the popup and steps back in the history, but the transfer goes on and the
    // book still reaches the shelf.
    pressButton();
    EXPECT_EQ(online().historySteps, -1);
    finish();
    EXPECT_EQ(popup(), "closed");
    EXPECT_EQ(tiles(), "A");
}

TEST_F(ShelfDownloadTest, ThePopupSpeaksOnlyOfTheLatestRequest)
{
    // All within one start delay, so each must have kept its own record.
    ask("failing", "nowhere");
    ask("A");
    ask("B");
    // The start delays of all three requests end here, but A and B are still fetched one after the
    // other.
    clock.advance(500ms);
    runToHalfWay("A");
    finish();
    EXPECT_EQ(tiles(), "A");
    // A is on the shelf by now, yet the popup must go on speaking of B, the latest request.
    EXPECT_EQ(popup(), "Downloading... [CANCEL] busy");

    runToHalfWay("B");
    finish();
    EXPECT_EQ(popup(), "Completed!! [OK] done");
    EXPECT_THAT(tiles().split(' '), UnorderedElementsAre("A", "B"));
}

TEST_F(ShelfDownloadTest, DeactivationUndoesAnUnfinishedDownloadAtEveryStageAndKeepsAFinishedOne)
{
    // Stage 1 stops during the transfer, stage 2 before the unpacking, stage 3 after completion.
    // The finished book has to come last, because it stays on the shelf and would show up in the
    // tiles of a later pass.
    for (int stage = 1; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        const QString contentID = QString("book%1").arg(stage);
        ask(contentID);
        runToHalfWay(contentID);
        if (stage >= 2)
            runToUnzipping();
        if (stage == 3) {
            clock.advance(DownloadUnzip::unpackDelay);
            EXPECT_EQ(popup(), "Completed!! [OK] done");
        }
        emit lifecycle.deactivated();
        // The stalled bytes are released while the application is inactive, and time passes before
        // and after activation. An undone download thus has every chance to finish after all, and
        // must not.
        web.resume();
        clock.advance(5s);
        emit lifecycle.activated();
        clock.advance(5s);

        EXPECT_EQ(popup(), "closed");
        EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "");
        EXPECT_EQ(tiles(), stage == 3 ? contentID : "");
        EXPECT_EQ(QDir(*storage.bookFolder(contentID)).exists(), stage == 3);
    }
}

TEST_F(ShelfDownloadTest, DeactivationSparesTheRequestsThatWaitTheirTurn)
{
    ask("running");
    runToHalfWay("running");
    ask("queued");
    // "queued" has passed its start delay and waits behind "running", while "delayed" is still
    // within its own. Deactivation must drop "running" alone.
    clock.advance(500ms);
    ask("delayed");
    emit lifecycle.deactivated();
    web.resume();
    clock.advance(5s);
    EXPECT_EQ(popup(), "closed");
    EXPECT_FALSE(wasFetched("queued") || wasFetched("delayed"));

    emit lifecycle.activated();
    // The spared requests go on after activation, but without the popup. Only the new request
    // below brings it back.
    for (const char *contentID : {"queued", "delayed"}) {
        runToHalfWay(contentID);
        finish();
    }
    EXPECT_EQ(popup(), "closed");
    EXPECT_THAT(tiles().split(' '), UnorderedElementsAre("queued", "delayed"));

    ask("next");
    runToHalfWay("next");
    finish();
    EXPECT_EQ(popup(), "Completed!! [OK] done");
}

TEST_F(ShelfDownloadTest, TheResetEndsEveryDownloadAndEmptiesTheShelf)
{
    shelve("owned", 1, "S");
    // A series is open when the reset comes, so the shelf must be empty in that view too.
    mybook().showSeriesIcon("S");
    ask("running");
    runToHalfWay("running");
    ask("queued");
    clock.advance(500ms);
    ask("delayed");

    app->reinitializeAll();
    web.resume();
    clock.advance(5s);
    EXPECT_EQ(popup(), "closed");
    EXPECT_EQ(tiles(), "");

    ask("next");
    runToHalfWay("next");
    finish();
    EXPECT_EQ(tiles(), "next");
    // Checked after "next" has gone all the way through, so that a request left over from before
    // the reset would have had its turn.
    EXPECT_FALSE(wasFetched("queued") || wasFetched("delayed"));
}

} // namespace
