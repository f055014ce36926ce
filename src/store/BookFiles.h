#pragma once

#include "store/Rows.h"
#include "store/StorageLayout.h"

/// Removes the cover and the folder of a downloaded book by its history row, before or after that row is
/// marked deleted. What another downloaded book uses, the default cover and anything outside the two folders
/// stay.
void removeBookFiles(const StorageLayout &storage, const Row &historyRow);

/// Removes the cover and the folder of this name, unless a downloaded book uses them.
void removeUnusedBookFiles(const StorageLayout &storage, const QString &bookID);

/// Whether a listed, downloaded book other than that of the contentID has the folder or the cover of this
/// name.
bool isBookIDTaken(const StorageLayout &storage, const QString &bookID, const QString &contentID);

/// Removes the cover and the folder of every book whose row is marked deleted, as `removeBookFiles` does:
/// what a kill left of a deletion. Nothing when the database cannot tell. Only for the start, once any
/// install is settled.
void removeFilesOfDeletedBooks(const StorageLayout &storage);

/// Removes the book folders that no listed row names: what a kill or a failed removal left behind, such as
/// a reset's books or the folder of an edition that a new one replaced. Nothing when the database cannot
/// tell. Only for the start, once any install is settled.
void removeUnlistedBookFolders(const StorageLayout &storage);

/// Takes a folder from its place at once and deletes it in the background.
void discardFolder(const StorageLayout &storage, const QString &folder);

/// Takes up the deletions that the end of an earlier process cut short. Only for the start: two
/// deletions of one folder make each other fail.
void emptyTrash(const StorageLayout &storage);
