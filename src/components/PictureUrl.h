#pragma once

#include <QImage>
#include <QUrl>

/// An address under which a view can show a small picture that exists only in memory; empty for no picture.
QUrl pictureUrl(const QImage &picture);
