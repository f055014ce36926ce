/*
 * Follows single downloads from the request to the shelved book and compares the row, the files
 * and the cover with what the served archive holds. The unpacking waits for the test clock, so a
 * test can look at the state between transfer and unpacking. Failure tests first shelve a good
 * copy and then check that a bad download changes neither its row nor its files. The helpers at
 * the top build SVG and JPEG covers, usable and unusable.
 */
#include "store/DownloadFixture.h"

#include <QImage>

using testing::ElementsAre;
using testing::IsEmpty;

using DownloadUnzipTest = DownloadFixture;

namespace {

// It fills the whole picture, and SVG paints it black by default, so the drawing is not blank.
const QByteArray square = "<rect width='9' height='9'/>";

QByteArray drawing(const QByteArray &content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' "
           "height='9'>" +
           content + "</svg>";
}

QByteArray framing(const QByteArray &file)
{
    return drawing("<image width='9' height='9' xlink:href='" + file + "'/>");
}

/// A small file that claims 10,000 by 10,000 pixels.
QByteArray vastJpeg()
{
    QByteArray jpeg = TestBook::picture(Qt::red, "JPEG");
    // In a JPEG the frame header starts with FF C0, two bytes of length and one of precision.
    // Height and width follow at offset 5 with two bytes each, and 0x2710 is 10,000.
    return jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("27102710"));
}

} // namespace

TEST_F(DownloadUnzipTest, PassesThroughItsStagesAndShelvesTheBook)
{
    const TestBook book{.cover = TestBook::picture(Qt::red, "JPEG"),
                        .extraEntries = {{"empty/", ""}, {"本/頁", "1"}}};
    server.serve("/elsewhere", book.bytes());
    SharedData::setDownloadSeriesId("open series");
    // The archive is named after the requested address, query included, and not after the place
    // the redirect leads to. The folder name "course" drops both extension and query.
    request("c1", server.redirect("/books/course.epub?v=2", "/elsewhere"),
            {{"TitleName", "Title"}, {"ChapID", "7"}});
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "Downloading");
    EXPECT_EQ(SharedData::getDownloadEpubFileName(), "course.epub?v=2");
    EXPECT_EQ(SharedData::getDownloadEpubDirName(), "course");

    ASSERT_TRUE(waitFor([&] { return events.last() == "unzipping"; }));
    EXPECT_EQ(SharedData::getDownloadUnzipStatus(), "Unzipping");
    EXPECT_EQ(read("data/epub_content/course.epub?v=2"), book.bytes());

    ASSERT_EQ(outcome(), "completed");
    // The directory entry "empty/" leaves no folder behind, while "本" exists because a file lies
    // in it.
    EXPECT_THAT(names(*storage.bookFolder("0f3a")), ElementsAre("META-INF", "OEBPS", "mimetype", "本"));
    // The JPEG is stored byte for byte, although its path ends in .png.
    EXPECT_EQ(cover("c1"), book.cover);
    EXPECT_THAT(read("data/tempwork/OEBPS/content.opf"), HasText("urn:uuid:0f3a"));
    EXPECT_EQ(SharedData::getEpubDestinationFilePath(), "data/epub_content/0f3a/");
    const Row expected{{"bookID", "0f3a"},
                       {"bookIconPath", "data/epub_cover/0f3a.png"},
                       {"TitleName", "Title"},
                       {"rootPath", "http://localhost:8080/"},
                       {"bookIconSeriesPath", "undefined"},
                       {"ChapName", ""},
                       {"ChapID", 7},
                       {"SeriesId", "open series"},
                       {"activityType", "breloEpub"}};
    for (const auto [name, value] : expected.asKeyValueRange())
        EXPECT_EQ(row("c1").value(name), value) << qPrintable(name);
    EXPECT_TRUE(row("c1").value("downloadDate").isValid());
    EXPECT_EQ(db.count("badge", {{"contentID", "c1"}}), 0);
}

TEST_F(DownloadUnzipTest, ShowsAPercentageBeyondEachThreshold)
{
    request("c1", server.serve("/a.epub", {.body = QByteArray(100, 'x'), .stallAt = 0}));
    ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }));
    int sent = 0;
    for (const int percent : {5, 15, 20, 50, 55, 60}) {
        // With a body of 100 bytes, one byte is one percent. The exchange gives the previous total
        // and stores the new one, so the steps send 5, 10, 5, 30, 5 and 5 bytes.
        server.resume(percent - std::exchange(sent, percent));
        // Waiting for the file to grow keeps two steps from arriving as one.
        ASSERT_TRUE(waitFor([&] { return QFileInfo(*storage.archive("a.epub")).size() == percent; }));
    }
    EXPECT_THAT(progress, ElementsAre("15%", "50%", "55%", "60%"));

    queue.endAll();
    // Without an announced length there is no total to take a share of, so the text stays at "0%".
    request("c1", server.serve("/b.epub", {.body = TestBook().bytes(), .announceLength = false}));
    EXPECT_EQ(outcome(), "completed");
    EXPECT_EQ(progress.last(), "0%");
}

TEST_F(DownloadUnzipTest, RevivesADeletedRowFromItsOwnRecordWithNullColumns)
{
    // The row is handed back to the queue as it came from the database, nulls included. It must be
    // updated in place and not doubled: the sync count starts again at 0, the old series is
    // dropped, and the null title becomes empty text.
    addBook("c1", {{"DeleteFlag", 1},
                   {"SyncCount", 4},
                   {"SeriesId", "s"},
                   {"downloadDate", {}},
                   {"bookID", {}},
                   {"TitleName", {}},
                   {"downloadPath", server.serve("/a.epub", TestBook().bytes())}});
    queue.request(db.getSyncHistoryAll().first());

    ASSERT_EQ(outcome(), "completed");
    EXPECT_THAT(column(db.getSyncHistoryAll(), "bookID"), ElementsAre("0f3a"));
    EXPECT_EQ(row("c1").value("SyncCount"), 0);
    EXPECT_EQ(row("c1").value("SeriesId"), "");
    EXPECT_EQ(row("c1").value("TitleName"), "");
}

TEST_F(DownloadUnzipTest, KeepsOnlyWholeZipArchivesForGood)
{
    EXPECT_EQ(download("c1", {}, "one.zip"), "completed");
    EXPECT_EQ(download("c1", {}, "two.epub"), "completed");
    EXPECT_EQ(download("c1", {}, "three.epub?key=1"), "completed");
    request("c1", server.serve("/cut.zip", {.body = TestBook().bytes(), .cutOffAt = 100}));
    EXPECT_EQ(outcome(), transferError);
    // The two .epub archives are gone, while one.zip stays. The broken cut.zip is still there
    // right after its failure and disappears with the next download.
    EXPECT_THAT(content(), ElementsAre("0f3a", "cut.zip", "one.zip"));
    EXPECT_EQ(download("c1", {}, "four.epub"), "completed");
    EXPECT_THAT(content(), ElementsAre("0f3a", "four.epub", "one.zip"));
}

TEST_F(DownloadUnzipTest, ReportsWhatCannotBeFetched)
{
    const QByteArray bytes = TestBook().bytes();
    const QString local = folder.filePath("local.epub");
    Files::write(local, bytes);
    // The first four addresses are refused before any fetch; one of them has .epub only in the
    // middle of its path. The others fail on the way, including a redirect from http to a local
    // file and a body that lacks just its last byte. The temporary server of the last case is
    // destroyed before the loop begins, so nothing answers there.
    const struct {
        QString contentID, address, error;
    } cases[] = {
        {"", server.serve("/a.epub", bytes), notEpubError},
        {"c1", "", notEpubError},
        {"c1", server.serve("/a.epub/book.pdf", bytes), notEpubError},
        {"c1", server.address("/..\\a.epub"), notEpubError},
        {"c1", "file://" + local, transferError},
        {"c1", server.redirect("/local.epub", "file://" + local), transferError},
        {"c1", server.redirect("/loop.epub", "/loop.epub"), transferError},
        {"c1", server.serve("/500.epub", {.body = bytes, .status = 500}), transferError},
        {"c1", server.serve("/cut.epub", {.body = bytes, .cutOffAt = bytes.size() - 1}), transferError},
        {"c1", TestWebServer().address("/down.epub"), transferError},
    };
    for (const auto &[contentID, address, error] : cases) {
        request(contentID, address);
        EXPECT_EQ(outcome(), error) << qPrintable(address);
    }
    // The toolkit now and then takes a chunked body that breaks off for whole; the unpack then refuses it.
    request("c1", server.serve("/chunk.epub", {.body = "9\r\nPK",
                                               .headers = "Transfer-Encoding: chunked\r\n",
                                               .announceLength = false}));
    // The chunk announces nine bytes and brings two.
    EXPECT_THAT(outcome(), testing::AnyOf(transferError, formatError));
    EXPECT_THAT(db.getSyncHistoryAll(), IsEmpty());
}

TEST_F(DownloadUnzipTest, GivesUpAfterThirtySecondsWithoutAByte)
{
    request("c1", server.serve("/a.epub", {.body = QByteArray(100, 'x'), .stallAt = 0}));
    ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }));
    clock.advance(29s);
    server.resume(50);
    // The 50 bytes must have arrived before the clock moves on, or the next 29 seconds would count
    // towards the first wait. After them 58 seconds have passed in all, but only 29 since the last
    // byte.
    ASSERT_TRUE(waitFor([&] { return !progress.isEmpty(); }));
    clock.advance(29s);
    EXPECT_TRUE(queue.busy());
    clock.advance(1s);
    EXPECT_EQ(events.last(), transferError);
}

TEST_F(DownloadUnzipTest, ABadArchiveLeavesTheEarlierCopyAsItWas)
{
    ASSERT_EQ(download("c1", {.chapter = "first"}), "completed");
    const Row before = row("c1");
    const QString page = "OEBPS/Text/chapter.xhtml", container = "META-INF/container.xml";
    // The entries are empty but declare almost 4 GiB each, about 86 TB together, so the refusal
    // has to come from the declared sizes. 0xFFFFFFF0 stays below 0xFFFFFFFF, which in a ZIP file
    // means that the size is stored elsewhere.
    TestBook largerThanAnyDisk;
    for (int i = 0; i < 20000; ++i) {
        largerThanAnyDisk.extraEntries.insert(QString::number(i), "");
        largerThanAnyDisk.declaredSizes.insert(QString::number(i), 0xFFFFFFF0);
    }
    // The first download left a good content.opf in the work folder. One archive lacks its own
    // package and another points to that copy with "../", and neither may succeed by it.
    // "mimetype/below" cannot be written because mimetype is a file, and the chapter that declares
    // 10 bytes unpacks to 1,048,576.
    const QMap<QString, QByteArray> cases{
        {"not a ZIP archive", "<html>Please log in</html>"},
        {"no container", TestBook{.omittedEntries = {container}}.bytes()},
        {"foreign container",
         TestBook{.extraEntries = {{container, "<c><rootfile full-path='OEBPS/content.opf'/></c>"}}}.bytes()},
        {"package only in the work folder", TestBook{.omittedEntries = {"OEBPS/content.opf"}}.bytes()},
        {"package outside", TestBook{.packagePath = "../../../data/tempwork/OEBPS/content.opf"}.bytes()},
        {"malformed package", TestBook{.extraMetadata = "<open>"}.bytes()},
        {"malformed test description", TestBook{.testDescription = "<tests>"}.bytes()},
        {"endless nesting",
         TestBook{.extraMetadata = QString("<a>").repeated(99) + QString("</a>").repeated(99)}.bytes()},
        {"endless attributes",
         TestBook{.extraMetadata = "<a" + QString(" b=''").repeated(99) + "/>"}.bytes()},
        {"endless tests",
         TestBook{.testDescription = "<t xmlns='http://www.idpf.org/2007/opf'>" +
                                     QByteArray("<Test><item/></Test>").repeated(6000) + "</t>"}
             .bytes()},
        {"entry that cannot be written", TestBook{.extraEntries = {{"mimetype/below", "x"}}}.bytes()},
        {"entry beyond its size",
         TestBook{.chapter = QByteArray(1 << 20, 'x'), .declaredSizes = {{page, 10}}}.bytes()},
        {"no room", largerThanAnyDisk.bytes()},
        {"entries that share their bytes",
         TestBook{.sharedEntries = {{"OEBPS/Text/again.xhtml", page}, {"zz", page}}}.bytes()},
    };
    for (const auto [name, bytes] : cases.asKeyValueRange()) {
        SCOPED_TRACE(qPrintable(name));
        request("c1", server.serve("/a.epub", bytes));
        EXPECT_EQ(outcome(), formatError);
        EXPECT_EQ(chapter("c1"), "first");
        EXPECT_EQ(row("c1"), before);
        EXPECT_THAT(content(), ElementsAre("0f3a", "a.epub"));
    }
    // All cases report the same error text, so the log has to show that these three failed for
    // their own reason.
    EXPECT_THAT(log.text(), HasText("unzipEpubIdName error: No room"));
    EXPECT_THAT(log.text(), HasText("unzipEpubIdName error: An entry exceeds"));
    EXPECT_THAT(log.text(), HasText("unzipEpubIdName error: Entries of the archive overlap"));
}

TEST_F(DownloadUnzipTest, AFailedStatementUndoesFilesAndRows)
{
    ASSERT_EQ(download("c1", {.chapter = "first"}), "completed");
    const Row before = row("c1");
    // In SQLite, RAISE(FAIL) stops the statement but does not roll back the transaction. Rows
    // written earlier in the download would stay unless the code undoes them itself.
    db.execute(
        "CREATE TRIGGER full BEFORE UPDATE OF downloadDate ON history BEGIN SELECT RAISE(FAIL, 'full'); END");

    // The first identifier replaces the folder of the shelved book, the second makes a new one.
    // Both must be undone.
    for (const char *identifier : {"0f3a", "another"}) {
        EXPECT_EQ(download("c1", {.identifier = identifier,
                                  .cover = TestBook::picture(Qt::red),
                                  .testDescription = TestBook::twoTests()}),
                  formatError);
        EXPECT_EQ(row("c1"), before);
        EXPECT_EQ(chapter("c1"), "first");
        EXPECT_EQ(cover("c1"), TestBook().cover);
        EXPECT_THAT(content(), ElementsAre("0f3a", "course.epub"));
        EXPECT_THAT(db.query("SELECT * FROM testLog"), IsEmpty());
    }
}

TEST_F(DownloadUnzipTest, HostileEntriesStayInsideTheBook)
{
    const QString secret = folder.filePath("secret");
    Files::write(secret, "leaked");
    // The identifier is an external entity that refers to the secret file. A parser that resolved
    // it would put "leaked" into the book's name.
    const QByteArray package =
        "<!DOCTYPE p [<!ENTITY e SYSTEM 'file://" + secret.toUtf8() +
        "'>]>"
        "<p xmlns='http://www.idpf.org/2007/opf'><metadata>"
        "<identifier xmlns='http://purl.org/dc/elements/1.1/'>&e;</identifier></metadata></p>";
    // The first three entries name places outside the book's folder and are left out without
    // failing the download. The last one takes the place of the normal package.
    ASSERT_EQ(download("c1", {.extraEntries = {{"../../../secret", "x"},
                                               {secret, "x"},
                                               {"..\\up", "x"},
                                               {"link", secret.toUtf8()},
                                               {"OEBPS/content.opf", package}},
                              .linkEntries = {"link"}}),
              "completed");

    EXPECT_EQ(read("secret"), "leaked");
    // The entity stays as its literal text, which then serves as book ID and folder name.
    EXPECT_EQ(bookID("c1"), "&e;");
    EXPECT_THAT(names(*storage.bookFolder("&e;")), ElementsAre("META-INF", "OEBPS", "link", "mimetype"));
    // The link entry becomes an ordinary file holding the target path as text, so reading it does
    // not lead to the secret.
    EXPECT_EQ(read("data/epub_content/&e;/link"), secret.toUtf8());
}

TEST_F(DownloadUnzipTest, NamesTheBookByItsIdentifierOrElseByItsArchive)
{
    // Identifier elements of the Dublin Core namespace are joined without their prefix, so
    // "isbn:12" and "34" give "1234", while the one without that namespace is passed over. An
    // identifier that is blank, has slashes, is ".." or is too long gives way to the archive's
    // name: 252 characters and ".png" make 256, and common file systems stop at 255.
    // "tempbookicon" would claim the file of the default cover. When the archive's name is no use
    // either, a generated name follows.
    const struct {
        TestBook book;
        QString archive, bookID;
    } cases[] = {
        {{.identifier = "\n plain id \n"}, "a.epub", "plain id"},
        {{.identifier = "isbn:12",
          .extraMetadata = "<identifier>no</identifier><dc:identifier>34</dc:identifier>"},
         "a.epub",
         "1234"},
        {{.identifier = " "}, "book.zip.epub", "book"},
        {{.identifier = "http://example.org/a"}, "book.epub.zip", "book.epub"},
        {{.identifier = "urn:.."}, "b.epub", "b"},
        {{.identifier = QString(252, 'x')}, "c.epub", "c"},
        {{.identifier = "tempbookicon"}, "d.epub", "d"},
        {{.identifier = ""}, "...epub", "book-[0-9a-f]+"},
    };
    for (const auto &[book, archive, expected] : cases) {
        ASSERT_EQ(download("c1", book, archive), "completed");
        EXPECT_THAT(bookID("c1").toStdString(), testing::MatchesRegex(expected.toStdString()));
        EXPECT_EQ(chapter("c1"), book.chapter);
        // Nothing is left of the copy under the previous name.
        EXPECT_THAT(QDir(storage.contentRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                    ElementsAre(bookID("c1")));
        // One is the default cover and the other belongs to the current book, so the cover under
        // the previous name is gone as well.
        EXPECT_EQ(names(storage.coverRoot()).size(), 2);
    }
    EXPECT_EQ(Files::read(storage.defaultCover()), defaultCover);
}

TEST_F(DownloadUnzipTest, BooksNeverDamageEachOther)
{
    // Both books claim the same identifier, so the second gets a suffix. When c2 is downloaded
    // again it keeps that suffixed name, and its folder is replaced as a whole, without the "old"
    // entry.
    ASSERT_EQ(download("c1", {.identifier = "a.epub", .chapter = "one"}, "a.epub"), "completed");
    ASSERT_EQ(
        download("c2", {.identifier = "a.epub", .chapter = "two", .extraEntries = {{"old", ""}}}, "a.epub"),
        "completed");
    const QString second = bookID("c2");
    ASSERT_EQ(download("c2", {.identifier = "a.epub", .chapter = "new", .cover = TestBook::picture(Qt::red)}),
              "completed");
    // This archive has the same name as the folder of c1, which the rollback must leave alone.
    request("c3", server.serve("/a.epub", {.body = "PK", .stallAt = 1}));
    queue.rollBack();

    EXPECT_EQ(bookID("c1"), "a.epub");
    EXPECT_EQ(bookID("c2"), second);
    EXPECT_TRUE(second.startsWith("a.epub-"));
    EXPECT_EQ(chapter("c1"), "one");
    EXPECT_EQ(chapter("c2"), "new");
    EXPECT_NE(cover("c1"), cover("c2"));
    EXPECT_FALSE(names(*storage.bookFolder(second)).contains("old"));
}

TEST_F(DownloadUnzipTest, FindsTheCoverWhereverThePackagePutsIt)
{
    const QByteArray wanted = TestBook::picture(Qt::green);
    // The older way to name a cover: the meta element holds the id of a manifest item, here
    // old.png.
    const QString meta = "<meta name='cover' content='old'/>", item = "<item id='old' href='old.png'/>";
    // An address counts from the folder of the package and is percent-decoded, so
    // "../art/my%20cover.png" in EPUB/p.opf means "art/my cover.png". The last two books have no
    // cover picture of the usual kind and fall back on the meta element.
    const TestBook books[] = {
        {.cover = wanted,
         .packagePath = "EPUB/p.opf",
         .extraEntries = {{"EPUB/Images/cover.png", TestBook::picture()}}},
        {.coverHref = "../art/my%20cover.png",
         .packagePath = "EPUB/p.opf",
         .extraEntries = {{"art/my cover.png", wanted}}},
        {.cover = "",
         .packagePath = "p.opf",
         .extraMetadata = meta,
         .extraManifest = item,
         .extraEntries = {{"old.png", wanted}}},
        {.cover = "no picture",
         .extraMetadata = meta,
         .extraManifest = item,
         .extraEntries = {{"OEBPS/old.png", wanted}}},
    };
    for (const TestBook &book : books) {
        ASSERT_EQ(download("c1", book), "completed");
        EXPECT_EQ(cover("c1"), wanted) << "book " << &book - books;
    }
    ASSERT_EQ(download("c1", {.cover = drawing(square)}), "completed");
    // A usable SVG is stored as it is and not turned into pixels.
    EXPECT_EQ(cover("c1"), drawing(square));
}

TEST_F(DownloadUnzipTest, DrawsTheTitleForABookWithoutAUsableCover)
{
    ASSERT_EQ(download("c1", {.title = "Drawn", .cover = ""}), "completed");
    const QByteArray drawn = cover("c1");
    EXPECT_FALSE(QImage::fromData(drawn).isNull());

    // Each of these covers must be turned down in favour of the drawn title. Among them are a
    // drawing that paints nothing, drawings that need another file or themselves, a picture of 100
    // million pixels, which would take some 400 MB at four bytes each, and an address that leads
    // out of the book to the default cover.
    const TestBook books[] = {
        {.cover = "no picture"},
        {.cover = drawing("")},
        {.cover = framing("c.png"), .extraEntries = {{"OEBPS/Images/c.png", TestBook::picture()}}},
        {.cover = framing("cover.png")},
        {.cover = "<?xml version='1.0'?><?xml-stylesheet type='text/css' href='c.css'?>" + drawing(square)},
        {.cover = vastJpeg()},
        {.coverHref = "../../../../data/epub_cover/tempbookicon.png"},
        {.cover = "",
         .extraManifest = "<item properties='cover-image svg' href='c.png'/>",
         .extraEntries = {{"OEBPS/c.png", TestBook::picture()}}},
    };
    for (const TestBook &book : books) {
        // The title from the record equals the package title of the first download, so the same
        // picture must come out, byte for byte.
        ASSERT_EQ(download("c1", book, "a.epub", {{"TitleName", "Drawn"}}), "completed");
        // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of a failure message.
        EXPECT_TRUE(cover("c1") == drawn) << "book " << &book - books;
    }
    ASSERT_EQ(download("c1", {.title = "Another", .cover = ""}), "completed");
    // Another title gives another picture, which shows that the matches above depend on the text.
    EXPECT_FALSE(cover("c1") == drawn);
    EXPECT_EQ(Files::read(storage.defaultCover()), defaultCover);
}
