#include "sites/RecordStore.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

bool isDeleted(const QJsonValue &record)
{
    return record["DeleteFlag"].toInt() != 0;
}

int revisionOf(const QJsonValue &record)
{
    return record["SyncCount"].toInt();
}

/// When the book was last downloaded or deleted.
QString dateOf(const QJsonValue &record)
{
    return record["createDate"].toString();
}

QString seriesOf(const QJsonValue &record)
{
    return record["SeriesId"].toString();
}

QJsonValue versionAt(const QJsonArray &versions, int revision)
{
    QJsonValue found;
    for (const QJsonValue version : versions) {
        if (revisionOf(version) <= revision)
            found = version;
    }
    return found;
}

/// The version that follows from a deleted record, if any. No sync touches a deleted row, so a device reports
/// it for ever, and it must count only once.
std::optional<QJsonObject> afterDeletion(const QJsonArray &versions, QJsonObject record)
{
    const auto sameDate = [&](const QJsonValue &version) { return dateOf(version) == dateOf(record); };
    const auto reported = [&](const QJsonValue &version) { return isDeleted(version) && sameDate(version); };
    if (std::any_of(versions.begin(), versions.end(), reported))
        return std::nullopt;

    // Deleting a whole series leaves the date of the download; such a deletion counts as made just now.
    if (std::any_of(versions.begin(), versions.end(), sameDate))
        return record;
    if (!isDeleted(versions.last()) && dateOf(record) < dateOf(versions.last()))
        return std::nullopt;
    record["LastModifiedDate"] = dateOf(record);
    return record;
}

/// The same for a book that is on the device's shelf. `base` is the version that the device last received.
std::optional<QJsonObject> afterUse(const QJsonValue &latest, const QJsonValue &base, QJsonObject record)
{
    const bool downloaded = revisionOf(record) == 0;
    if (isDeleted(latest)) {
        const bool revived = downloaded && dateOf(record) > latest["LastModifiedDate"].toString();
        return revived ? std::optional(record) : std::nullopt;
    }

    const QString series = seriesOf(record) != seriesOf(base) ? seriesOf(record) : seriesOf(latest);
    const bool newer = downloaded && dateOf(record) > dateOf(latest);
    if (!newer && series == seriesOf(latest))
        return std::nullopt;

    QJsonObject next = newer ? record : latest.toObject();
    next["SeriesId"] = series;
    next["LastModifiedDate"] = record.value("LastModifiedDate");
    return next;
}

} // namespace

RecordStore::RecordStore(const QJsonObject &state)
    : m_versions(state["versions"].toObject()), m_revision(state["revision"].toInt())
{}

QJsonObject RecordStore::state() const
{
    return {{"versions", m_versions}, {"revision", m_revision}};
}

QJsonArray RecordStore::sync(const QJsonArray &deviceRecords, int seenRevision, const QString &now)
{
    QHash<QString, QJsonValue> onDevice;
    for (const QJsonValue record : deviceRecords) {
        const QString contentID = record["contentID"].toString();
        if (contentID.isEmpty())
            continue;
        onDevice[contentID] = record;
        take(record.toObject(), seenRevision, now);
    }

    QJsonArray news;
    for (const QJsonValue versions : std::as_const(m_versions)) {
        const QJsonValue latest = versions.toArray().last();
        const auto held = onDevice.constFind(latest["contentID"].toString());
        if (held == onDevice.cend() ? !isDeleted(latest)
                                    : !isDeleted(*held) && revisionOf(*held) != revisionOf(latest))
            news.append(latest);
    }
    return news;
}

void RecordStore::take(QJsonObject record, int seenRevision, const QString &now)
{
    // Whether a book is downloaded is each device's own affair.
    record["downloadDate"] = QJsonValue::Null;
    record["LastModifiedDate"] = now;

    const QString contentID = record["contentID"].toString();
    QJsonArray versions = m_versions.value(contentID).toArray();
    const QJsonValue base = versionAt(versions, revisionOf(record) ? revisionOf(record) : seenRevision);
    std::optional<QJsonObject> next = record;
    if (!versions.isEmpty())
        next = isDeleted(record) ? afterDeletion(versions, record) : afterUse(versions.last(), base, record);
    if (!next)
        return;

    next->insert("SyncCount", ++m_revision);
    versions.append(*next);
    m_versions[contentID] = versions;
}
