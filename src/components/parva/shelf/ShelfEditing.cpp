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
void update(const ShelfTile &tile, const Row &values)
{
    db().update("history", values,
                tile.isSeries() ? Row{{"SeriesId", tile.SeriesId}} : Row{{"contentID", tile.contentID}});
}

} // namespace

void ShelfEditing::remove(const QList<ShelfTile *> &tiles, const StorageLayout &storage)
{
    const Row deletedBook{{"DeleteFlag", 1}, {"createDate", Text::getDateString()}};
    const Row deletedSeries{{"DeleteFlag", 1}, {"SeriesId", ""}};
    for (const ShelfTile *tile : stillListed(tiles)) {
        const Rows books = tile->isSeries() ? db().getHistoryBySeriesId(tile->SeriesId)
                                            : db().getHistoryByContentID(tile->contentID);
        update(*tile, tile->isSeries() ? deletedSeries : deletedBook);
        for (const Row &book : books) {
            for (const char *table : {"badge", "badgeTest", "testLog"})
                db().remove(table, {{"contentID", book.value("contentID")}});
            removeBookFiles(storage, book);
        }
    }
}

void ShelfEditing::group(const QList<ShelfTile *> &tiles)
{
    const Row newSeries{{"SeriesId", Text::getDateString()}};
    for (const ShelfTile *tile : stillListed(tiles))
        update(*tile, newSeries);
}

void ShelfEditing::ungroup(const QList<ShelfTile *> &tiles)
{
    for (const ShelfTile *tile : stillListed(tiles)) {
        if (tile->isSeries())
            update(*tile, {{"SeriesId", ""}});
    }
}
