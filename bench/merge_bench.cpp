// How the time of a sync's merge grows with the number of records.

#include "Report.h"
#include "platform/TokenSeal.h"
#include "shell/HistoryMerge.h"
#include "store/SqliteBrelo.h"
#include "support/FakeKeyStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int rounds = 9;

// The contentID depends only on the position, so two lists of the same length name the same
// records whatever their version. That makes the second merge in mergeTime() an update.
QVariantList records(int count, int version)
{
    QVariantList list;
    for (int book = 0; book < count; ++book)
        list << QVariantMap{{"contentID", QString("course-%1").arg(book)},
                            {"TitleName", QString("Course number %1").arg(book)},
                            {"downloadPath", QString("http://library.example/books/%1.epub").arg(book)},
                            {"SyncCount", version}};
    return list;
}

/// The median time, in milliseconds, of inserting so many records and then updating each.
double mergeTime(int count)
{
    // Built once and outside the timer, so that only the merging is measured.
    const QVariantList fresh = records(count, 1), changed = records(count, 2);
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        // Each round needs an empty database; in a used one the first merge would update instead
        // of insert.
        const QTemporaryDir folder;
        FakeKeyStore keyStore;
        TokenSeal seal(keyStore, folder.filePath("key"));
        SqliteBrelo db(folder.path(), seal);
        QElapsedTimer timer;
        timer.start();
        const bool merged = mergeIntoHistory(fresh) && mergeIntoHistory(changed);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after the time is taken. Exactly count rows at version 2 means that no record
        // was lost, doubled or left at version 1.
        if (!merged || db.count("history", {{"SyncCount", 2}}) != count)
            Report::fail("The merge failed");
    }
    return Report::median(times);
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const double few = mergeTime(100), many = mergeTime(1000);
    // Ten times the records may take 15 times as long: with 20 ms for 100, up to 300 ms for 1,000.
    Report::figure("merging 1,000 records beside 100",
                   QString::asprintf("%.1f x (%.0f ms, %.1f ms)", many / few, many, few), "at most 15 x",
                   many <= 15 * few);
}
