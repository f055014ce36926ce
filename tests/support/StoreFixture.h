#pragma once

#include "platform/TokenSeal.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"
#include "support/FakeKeyStore.h"
#include "support/ManualClock.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

/// Inserts a downloaded, listed book that stands alone; `columns` replace the defaults.
void addBook(const QString &contentID, const Row &columns = {});

/// From the n-th row that a statement writes into one of these tables on, every such write fails. An
/// operation that stops at its first failure, or undoes it, then leaves what a kill at that write would.
void failWritesFrom(int n, const QStringList &tables);
/// Lets every write succeed again.
void stopFailingWrites();

/// The values of one column, as texts, in the order of the rows.
QStringList column(const Rows &rows, const QString &name);

/// A fresh storage folder with its open database, and the shared state at its start values.
class StoreFixture : public testing::Test
{
protected:
    StoreFixture() { SharedData::restoreStartValues(); }

    QTemporaryDir folder;
    StorageLayout storage{folder.path()};
    ManualClock clock;
    FakeKeyStore keyStore;
    TokenSeal seal{keyStore, storage.tokenKeyFile()};
    SqliteBrelo db{storage.root(), seal};
};
