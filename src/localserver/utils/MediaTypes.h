#pragma once

#include <QString>

/// The media type of a file, by its extension.
QString mediaTypeOf(const QString &fileName);
