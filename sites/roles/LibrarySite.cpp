/*
 * Lists the catalogue's courses and gives each a page. Both routes pass a copy of the course
 * through offer, which adds the book's details in two forms, as one text and as a link. The
 * library's address is read at each request, so it has the port that was finally taken.
 */
#include "sites/roles/LibrarySite.h"

#include "platform/TextCodecs.h"
#include "sites/Catalogue.h"

namespace {

/// The course with what its download button and its link hand to the application.
QJsonObject offer(QJsonObject course, const QString &library)
{
    const QString contentID = course["contentID"].toString();
    // For night-sky the path ends in /courses/night-sky/night-sky.epub, which the /courses/ route
    // of the base class answers.
    const QJsonObject book{{"downloadPath", QString("%1/courses/%2/%2.epub").arg(library, contentID)},
                           {"contentID", contentID},
                           {"TitleName", course["title"]},
                           {"ChapName", course["subtitle"]},
                           {"ChapID", 1}};
    QStringList pairs;
    // Each value is encoded before the pairs are joined, so an & or = in a title cannot split the
    // query.
    for (const QString &key : book.keys())
        pairs.append(key + '=' + Text::encodeURIComponent(Text::asText(book[key].toVariant())));

    course["book"] = Text::asText(book.toVariantMap());
    course["schemeLink"] = "rezazizerer://downloadEpub?" + pairs.join('&');
    return course;
}

} // namespace

LibrarySite::LibrarySite(Context context) : Site(context)
{
    m_server.route("/", [this] {
        QJsonArray courses;
        for (const QJsonValue course : Catalogue::courses())
            courses.append(offer(course.toObject(), m_addresses.library));
        return page("library/index.html", "Library", {{"courses", courses}});
    });
    m_server.route("/course/<arg>", [this](const QString &contentID) {
        const QJsonObject course = Catalogue::course(contentID);
        if (course.isEmpty())
            return notFound();
        return page("library/course.html", course["title"].toString(), offer(course, m_addresses.library));
    });
}
