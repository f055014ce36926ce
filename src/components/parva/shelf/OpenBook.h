#pragma once

#include <QString>

class AppRoot;

/// Makes a downloaded book the current one and shows it in this system's reader. `bookName` is its bookID.
void openBook(AppRoot &app, const QString &contentID, const QString &bookName);
