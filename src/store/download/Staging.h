#pragma once

#include "store/StorageLayout.h"

#include <functional>

/// The folder in which a download prepares its book, and the move from there onto the shelf.
///
/// Before a download uses a name in the content folder, it leaves a claim on that name here. Wherever it is
/// then killed, the claims tell the next download what to look at, and the database which of that is still
/// wanted.
class Staging
{
public:
    explicit Staging(const StorageLayout &storage) : m_storage(storage) {}

    QString book() const { return work() + "/book"; }
    QString cover() const { return work() + "/cover"; }
    /// What the badge folder of the book's contentID is to hold; absent when that does not change.
    QString badges() const { return work() + "/badges"; }

    /// The archive's place in the content folder, or one here when a book's folder has that name.
    QString placeForArchive(const QString &name) const;

    /// Puts the book, its cover and its badge files in place and calls `record`. When anything fails, what
    /// was there is back. `formerBookID` names an earlier copy of the book, which is no longer wanted after a
    /// success.
    bool install(const QString &bookID, const QString &formerBookID, const QString &contentID,
                 const std::function<bool()> &record) const;
    /// Tidies up after a success. The archive stays.
    void finish(const QString &archiveName) const;
    /// Drops the staged files; the claims stay.
    void discard() const;

    /// Puts back what a killed `install` had moved aside.
    void recover() const;
    /// Removes all that unfinished downloads left, here and under the names that they claimed.
    void removeLeftovers() const;

private:
    QString work() const { return m_storage.downloadStaging() + "/work"; }
    QString claims() const { return m_storage.downloadStaging() + "/claims"; }
    QString aside(const QString &folder) const;
    void claim(const QString &name) const;
    bool tradePlaces(const QString &staged, const QString &place) const;

    const StorageLayout &m_storage;
};
