/*
 * Checks the shelf as drawn in a window: the sizes and places of tiles, the colours of their
 * covers, their texts, scrolling and keyboard focus. Rows go in first, then showShelf() draws
 * them, and the helpers read the result back by item path or by pixel. A tile is found by its
 * contentID and a part inside it by a path such as 102/thumb_Btn. Rows changed later need another
 * showShelf() to be seen.
 */
#include "app/ShelfFixture.h"

#include <QAccessible>

using namespace testing;

namespace {

class ShelfViewTest : public ShelfFixture
{
protected:
    void showShelf()
    {
        select("FtMyBookBtn");
        if (!window)
            openWindow();
        window->frame();
    }

    void shelveMany(int books) const
    {
        for (int number = 0; number < books; ++number)
            addBook(QString::number(number));
    }

    // Gives scene coordinates. An unknown path yields a null rectangle, which no rectangle
    // contains, so a contains() check fails for an item that is not there.
    QRectF place(const QString &path) const
    {
        const QQuickItem *item = window->find(path);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    QString colourOf(const QString &path) const
    {
        return window->finishedFrame().pixelColor(place(path).center().toPoint()).name();
    }

    /// The contentID of the tile that has the keyboard.
    QString focusedTile() const
    {
        const QQuickItem *item = view->activeFocusItem();
        return item->objectName() == "thumb_Btn" ? item->parentItem()->objectName() : "";
    }
};

TEST_F(ShelfViewTest, TilesTakeTheirSizesFromTheWidth)
{
    const struct {
        Device device;
        int gap, columns;
        QSizeF book, slot;
        QPointF padding;
    } cases[] = {
        {phone, 28, 3, {84, 103}, {33, 41}, {8, 10}},
        {{.size = {1024, 768}}, 48, 5, {144, 176}, {57, 70}, {14, 17}},
        {{.size = {375, 667}}, 17, 5, {51, 62}, {20, 25}, {5, 6}},
    };
    launch();
    // part5 has the highest number and stands for S. The singles 1 to 6 have numbers falling from
    // 9 to 4, so their names are also their places after the series.
    for (int number = 0; number < 6; ++number) {
        shelve(QString("part%1").arg(number), 10 + number, "S");
        shelve(QString::number(number + 1), 9 - number, "", number == 1 ? notDownloaded : Row());
    }
    for (const auto &[device, gap, columns, book, slot, padding] : cases) {
        SCOPED_TRACE(gap);
        launch(device);
        showShelf();
        window->screenshot(QString("shelf-gap-%1").arg(gap));
        const QRectF series = place("part5");
        // The series tile keeps the fraction, 84 * 189 / 154 = 103.09, where a single book has the
        // whole 103.
        EXPECT_DOUBLE_EQ(window->find("part5")->height(), book.width() * 189 / 154);
        EXPECT_EQ(place("seriesBtn1"), QRectF(series.topLeft() + padding, slot));
        EXPECT_TRUE(series.contains(place("seriesBtn4")) && !window->shows("seriesBtn5"));
        EXPECT_EQ(place("1"), QRectF(series.topRight() + QPointF(gap, 0), book));
        // The series takes column 0, so book n of the first row is in column n. With three
        // columns, 2 ends that row, as far from the right edge as the series is from the left, and
        // 3 starts the next.
        EXPECT_NEAR(place(QString::number(columns - 1)).right(), device.size.width() - series.left(), 1);
        EXPECT_EQ(place(QString::number(columns)).left(), series.left());
    }
}

TEST_F(ShelfViewTest, CoversAreReadByContentFromTheCoverFolderOnlyAndAnewWhenReplaced)
{
    launch();
    Files::write(folder.filePath("outside.png"), TestBook::picture(Qt::red));
    // The name tests the way from path to picture: %41 must not turn into A, nor # or ? end the
    // path. The content is a BMP under a png name.
    shelve("disguised", 1, "", {{"bookIconPath", "data/epub_cover/a%41 #?.png"}});
    const QString cover = *storage.bookCover("a%41 #?");
    Files::write(cover, TestBook::picture(Qt::green, "BMP"));
    shelve("broken", 2);
    Files::write(coverOf("broken"), TestBook::picture().left(60));
    addBook("missing", {{"bookIconPath", QVariant()}, {"bookID", QVariant()}, {"TitleName", QVariant()}});
    addBook("escaping", {{"bookIconPath", "data/epub_cover/../../outside.png"}});
    shelve("listed", 3, "S", notDownloaded);
    shelve("here", 4, "S");
    Files::write(coverOf("here"), TestBook::picture(Qt::yellow));
    showShelf();

    EXPECT_EQ(colourOf("disguised"), "#00ff00");
    for (const char *empty : {"broken", "missing", "escaping"})
        EXPECT_EQ(colourOf(empty), "#ffffff") << empty;
    EXPECT_EQ(colourOf("seriesBtn1"), "#e8f5fc");
    EXPECT_EQ(colourOf("seriesBtn2"), "#ffff00");
    EXPECT_FALSE(window->shows("seriesBtn3"));

    // The path stays the same, so a picture remembered by its path alone would still be green.
    Files::write(cover, TestBook::picture(Qt::blue, "BMP"));
    showShelf();
    EXPECT_EQ(colourOf("disguised"), "#0000ff");
}

TEST_F(ShelfViewTest, OnlyABookThatIsNotDownloadedShowsItsTextsAndTheyFitTheSmallestTile)
{
    launch({.size = {375, 667}});
    const QString title = "<b>Photosynthesis</b> " + QString("and much more ").repeated(40);
    shelve("here", 1);
    shelve("listed", 2, "", {{"downloadDate", QVariant()}, {"TitleName", title}, {"ChapID", 12}});
    showShelf();

    EXPECT_FALSE(window->shows("here/booktitle"));
    EXPECT_EQ(window->textOf("listed/booktitle"), title);
    EXPECT_EQ(window->textOf("listed/bookchapnum"), "12");
    EXPECT_FALSE(place("booktitle").intersects(place("bookchapnum")));
    for (const char *name : {"booktitle", "bookchapnum"}) {
        const QQuickItem *text = window->find(name);
        // contentWidth and contentHeight measure the text as laid out; bounding them by the item's
        // size changes nothing only if the text fits both ways.
        const QSizeF written(text->property("contentWidth").toDouble(),
                             text->property("contentHeight").toDouble());
        EXPECT_EQ(written.boundedTo(text->size()), written) << name;
        EXPECT_TRUE(place("listed").contains(place(name))) << name;
    }
}

TEST_F(ShelfViewTest, ALongShelfBuildsOnlyWhatIsInViewAndKeepsItsPlaceWhileABookIsRead)
{
    launch();
    shelveMany(200);
    showShelf();
    EXPECT_LE(window->findAll("thumb_Btn").size(), 20);

    // Five columns put tile 102 in row 20, third from the left (20 * 5 + 2), so this offset brings
    // its row into view.
    window->find("shelf")->setProperty("contentY",
                                       20 * window->find("shelf")->property("cellHeight").toDouble());
    window->click("102/thumb_Btn");
    EXPECT_EQ(SharedData::getContentID(), "102");
    showShelf();
    EXPECT_TRUE(place("shelf").contains(place("102")));
}

TEST_F(ShelfViewTest, TheKeyboardReachesEveryTile)
{
    launch();
    showShelf();
    shelveMany(40);
    showShelf();
    const auto tabToTiles = [&] {
        for (int presses = 0; presses < 8 && focusedTile().isEmpty(); ++presses)
            window->press(Qt::Key_Tab);
    };
    tabToTiles();
    ASSERT_EQ(focusedTile(), "0");

    // Seven rows of five and one step right: 7 * 5 + 1 = 36.
    for (int rowsDown = 0; rowsDown < 7; ++rowsDown)
        window->press(Qt::Key_Down);
    window->press(Qt::Key_Right);
    ASSERT_EQ(focusedTile(), "36");
    EXPECT_TRUE(waitFor([&] { return place("shelf").contains(place("36")); }));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->activeFocusItem())->text(QAccessible::Name),
              "Title of 36");

    // Tab leaves the grid at once instead of walking through the tiles, and Backtab returns to the
    // tile that had the focus.
    window->press(Qt::Key_Tab);
    EXPECT_EQ(focusedTile(), "");
    window->press(Qt::Key_Backtab);
    window->press(Qt::Key_Return);
    EXPECT_EQ(SharedData::getContentID(), "36");

    // Another listing starts at its first tile, wherever the keyboard was before.
    db().execute("UPDATE history SET SeriesId = 'S' WHERE seqNum > 2");
    showShelf();
    tabToTiles();
    // Two single books stay in front of the series, so two steps right reach S. Opening it
    // replaces the tiles, and the focus must move to the new first one, not stay at the third
    // place.
    window->press(Qt::Key_Right);
    window->press(Qt::Key_Right);
    window->press(Qt::Key_Space);
    window->frame();
    EXPECT_EQ(SharedData::getDownloadSeriesId(), "S");
    EXPECT_EQ(focusedTile(), mybook().shelf.tiles().first()->contentID);
}

} // namespace
