#pragma once

#include "platform/TokenSeal.h"
#include "store/DownloadQueue.h"
#include "store/SqliteBrelo.h"
#include "support/FakeKeyStore.h"
#include "support/ManualClock.h"

#include <QTemporaryDir>

/// Fresh storage with its database, and a download queue on a manual clock.
struct Shelf {
    const QTemporaryDir folder;
    const StorageLayout storage{folder.path()};
    FakeKeyStore keyStore;
    TokenSeal seal{keyStore, storage.tokenKeyFile()};
    SqliteBrelo db{storage.root(), seal};
    ManualClock clock;
    HttpClient http{clock};
    DownloadQueue queue{storage, http, clock};
};
