#pragma once

#include "store/StorageLayout.h"

/// The name of a book's folder and cover.
namespace BookID {

/// The part of a package's identifier after its last colon; empty when that cannot name a folder and a cover.
QString fromIdentifier(const StorageLayout &storage, const QString &identifier);

/// The wanted name, with a suffix when another book has it, or a generated one when it is unusable.
QString choose(const StorageLayout &storage, const QString &wanted, const QString &contentID);

} // namespace BookID
