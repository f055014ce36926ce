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
