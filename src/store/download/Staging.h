#pragma once

#include "store/StorageLayout.h"

#include <functional>

/// The folder in which a download prepares its book, and the move from there onto the shelf.
///
/// Before a download uses a name in the content folder, it leaves a claim on that name here. Wherever it is
/// then killed, the claims tell the next download what to look at, and the database which of that is still
/// wanted.
///
/// While a book goes into place, a journal here names what moves and the download date that its rows get.
/// The rows are written in one transaction, so after a kill the next start finds them either written, and
/// finishes the install, or not, and puts back what was there.
class Staging
{
public:
    /// A book that goes onto the shelf.
    struct Book {
        QString bookID;
        QString contentID;
        QString archiveName;
        /// The bookID of the copy that is on the shelf now, whose files are no longer wanted after a success.
        QString formerBookID;
    };

    explicit Staging(const StorageLayout &storage) : m_storage(storage) {}

    QString book() const { return work() + "/book"; }
    QString cover() const { return work() + "/cover"; }
    /// What the badge folder of the book's contentID is to hold; absent when that does not change.
    QString badges() const { return work() + "/badges"; }

    /// The archive's place in the content folder, or one here when a book's folder has that name.
    QString placeForArchive(const QString &name) const;

    /// Puts the book, its cover and its badge files in place and calls `record`, which is to write the rows
    /// in one transaction and give the history row this download date. When anything fails, what was there
    /// is put back, and what could not be put back yet stays with the journal for the next start; after a
    /// success, what is no longer wanted goes. The archive stays.
    bool install(const Book &book, const std::function<bool(const QString &downloadDate)> &record) const;
    /// Drops the staged files, unless an install still needs them; the claims stay.
    void discard() const;

    /// For the start: finishes or undoes an install that a kill cut short, and drops what a killed download
    /// had staged. The claims stay for the next download. False, with everything left for a later start,
    /// while the database cannot tell whether the install's rows were written.
    bool recover() const;
    /// Removes all that unfinished downloads left, here and under the names that they claimed. False, with
    /// everything left, while an earlier install is not settled.
    bool removeLeftovers() const;

private:
    struct Move {
        QString staged, place;
    };

    QString work() const { return m_storage.downloadStaging() + "/work"; }
    QString claims() const { return m_storage.downloadStaging() + "/claims"; }
    QString journal() const { return m_storage.downloadStaging() + "/install"; }
    QString asideRoot() const { return m_storage.downloadStaging() + "/aside"; }
    QString aside(const QString &place) const;
    std::optional<QList<Move>> moves(const Book &book, const QStringList &parts) const;
    void claim(const QString &name) const;
    bool putInPlace(const Move &move) const;
    bool putBack(const QList<Move> &moves) const;
    QString standInMark(const Move &move) const;
    bool removePart(const QString &place) const;
    void finish(const QString &archiveName) const;
    bool settle() const;
    void dropClaimed() const;

    const StorageLayout &m_storage;
};
