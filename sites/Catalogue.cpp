/*
 * Looks up the sample courses, which are read from a JSON resource once, at the first call, and
 * then shared. A course is found by walking that list, and a badge is put together from the course
 * found.
 */
#include "sites/Catalogue.h"

#include "platform/Files.h"

#include <QJsonDocument>

namespace Catalogue {

const QJsonArray &courses()
{
    static const QJsonArray list =
        QJsonDocument::fromJson(Files::read(":/sites/courses/catalogue.json").value()).array();
    return list;
}

QJsonObject course(const QString &contentID)
{
    for (const QJsonValue course : courses()) {
        if (course["contentID"] == contentID)
            return course.toObject();
    }
    return {};
}

QJsonObject badge(const QString &contentID)
{
    const QJsonObject found = course(contentID);
    // An unknown book gives an empty object, so this one test covers it as well as a course
    // without a badge.
    if (!found.contains("badgeName")) {
        return {{"name", contentID},
                {"description", "Completed the course."},
                {"criteria", "Pass every test of the course."},
                {"image", "/assets/badge.svg"}};
    }
    return {{"name", found["badgeName"]},
            {"description", found["title"]},
            {"criteria", found["criteria"]},
            {"image", "/courses/" + contentID + "/badge.png"}};
}

} // namespace Catalogue
