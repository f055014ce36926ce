#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// The sample courses, as courses/catalogue.json describes them.
namespace Catalogue {

const QJsonArray &courses();

/// Empty when there is no such course.
QJsonObject course(const QString &contentID);

/// The "name", "description", "criteria" and "image" (a path on the badge host) of a book's badge. A book
/// from elsewhere gets a plain badge.
QJsonObject badge(const QString &contentID);

} // namespace Catalogue
