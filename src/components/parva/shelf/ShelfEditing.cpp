#include "components/parva/shelf/ShelfEditing.h"

#include "components/parva/shelf/ShelfTile.h"
#include "platform/TextCodecs.h"
#include "store/BookFiles.h"
#include "store/SqliteBrelo.h"

namespace {

SqliteBrelo &db()
{
    return SqliteBrelo::getInstance();
}

QList<ShelfTile *> stillListed(QList<ShelfTile *> tiles)
{
    tiles.removeIf(
        [](const ShelfTile *tile) { return db().getHistoryByContentID(tile->contentID).isEmpty(); });
    return tiles;
}

/// Writes the values into every history row that the tile stands for.
bool update(const ShelfTile &tile, const Row &values)
{
    return db().update("history", values,
                       tile.isSeries() ? Row{{"SeriesId", tile.SeriesId}}
                                       : Row{{"contentID", tile.contentID}});
}

/// Each run changes its rows in one transaction, so that a kill leaves all of them or none.
bool updateAll(const QList<ShelfTile *> &tiles, const Row &values)
{
    return db().transaction([&] {
        return std::ranges::all_of(tiles, [&](const ShelfTile *tile) { return update(*tile, values); });
    });
}

} // namespace

bool ShelfEditing::remove(const QList<ShelfTile *> &tiles, const StorageLayout &storage)
{
    const Row deletedBook{{"DeleteFlag", 1}, {"createDate", Text::getDateString()}};
    const Row deletedSeries{{"DeleteFlag", 1}, {"SeriesId", ""}};
    Rows deleted;
    const bool committed = db().transaction([&] {
        for (const ShelfTile *tile : stillListed(tiles)) {
            const Rows books = tile->isSeries() ? db().getHistoryBySeriesId(tile->SeriesId)
                                                : db().getHistoryByContentID(tile->contentID);
            if (books.failed() || !update(*tile, tile->isSeries() ? deletedSeries : deletedBook))
                return false;
            for (const Row &book : books) {
                for (const char *table : {"badge", "badgeTest", "testLog"}) {
                    if (!db().remove(table, {{"contentID", book.value("contentID")}}))
                        return false;
                }
            }
            deleted << books;
        }
        return true;
    });
    // Files go only once no row names them; what a kill leaves of them, the next start removes.
    if (committed) {
        for (const Row &book : deleted)
            removeBookFiles(storage, book);
    }
    return committed;
}

bool ShelfEditing::group(const QList<ShelfTile *> &tiles)
{
    return updateAll(stillListed(tiles), {{"SeriesId", Text::getDateString()}});
}

bool ShelfEditing::ungroup(const QList<ShelfTile *> &tiles)
{
    QList<ShelfTile *> series = stillListed(tiles);
    series.removeIf([](const ShelfTile *tile) { return !tile->isSeries(); });
    return updateAll(series, {{"SeriesId", ""}});
}
