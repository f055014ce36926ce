/*
 * Turns rows of the history into the tiles of the shelf and carries out the taps on them. The base
 * class copies its names out of one row and sorts a tap by the shelf's select mode: there it flips
 * the tick, and elsewhere it calls the subclass's open(). A book tile then opens its book or
 * passes its row to the page router, while a series tile has the shelf list its books. That last
 * call replaces the listing that holds the tapped tile, so the tile must outlive its own handler.
 */
#include "components/parva/shelf/ShelfTile.h"

#include "components/parva/Screens.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/shelf/CoverProvider.h"
#include "components/parva/shelf/OpenBook.h"
#include "components/parva/shelf/brelo_mybook.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

#include <cmath>

namespace {

constexpr int coverSlots = 4;

bool isDownloaded(const Row &book)
{
    return !Text::isMissing(book.value("downloadDate"));
}

} // namespace

ShelfTile::ShelfTile(AppRoot &app, const Row &book, QList<Row> shownBooks)
    : contentID(book.value("contentID").toString()), bookName(book.value("bookID").toString()),
      SeriesId(book.value("SeriesId").toString()), title(book.value("TitleName").toString()), m_app(app),
      m_shownBooks(std::move(shownBooks))
{
    thumb_chkBox.setVisible(false);
    thumb_Btn.onClick(this, &ShelfTile::thumb_Btn_clickHandler);
    thumb_chkBox.onClick(this, [this] {
        Logger::plain().debug("thumb_chkBox_clickHandler");
        toggle();
    });
}

QStringList ShelfTile::covers() const
{
    const StorageLayout &storage = m_app.storage();
    QStringList addresses;
    for (const Row &book : m_shownBooks) {
        addresses << CoverProvider::address(isDownloaded(book)
                                                ? storage.storedCover(book.value("bookIconPath").toString())
                                                : storage.defaultCover());
    }
    return addresses;
}

void ShelfTile::thumb_Btn_clickHandler()
{
    if (m_app.screens().mybook().selectState())
        toggle();
    else
        open();
}

void ShelfTile::toggle()
{
    thumb_chkBox.setSelected(!thumb_chkBox.selected());
}

brelo_mybook_thumbnail_s::brelo_mybook_thumbnail_s(AppRoot &app, const Row &book, int gap)
    : ShelfTile(app, book, {book}), downloadedEpub(isDownloaded(book))
{
    // For a gap of 20 sizeFor() gives 60 by 73.6, and the height becomes 73. The listing's
    // tileSize keeps the fraction, so the tile never grows taller than the room it has.
    size = sizeFor(gap);
    size.setHeight(std::floor(size.height()));
    if (!downloadedEpub) {
        booktitleName = title;
        bookchapterid = Text::asText(book.value("ChapID"));
    }
}

void brelo_mybook_thumbnail_s::thumb_Btn_clickHandler()
{
    // Runs before the base class sorts the tap, so a tap that only ticks the tile stores the name
    // too.
    SharedData::setEpubBookName(bookName);
    ShelfTile::thumb_Btn_clickHandler();
}

void brelo_mybook_thumbnail_s::open()
{
    if (downloadedEpub) {
        openBook(m_app, contentID, bookName);
    } else if (const Rows rows = SqliteBrelo::getInstance().getHistoryByContentID(contentID);
               !rows.isEmpty()) {
        SharedData::setQueryParams(rows.first());
        m_app.router().pageSelect("FtMyBookBtnUnDisp");
    } else {
        // The book has gone since the drawing, and its tile follows it.
        m_app.screens().mybook().dispHistoryList();
    }
}

brelo_mybook_thumbnail_series::brelo_mybook_thumbnail_series(AppRoot &app, const Row &newest,
                                                             const QList<Row> &books, int gap)
    : ShelfTile(app, newest, books.mid(0, coverSlots))
{
    // The base class has just taken the title from the newest row, while the covers come from the
    // first four of `books`, whichever are newest.
    title = "Series: " + title;
    size = sizeFor(gap);
    // Two slots take 80 % of a side, and each padding value is 10 %. A gap of 20 gives a tile of
    // 60 by 73.6, slots of 24 by 29 and paddings of 6 and 7.
    slotSize = {int(size.width() / 2 * 0.8), int(size.height() / 2 * 0.8)};
    paddingValueX = int(size.width() * 0.1);
    paddingValueY = int(size.height() * 0.1);
}

void brelo_mybook_thumbnail_series::open()
{
    m_app.screens().mybook().showSeriesIcon(SeriesId);
}
