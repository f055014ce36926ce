/*
 * Runs the favourites screen against a local web server and the store: which buttons a row offers,
 * which book it opens, where covers may come from, and how a download ends. A case first adds its
 * favourites, and where needed its books, and then calls showList, which launches the application
 * again so that the list is built from those rows. Downloads are started directly on the screen
 * and followed through the texts of the popups.
 */
#include "components/Modal.h"
#include "platform/Files.h"
#include "support/AppFixture.h"
#include "support/TestBook.h"

namespace {

struct Favorites : AppFixture {
    Favorites() { launch(); }

    // `columns` go in last, so they can replace any default, even one of the empty columns. A row
    // added after showList is not in the list that is on display.
    void addFavorite(const QString &contentID, const Row &columns = {})
    {
        Row row{{"contentID", contentID},
                {"rootPath", web.address("/")},
                {"bookIconPath", "a.png"},
                {"bookID", "marked-" + contentID},
                {"TitleName", "Night Sky"},
                {"ChapName", "The Moon"},
                {"ChapID", 1},
                {"createDate", "2015-01-26 09:28:17:068"}};
        for (const char *unused : {"sceneXml", "itemXml", "bookIconSeriesPath", "activityType"})
            row[unused] = "";
        row.insert(columns);
        ASSERT_TRUE(db().insert("favorite", row));
    }
    /// The list is built at start-up, so the application starts afresh.
    void showList(const Device &device = {})
    {
        launch(device);
        openWindow();
        showAgain();
    }
    void showAgain()
    {
        // The my-book screen is opened by its button and then swapped for the favourites by hand,
        // so a case can also come back to the list after a book has covered it.
        select("FtMyBookBtn");
        screens().mybook().setVisible(false);
        screen().setVisible(true);
    }
    bool showsCover(const QString &row) const
    {
        // A picture that has not loaded is painted with no width, so this tells a visible cover
        // from an empty frame. The row itself must exist.
        return window->find(row + "/cover")->property("paintedWidth").toInt() > 0;
    }
    brelo_favorite &screen() const { return screens().favorite(); }
};

TEST_F(Favorites, ARowOffersToReadAListedBookAndToDownloadAnyOther)
{
    web.serve("/a.png", TestBook::picture());
    addBook("listed");
    // This book is in the history but has no download date. It still counts as listed, so its row
    // offers to read.
    addBook("synced", {{"downloadDate", QVariant()}});
    addBook("deleted", {{"DeleteFlag", 1}});
    addFavorite("listed");
    // Markup, Japanese text and twenty repeats make a title that is far too long for a row, on
    // either device.
    addFavorite("deleted", {{"TitleName", QString("<b>日本の季節</b> ").repeated(20)}});
    addFavorite("synced", {{"bookIconPath", "missing.png"}});
    addFavorite("unknown");

    for (const Device &device : {Device(), phone}) {
        showList(device);
        for (const QString row : {"listed", "deleted", "synced", "unknown"}) {
            const bool listed = row == "listed" || row == "synced";
            EXPECT_EQ(window->shows(row + "/FvReadBtn"), listed) << row.toStdString();
            EXPECT_EQ(window->shows(row + "/FvDownloadBtn"), !listed) << row.toStdString();
            EXPECT_EQ(window->shows(row + "/FvList_chkBox"), !listed) << row.toStdString();
        }
        EXPECT_EQ(window->textOf("listed/favCreateDate"), "2015/01/26 09:28");
        // None of these buttons, nor the check box after them, may lead away from the favourites.
        for (const QString button : {"select", "synchro", "delete", "download"})
            window->click("favorite_" + button + "Btn");
        window->click("deleted/FvList_chkBox");
        EXPECT_EQ(shown(), QStringList{"brelo_favorite"});
        EXPECT_TRUE(waitFor([&] { return showsCover("listed") && showsCover("deleted"); }));
        window->screenshot("favorites-" + device.os);
    }
}

TEST_F(Favorites, ARowOpensItsOwnBookOnTheRunningServer)
{
    addBook("a", {{"bookID", "folder-a"}});
    addFavorite("a");
    addFavorite("b");
    showList();

    // While rows are being selected, a click on a row's button marks the row and opens nothing.
    // Only after the state is switched off does the same button open the book.
    screen().setSelectState(true);
    window->click("b/FvDownloadBtn");
    EXPECT_EQ(window->find("b/FvList_chkBox")->property("selected"), true);
    EXPECT_TRUE(screen().visible());
    screen().setSelectState(false);

    // The history knows "a" under folder-a, and that name wins over the favourite's own marked-a.
    // "b" is not in the history, so marked-b from the favourite is used.
    for (const auto &[button, contentID, bookName] :
         {std::tuple{"FvReadBtn", "a", "folder-a"}, {"FvDownloadBtn", "b", "marked-b"}}) {
        showAgain();
        window->click(button);
        EXPECT_EQ(offline().address,
                  app->loopbackAddress("/mainreader/simpleviewer.html?epub=../epub_content/") + bookName);
        EXPECT_EQ(SharedData::getContentID(), contentID);
        EXPECT_EQ(db().getSettingAll(1)["bookID"], bookName);
    }
}

TEST_F(Favorites, CoversComeOnlyFromTheWebAndOnlyOnceTheListIsShown)
{
    // A real picture lies in the folder too, so a cover that stays empty was not merely missing
    // from the disk.
    ASSERT_TRUE(Files::write(folder.filePath("a.png"), TestBook::picture()));
    web.serve("/a.png", TestBook::picture());
    web.serve("/text.png", "no picture");
    addFavorite("file", {{"rootPath", "file://" + folder.path() + '/'}});
    // The title is bytes that are no valid UTF-8, with a zero in front, and the content ID looks
    // like a path. The row has to appear all the same.
    addFavorite("../path", {{"rootPath", folder.path() + '/'}, {"TitleName", QByteArray("\0\xff", 2)}});
    addFavorite("text", {{"bookIconPath", "text.png"}, {"createDate", ""}});
    addFavorite("web");

    launch();
    openWindow();
    window->frame();
    // Before the screen is first shown, the list does not exist even as hidden items, and no cover
    // has been asked for.
    EXPECT_THAT(window->findEvenHidden("main_favorite"), testing::IsEmpty());
    EXPECT_THAT(web.requests(), testing::Each("/"));

    showAgain();
    // Waiting for the request of text.png as well makes sure that its empty source below is the
    // outcome of a download and not of an early look.
    ASSERT_TRUE(waitFor([&] { return showsCover("web") && web.requests().contains("/text.png"); }));
    const QList<QQuickItem *> covers = window->findAll("main_favorite/cover");
    // first(3) below needs at least three covers, so a wrong count has to end the test here.
    ASSERT_EQ(covers.size(), 4);
    for (const QQuickItem *cover : covers.first(3))
        EXPECT_EQ(cover->property("source"), QUrl());
}

TEST_F(Favorites, ADownloadReportsItsProgressAndReplacesTheEarlierCopy)
{
    const QString book = folder.filePath("data/sparereader/bookshelf/c1");
    ASSERT_TRUE(Files::write(book + "/old.txt", "old"));
    // The extra entry tries to climb out of the book's folder. It is left out, while the rest of
    // the archive is still unpacked.
    const QByteArray archive = TestBook{.extraEntries = {{"../escaped", "x"}}}.bytes();
    showList();
    Modal::show(&screen(), app->popups(), true);
    // The extra byte keeps the stalled download from falling below half: of 1001 bytes, 500 would
    // be 49.95%, but 501 are 50.05%, which is shown as 50%.
    screen().downloadFile(web.serve("/b.epub", {.body = archive, .stallAt = archive.size() / 2 + 1}), "c1");
    ASSERT_TRUE(waitFor([&] { return window->textOf("AlertTemp/labelText") == "Download: 50%"; }));
    EXPECT_EQ(window->textOf("Modal/labelText"), "50%");

    web.resume();
    // The earlier copy is looked at only after unpacking has ended, when the new book must have
    // taken the place of the whole folder, old.txt included.
    ASSERT_TRUE(waitFor([&] { return window->textOf("AlertTemp/labelText") == "Unzip: 100%"; }));
    EXPECT_EQ(Files::read(book + "/OEBPS/Text/chapter.xhtml"), TestBook().chapter);
    EXPECT_FALSE(QFile::exists(book + "/old.txt"));
    EXPECT_FALSE(QFile::exists(book + "/../escaped"));
    EXPECT_FALSE(QFile::exists(storage.favoriteStaging()));
    EXPECT_FALSE(Modal::isPopUp());
    EXPECT_FALSE(screen().alert.isPopUp());
}

TEST_F(Favorites, AFailedDownloadSaysSoAndChangesNothing)
{
    const QString earlier = *storage.favoriteFolder("c1") + "/old.txt";
    ASSERT_TRUE(Files::write(earlier, "old"));
    ASSERT_TRUE(Files::write(folder.filePath("local.epub"), TestBook().bytes()));
    const QString good = web.serve("/good.epub", TestBook().bytes());
    // The last three name a valid archive, so they fail for their address or their content ID and
    // not for what they hold.
    const std::pair<QString, QString> failures[] = {
        {web.address("/missing.epub"), "c1"},
        {web.serve("/broken.epub", "no archive"), "c1"},
        {"file://" + folder.filePath("local.epub"), "c1"},
        {good, ".."},
        {good, ""},
    };
    showList(phone);
    for (const auto &[address, contentID] : failures) {
        SCOPED_TRACE((address + ' ' + contentID).toStdString());
        screen().downloadFile(address, contentID);
        ASSERT_TRUE(waitFor([&] { return window->shows("AlertMsg"); }));
        EXPECT_EQ(window->textOf("AlertMsg/titleDisplay"), "エラー");
        EXPECT_EQ(window->textOf("AlertMsg/labelText"), "ファイルが壊れている可能性があります。");
        window->screenshot("favorites-error");
        // Both popups are closed before the next address. An AlertMsg left open would satisfy the
        // next wait before that download had failed.
        window->click("AlertMsg/btn_ok");
        window->click("AlertTemp/btn_ok");
        EXPECT_EQ(Files::read(earlier), "old");
        EXPECT_FALSE(QFile::exists(storage.favoriteStaging()));
    }
}

} // namespace
