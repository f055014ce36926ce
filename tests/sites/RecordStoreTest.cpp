/*
 * Plays short scripts of steps on devices that share one RecordStore and checks on which shelf the
 * book ends up on each. A step either changes the device's own row or syncs it, and only a sync
 * carries a change to the store and brings back news. After the script both devices sync, a new
 * one joins, and these further syncs must leave the store's revision alone.
 */
#include "sites/RecordStore.h"
#include "support/TestEnvironment.h"

namespace {

/// Devices that share a store, each treating its row of one book as the application does.
class Household
{
public:
    /// Steps such as "A.download, A.sync, B.sync".
    void play(const QString &steps)
    {
        // For "A.sync" the device is 'A' and the action is "sync". The map makes an empty device
        // at its first mention, which is how C joins.
        for (const QString &step : steps.split(", "))
            act(m_devices[step[0]], step.mid(2));
    }

    QString shelfOf(QChar device) const
    {
        const QJsonObject row = m_devices[device].row;
        if (row.isEmpty() || row["DeleteFlag"] == 1)
            return "gone";
        return row["SeriesId"] == "" ? "single" : "grouped";
    }

    int revision() const { return m_store.revision(); }

private:
    struct Device {
        QJsonObject row;
        int seenRevision = 0;
    };

    void act(Device &device, const QString &action)
    {
        // The first step gets "1001" and later ones higher numbers of the same length, so the
        // times sort alike as text and as numbers. A "group" step also uses its time as a new
        // SeriesId.
        const QString now = QString::number(++m_time);
        const auto download = [&](const QJsonValue &series) {
            return QJsonObject{{"contentID", "book"},    {"DeleteFlag", 0},   {"SyncCount", 0},
                               {"LastModifiedDate", ""}, {"createDate", now}, {"SeriesId", series}};
        };
        // An action lists only the fields it writes, and the others keep their values. So "tap"
        // downloads again within the row's series, and "deleteSeries" leaves createDate alone.
        const QHash<QString, QJsonObject> changes{{"download", download("")},
                                                  {"tap", download(device.row.value("SeriesId"))},
                                                  {"group", {{"SeriesId", now}}},
                                                  {"ungroup", {{"SeriesId", ""}}},
                                                  {"delete", {{"DeleteFlag", 1}, {"createDate", now}}},
                                                  {"deleteSeries", {{"DeleteFlag", 1}, {"SeriesId", ""}}}};
        if (changes.contains(action)) {
            for (const QString &key : changes[action].keys())
                device.row[key] = changes[action][key];
            return;
        }

        ASSERT_THAT(action, testing::AnyOf("sync", "cancelledSync"));
        const QJsonArray rows = device.row.isEmpty() ? QJsonArray() : QJsonArray{device.row};
        const QJsonArray news = m_store.sync(rows, device.seenRevision, now);
        // The store has taken the rows by now, but the device keeps its old row and seenRevision,
        // as when an answer gets lost.
        if (action == "cancelledSync")
            return;
        device.seenRevision = m_store.revision();
        // A row deleted on this device ignores the news, so only the device's own download brings
        // it back.
        if (!news.isEmpty() && device.row.value("DeleteFlag") != 1)
            device.row = news.first().toObject();
    }

    RecordStore m_store;
    QMap<QChar, Device> m_devices;
    int m_time = 1000;
};

TEST(RecordStore, DevicesSettleOnWhatTheLearnerDidLast)
{
    const QString shared = "A.download, A.sync, B.sync, ";
    const QString grouped = "A.download, A.group, A.sync, B.sync, ";
    // In shared + "A.delete, B.tap", A deletes at 1004 and B downloads at 1005. The later download
    // wins and reaches C, while A keeps its deletion, hence "gone single single". In "B.tap,
    // A.delete" the deletion is the later one and the book is gone everywhere.
    const struct {
        QString steps;
        /// The shelves of A, of B and of a new device C.
        QString shelves;
    } cases[] = {
        {"A.download", "single single single"},
        {"A.download, A.cancelledSync, A.group", "grouped grouped grouped"},
        {shared + "B.group", "grouped grouped grouped"},
        {grouped + "B.ungroup", "single single single"},
        {grouped + "B.tap", "grouped grouped grouped"},
        {grouped + "B.tap, B.ungroup", "single single single"},
        // A device that has not heard of a change does not undo it.
        {shared + "A.group, A.sync, B.tap", "grouped grouped grouped"},
        {shared + "A.group, A.sync, B.cancelledSync", "grouped grouped grouped"},
        {grouped + "A.ungroup, A.sync, B.tap", "single single single"},
        {"A.download, A.group, A.sync, B.download", "grouped grouped grouped"},
        // Deleting.
        {shared + "B.delete", "gone gone gone"},
        {shared + "B.tap, A.delete", "gone gone gone"},
        {shared + "A.delete, A.sync, B.group", "gone gone gone"},
        {grouped + "B.tap, A.deleteSeries", "gone gone gone"},
        {grouped + "B.tap, B.sync, A.deleteSeries", "gone gone gone"},
        // Downloading again. The application never revives a row that is deleted on its own device.
        {shared + "A.delete, A.sync, B.sync, A.download", "single gone single"},
        {shared + "A.delete, A.sync, B.sync, B.download", "gone single single"},
        {shared + "A.delete, B.tap, B.sync", "gone single single"},
        {shared + "A.delete, B.tap", "gone single single"},
        {grouped + "A.deleteSeries, A.sync, B.sync, B.download", "gone single single"},
        {"A.download, A.delete, A.sync, B.download", "gone single single"},
        {shared + "A.delete, A.sync, A.download, A.sync, A.delete", "gone gone gone"},
    };
    for (const auto &[steps, shelves] : cases) {
        SCOPED_TRACE(steps.toStdString());
        Household household;
        household.play(steps + ", A.sync, B.sync, A.sync");
        const int settled = household.revision();
        // The second sync of C sends back the row it has just received, which must not count as a
        // change.
        household.play("B.sync, A.sync, C.sync, C.sync");

        EXPECT_EQ(household.shelfOf('A') + ' ' + household.shelfOf('B') + ' ' + household.shelfOf('C'),
                  shelves);
        EXPECT_EQ(household.revision(), settled);
    }
}

} // namespace
