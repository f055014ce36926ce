#pragma once

#include <QStringList>

/// The picture that stands for a book on the shelf.
namespace BookCover {

/// Copies, byte for byte, the first of the files that the shelf will be able to show. False when there is
/// none.
bool copyCoverImage(const QStringList &candidates, const QString &destination);

/// Draws a title on the default cover and writes that as a PNG file.
bool draw(const QString &title, const QString &defaultCover, const QString &destination);

} // namespace BookCover
