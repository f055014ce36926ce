#pragma once

#include "store/Rows.h"

#include <QUrl>

class AppRoot;
class StorageLayout;

// What the badge screen and the badge shelf share.

/// The file of a badge row's earned or blank picture; empty when the row names none in its own folder.
QString badgePicturePath(const StorageLayout &storage, const Row &badge, bool earned);

/// That file as a view shows it; empty when it is missing or is no picture.
QUrl badgePicture(const QString &path);

/// Deletes tiles that have just been taken out of a view's model, later than the view deletes their items.
void dropTiles(const QVariantList &tiles);

/// Opens the account service's badge set-up page and, once that page and no other has loaded, runs a call in
/// it.
void openBadgeSetup(AppRoot &app, const QString &returnPage, const QString &javascriptCall);
