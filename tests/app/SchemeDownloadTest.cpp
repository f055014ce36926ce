/*
 * Checks when a download opened through the URL scheme may start by itself and when it must ask
 * first. An archive on the configured library site goes straight to the shelf's download popup,
 * while one on another site waits behind a question until Yes is pressed. Two local servers play
 * the two sites, and their recorded requests show whether anything was fetched. A download then
 * passes a start delay, a real transfer and an unpack delay, which finishDownload() takes in that
 * order. The last test covers the two ways of downloading that ask nothing.
 */
#include "app/ShelfFixture.h"
#include "components/ConfirmPopup.h"
#include "store/DownloadUnzip.h"

using namespace testing;

namespace {

/// Downloads through the URL scheme, which any page can open. The library site is `web`; `other` is a site
/// that Brelo does not know.
class SchemeDownload : public ShelfFixture
{
protected:
    SchemeDownload()
    {
        // The library address is set before launch(), so that the application starts with `web` as
        // its configured site. "night" is already on the shelf, which lets the tests tell a
        // replacement from a new book.
        sites.library = web.address("");
        launch();
        openWindow();
        shelve("night", 1, "", {{"TitleName", "The Night Sky"}});
        select("FtLibraryBtn");
    }

    /// Opens the scheme for a book, as a link of a page does.
    void open(const TestWebServer &site, const QString &contentID)
    {
        open(site.address('/' + contentID + ".epub"), contentID);
    }
    void open(const QString &archive, const QString &contentID)
    {
        // The archive address is percent-encoded, so that its own "?" or "&" cannot be taken for a
        // part of the scheme's query. The counter n makes every URL differ, even when the same
        // book is opened twice.
        const QString url = "rezazizerer://downloadEpub?contentID=" + contentID +
                            "&downloadPath=" + QUrl::toPercentEncoding(archive) +
                            "&n=" + QString::number(++m_opened);
        emit lifecycle.invoked(url);
    }

    void serve(TestWebServer &site, const QString &contentID, const QString &title)
    {
        site.serve('/' + contentID + ".epub", TestBook{.identifier = contentID, .title = title}.bytes());
    }

    bool asks() const { return window->shows("download_alertMsg"); }
    /// The focused button, by its name and its label.
    QString focused() const
    {
        const QQuickItem *item = view->activeFocusItem();
        const auto *question = qobject_cast<ConfirmPopup *>(app->popups().top());
        // The label is read from the question's cancelBtn, whichever item has the focus.
        // "cancelBtn No" thus needs the focus on that button and "No" as its label. Without a
        // focused item, or without a question on top, the result is empty.
        return item && question ? item->objectName() + ' ' + question->cancelBtn.text() : QString();
    }
    bool downloadPopupOpen() const { return mybook().mybook_DownlodDialog.isPopUp(); }

    void answer(const QString &button)
    {
        window->click(button);
        // Advancing by zero runs what is due at this very moment, before the question is expected
        // to be gone.
        clock.advance(0ms);
        ASSERT_FALSE(asks());
    }

    void finishDownload()
    {
        clock.advance(ShelfDownloads::startDelay);
        // The delays follow the test clock, but the transfer is real and has to be waited for. The
        // unpack delay may only be advanced once the status says "Unzipping", or the clock would
        // move before there is anything to unpack.
        ASSERT_TRUE(waitFor([] { return SharedData::getDownloadUnzipStatus() == "Unzipping"; }));
        clock.advance(DownloadUnzip::unpackDelay);
        ASSERT_EQ(mybook().mybook_DownlodDialog.alertText.text(), "Completed!!");
    }

    QString archiveOf(const QString &contentID) const
    {
        // The stored downloadPath tells which archive the book on the shelf came from.
        return row(contentID).value("downloadPath").toString();
    }

    TestWebServer other;

private:
    int m_opened = 0;
};

TEST_F(SchemeDownload, AnArchiveOfAConfiguredSiteComesWithoutAQuestionAndMayReplaceABook)
{
    serve(web, "night", "Night Sky, second edition");
    open(web, "night");
    EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
    EXPECT_FALSE(asks());
    EXPECT_TRUE(downloadPopupOpen());
    finishDownload();
    EXPECT_EQ(archiveOf("night"), web.address("/night.epub"));
}

TEST_F(SchemeDownload, AnArchiveOfAnotherSiteWaitsForTheLearnersYesAndNoChangesNothing)
{
    // The question names the site with its port, so the expected text needs the port that the
    // server was given.
    const QString host = "127.0.0.1:" + QString::number(QUrl(other.address("")).port());
    serve(other, "night", "Not the night sky");
    serve(other, "moon", "The Moon");
    const struct {
        const char *contentID;
        QString question;
    } cases[] = {
        {"moon", "Install a book from " + host + "? Brelo does not know this site."},
        {"night",
         "Install a book from " + host +
             "? Brelo does not know this site. It would replace \u201cThe Night Sky\u201d on your shelf."}};
    // "moon" is new and "night" is on the shelf, so only the second question names a book that
    // would be replaced.
    for (const auto &[contentID, question] : cases) {
        SCOPED_TRACE(contentID);
        open(other, contentID);
        EXPECT_THAT(shown(), ElementsAre("brelo_mybook"));
        ASSERT_TRUE(asks());
        EXPECT_EQ(window->textOf("download_alertText"), question);
        // The focus may arrive after the question has opened, hence the wait. It must rest on No,
        // so that activating the focused button by key declines.
        EXPECT_TRUE(waitFor([&] { return focused() == "cancelBtn No"; })) << focused().toStdString();
        EXPECT_FALSE(downloadPopupOpen());
        window->screenshot("scheme-download-question");

        answer("cancelBtn");
        // A minute gives any delayed start time to fire. The site must not have had a single
        // request, neither for the question nor after the No.
        clock.advance(1min);
        EXPECT_FALSE(downloadPopupOpen());
        EXPECT_THAT(other.requests(), IsEmpty());
        EXPECT_EQ(row("night").value("TitleName"), "The Night Sky");
        EXPECT_TRUE(QFile::exists(folderOf("night") + "/mimetype"));
        EXPECT_TRUE(row("moon").isEmpty());
    }

    // The second link arrives while the first question is open and takes its place, so the Yes
    // below answers for "night" alone.
    open(other, "moon");
    open(other, "night");
    EXPECT_EQ(window->findAll("download_alertMsg").size(), 1) << "the latest question stands alone";
    EXPECT_THAT(window->textOf("download_alertText"), HasText("The Night Sky"));
    answer("yesBtn");
    EXPECT_TRUE(downloadPopupOpen());
    finishDownload();
    EXPECT_EQ(archiveOf("night"), other.address("/night.epub"));
}

TEST_F(SchemeDownload, AConfiguredSiteThatSendsTheArchiveOnToAnotherVouchesForNothing)
{
    // An open redirect of a configured site would otherwise let any page install any archive unasked.
    serve(other, "night", "Not the night sky");
    // The link names the configured site, so no question comes up. The refusal has to happen
    // during the transfer, when the redirect points to the other site, and before that site is
    // contacted.
    open(web.redirect("/away/night.epub", other.address("/night.epub")), "night");
    EXPECT_FALSE(asks());
    clock.advance(ShelfDownloads::startDelay);
    EXPECT_TRUE(waitFor([&] {
        return mybook().mybook_DownlodDialog.alertText.text() == "Error: Not Found Download ePub File.";
    })) << mybook().mybook_DownlodDialog.alertText.text().toStdString();
    EXPECT_THAT(other.requests(), IsEmpty());
    EXPECT_EQ(row("night").value("TitleName"), "The Night Sky");
    EXPECT_TRUE(QFile::exists(folderOf("night") + "/mimetype"));

    // The error popup is closed first, so that the next download starts from a closed popup.
    mybook().mybook_DownlodDialog.alertTextButtonId.press();
    serve(web, "night", "Night Sky, second edition");
    // A redirect that stays on the site is followed. The shelf then records the address that was
    // asked for, "/moved/night.epub", not the one it led to.
    open(web.redirect("/moved/night.epub", web.address("/night.epub")), "night");
    finishDownload();
    EXPECT_EQ(archiveOf("night"), web.address("/moved/night.epub")) << "a move within the site";
}

TEST_F(SchemeDownload, ALongHostLeavesTheSiteItNamesAndTheBookItWouldReplaceInSightOnAPhone)
{
    launch(phone);
    openWindow();
    // What tells one site from another stands at the end of its name; a page chooses all that comes before.
    QString host;
    // 63 letters is the longest label DNS allows. Five of them with their dots put 320 characters
    // in front of "library.example.evil".
    for (const char letter : {'a', 'b', 'c', 'd', 'e'})
        host += QString(63, QChar(letter)) + '.';
    // Six times 18 characters make a title of 108, so that host and title both press for room.
    shelve("long", 2, "", {{"TitleName", QString("Wide Words Wander ").repeated(6)}});
    for (const char *contentID : {"night", "long"}) {
        SCOPED_TRACE(contentID);
        open("http://" + host + "library.example.evil/" + contentID + ".epub", contentID);
        ASSERT_TRUE(asks());
        const QQuickItem *text = window->find("download_alertText");
        window->screenshot(QString("scheme-download-long-host-") + contentID);
        // The expected text starts within the run of "e", so the host may be shortened at its
        // front but not at its end.
        EXPECT_THAT(text->property("text").toString(),
                    HasText("eeee.library.example.evil? Brelo does not know this site. It would replace"));
        // The text property holds the whole string even when the screen shows less of it. Only
        // `truncated` tells that nothing was cut while drawing.
        EXPECT_FALSE(text->property("truncated").toBool());
    }
}

TEST_F(SchemeDownload, TheApiAndATileOfTheShelfDownloadFromAnySiteAsBefore)
{
    serve(other, "moon", "The Moon");
    serve(other, "night", "Not the night sky");
    // This request names the other site as well, yet it must start without a question.
    request(R"(/downloadbook?{"contentID":"moon","downloadPath":")" + other.address("/moon.epub") + "\"}");
    EXPECT_FALSE(asks());
    finishDownload();
    EXPECT_EQ(archiveOf("moon"), other.address("/moon.epub"));

    mybook().mybook_DownlodDialog.alertTextButtonId.press();
    // A null downloadDate makes this a book that is listed but not downloaded, so a tap on its
    // tile starts the download from the stored path.
    addBook("synced", {{"downloadDate", QVariant()}, {"downloadPath", other.address("/night.epub")}});
    select("FtMyBookBtn");
    tap("synced");
    EXPECT_FALSE(asks());
    EXPECT_TRUE(downloadPopupOpen());
}

} // namespace
