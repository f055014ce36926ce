#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// One learner's book records, and the rules by which several devices agree on them.
///
/// Every version of a record is kept, numbered by the store's revision in its `SyncCount`. A device hands
/// that number back, so the store can tell what the device changed from what it merely has not heard of yet.
class RecordStore
{
public:
    explicit RecordStore(const QJsonObject &state = {});
    QJsonObject state() const;

    int revision() const { return m_revision; }

    /// Takes in every record of a device, and returns those that the device must add or update.
    /// A download resets a record's `SyncCount`; `seenRevision`, the revision after the device's last sync,
    /// stands in for it then. `now` is a date text.
    QJsonArray sync(const QJsonArray &deviceRecords, int seenRevision, const QString &now);

private:
    void take(QJsonObject record, int seenRevision, const QString &now);

    /// The versions of each contentID, oldest first.
    QJsonObject m_versions;
    int m_revision;
};
