#pragma once

#include <QJsonObject>

/// Fills an HTML template. `{{name}}` becomes the escaped value. What stands between `{{#name}}` and
/// `{{/name}}` is repeated for each object of a list, or kept when a plain value is not empty; `{{^name}}`
/// opens what is kept otherwise.
QString fillTemplate(const QString &text, const QJsonObject &values);
