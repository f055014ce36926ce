/*
 * Reads, writes and copies whole files. write and copy go through a QSaveFile, whose commit
 * renames a finished temporary over the target, while copyStraight writes to the target itself.
 * Both kinds of copy share one loop that moves the bytes.
 */
#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

namespace {

bool openForWriting(QSaveFile &file)
{
    return QDir().mkpath(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly);
}

/// Copies what is left of `from` to `to`.
bool pour(QFile &from, QIODevice &to)
{
    while (!from.atEnd()) {
        const QByteArray piece = from.read(1 << 20);
        // An empty piece before the end is a read error; without this test the loop might never
        // finish.
        if (piece.isEmpty() || to.write(piece) != piece.size())
            return false;
    }
    return true;
}

} // namespace

namespace Files {

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    // An empty file gives an empty array, which differs from the nothing that a folder or an
    // unreadable file gives.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // When an earlier step fails, commit is not reached and the QSaveFile discards its temporary.
    return openForWriting(file) && file.write(content) == content.size() && file.commit();
}

bool copy(const QString &source, const QString &destination)
{
    QFile from(source);
    QSaveFile to(destination);
    return QFileInfo(source).isFile() && from.open(QIODevice::ReadOnly) && openForWriting(to) &&
           pour(from, to) && to.commit();
}

bool copyStraight(const QString &from, const QString &to)
{
    if (QFileInfo(from).isDir()) {
        const QDir root(from);
        for (QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString source = files.next();
            if (!copyStraight(source, to + '/' + root.relativeFilePath(source)))
                return false;
        }
        // The iterator yields only files, so a folder without any is made here; empty folders
        // further down are not copied.
        return QDir().mkpath(to);
    }
    QFile source(from), destination(to);
    // NewOnly refuses a file that exists. The flush brings out a write error that buffering could
    // otherwise hide.
    return source.open(QIODevice::ReadOnly) && QDir().mkpath(QFileInfo(to).path()) &&
           destination.open(QIODevice::WriteOnly | QIODevice::NewOnly) && pour(source, destination) &&
           destination.flush();
}

QString copyTree(const QString &from, const QString &to)
{
    const QDir root(from);
    for (QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = files.next(), destination = to + '/' + root.relativeFilePath(source);
        // Stops at the first failure; the files copied before it stay.
        if (!copy(source, destination))
            return destination;
    }
    return {};
}

} // namespace Files
