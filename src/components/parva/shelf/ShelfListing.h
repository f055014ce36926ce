#pragma once

#include "components/parva/shelf/ShelfTile.h"

#include <QAbstractListModel>

/// The tiles of the shelf, in their order. Every listing makes them anew from the database.
class ShelfListing : public QAbstractListModel
{
    Q_OBJECT
    BRELO_QML_TYPE(ShelfListing)
    /// The room that each tile takes, without the gaps.
    BRELO_PROPERTY(QSizeF, tileSize, setTileSize)

public:
    ShelfListing(QObject *owner, const QString &name, AppRoot &app);

    /// Each series at the place of its first row, and likewise the block of the books that stand alone.
    void listTopLevel(int gap);
    void listSeries(const QString &seriesId, int gap);

    const QList<ShelfTile *> &tiles() const { return m_tiles; }
    QList<ShelfTile *> ticked() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ShelfTile *> bookTiles(const QList<Row> &books, int gap) const;
    void replace(QList<ShelfTile *> tiles, int gap);

    AppRoot &m_app;
    QList<ShelfTile *> m_tiles;
};
