#include "components/parva/shelf/ShelfListing.h"

#include "store/SqliteBrelo.h"

namespace {

QList<Row> newestFirst(QList<Row> books)
{
    std::ranges::stable_sort(books, std::greater(), [](const Row &book) {
        return book.value(QStringLiteral("createDate")).toString();
    });
    return books;
}

} // namespace

ShelfListing::ShelfListing(QObject *owner, const QString &name, AppRoot &app)
    : QAbstractListModel(owner), m_app(app)
{
    setObjectName(name);
}

void ShelfListing::listTopLevel(int gap)
{
    // The table has no index, so it is read once and not searched for every series.
    QStringList seriesIds;
    QHash<QString, QList<Row>> booksOf;
    for (const Row &book : SqliteBrelo::getInstance().getHistoryAll()) {
        const QString seriesId = book.value("SeriesId").toString();
        if (!booksOf.contains(seriesId))
            seriesIds << seriesId;
        booksOf[seriesId] << book;
    }

    QList<ShelfTile *> tiles;
    for (const QString &seriesId : seriesIds) {
        const QList<Row> &books = booksOf[seriesId];
        if (seriesId.isEmpty())
            tiles << bookTiles(newestFirst(books), gap);
        else
            tiles << new brelo_mybook_thumbnail_series(m_app, newestFirst(books).first(), books, gap);
    }
    replace(tiles, gap);
}

void ShelfListing::listSeries(const QString &seriesId, int gap)
{
    replace(bookTiles(SqliteBrelo::getInstance().getHistoryBySeriesIdSortdate(seriesId), gap), gap);
}

QList<ShelfTile *> ShelfListing::ticked() const
{
    QList<ShelfTile *> tiles = m_tiles;
    tiles.removeIf([](const ShelfTile *tile) { return !tile->thumb_chkBox.selected(); });
    return tiles;
}

int ShelfListing::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant ShelfListing::data(const QModelIndex &index, int) const
{
    return QVariant::fromValue(m_tiles.value(index.row()));
}

QHash<int, QByteArray> ShelfListing::roleNames() const
{
    return {{Qt::UserRole, "tile"}};
}

QList<ShelfTile *> ShelfListing::bookTiles(const QList<Row> &books, int gap) const
{
    QList<ShelfTile *> tiles;
    for (const Row &book : books)
        tiles << new brelo_mybook_thumbnail_s(m_app, book, gap);
    return tiles;
}

void ShelfListing::replace(QList<ShelfTile *> tiles, int gap)
{
    for (ShelfTile *tile : tiles)
        tile->setParent(this);
    setTileSize(ShelfTile::sizeFor(gap));

    // Without a reset the view stays where the learner has scrolled it, as on the way back from a book.
    if (std::ranges::equal(tiles, m_tiles, {}, &ShelfTile::contentID, &ShelfTile::contentID)) {
        m_tiles.swap(tiles);
        if (!m_tiles.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1));
    } else {
        beginResetModel();
        m_tiles.swap(tiles);
        endResetModel();
    }
    // Not at once: the tap of one of them may be what asked for this listing.
    for (ShelfTile *tile : tiles)
        tile->deleteLater();
}
