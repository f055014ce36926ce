#pragma once

#include <QList>

class ShelfTile;
class StorageLayout;

/// What select mode does to the rows and files of the ticked tiles. A tile whose row is no longer listed is
/// skipped. The rows of one run change in one transaction: a statement that fails is logged, and the run
/// changes nothing and answers false.
namespace ShelfEditing {

/// The history rows stay, marked as deleted, so that a sync does not bring the books back.
bool remove(const QList<ShelfTile *> &tiles, const StorageLayout &storage);
/// Makes one new series of the books and of all books of the series.
bool group(const QList<ShelfTile *> &tiles);
bool ungroup(const QList<ShelfTile *> &tiles);

} // namespace ShelfEditing
