#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole-file operations. Those that write create the folders on the way and replace a file in one step, so
/// that a process killed half-way leaves the old content.
namespace Files {

std::optional<QByteArray> read(const QString &path);
bool write(const QString &path, const QByteArray &content);
bool copy(const QString &source, const QString &destination);
/// Copies every file below a folder, hidden ones too, to the same place below another. Empty, or the copy
/// that could not be written.
QString copyTree(const QString &from, const QString &to);
/// Copies a file, or a folder with every file below it, writing each file straight into its new place and
/// replacing nothing: no rename is needed, but a kill leaves a part. For a copy that can be thrown away.
bool copyStraight(const QString &from, const QString &to);

} // namespace Files
