#pragma once

#include "store/StorageLayout.h"

#include <QQuickImageProvider>

/// Decodes covers for the tiles, at their size and whatever format hides behind the name. A file that is
/// missing or broken gives an empty picture.
class CoverProvider : public QQuickImageProvider
{
public:
    static constexpr QLatin1String name{"cover"};

    CoverProvider() : QQuickImageProvider(Image) {}

    /// The address of a cover file, which changes when the file does; empty for no file. A view adds "/" and
    /// the radius of the corners as a share of the width.
    static QString address(const StorageLayout::Path &file);

    /// Runs on the toolkit's picture thread, and so touches nothing but the file.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
