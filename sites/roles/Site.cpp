/*
 * Gives the roles their common routes, reads pages and files from the compiled-in resources, and
 * translates between login cookies and learners. The base constructor runs before a role's own, so
 * these routes are matched ahead of a role's wider patterns.
 */
#include "sites/roles/Site.h"

#include "platform/Files.h"
#include "sites/Template.h"

#include <QFileInfo>

namespace {

// The = is part of the prefix, so a cookie with a longer name is not mistaken for this one.
const QByteArray cookiePrefix = "brelo_session=";

QString pageText(const QString &name)
{
    // A missing page ends in an exception here, so names must come from the code and not from a
    // request; file() is the one that takes requested names.
    return QString::fromUtf8(Files::read(":/sites/pages/" + name).value());
}

} // namespace

Site::Site(Context context) : m_addresses(context.addresses), m_learners(context.learners)
{
    m_server.route("/assets/<arg>", [](const QString &name) { return file("pages/assets/" + name); });
    m_server.route("/courses/<arg>/<arg>", [](const QString &contentID, const QString &name) {
        return file("courses/" + contentID + '/' + name);
    });
    // The application intercepts markers. In an ordinary browser this answer leaves the page where it is.
    m_server.route("/marker/<arg>", [](const QUrl &) { return Response(Status::NoContent); });
}

Site::Response Site::file(const QString &name)
{
    static const QHash<QString, QByteArray> mediaTypes{{"css", "text/css; charset=utf-8"},
                                                       {"js", "text/javascript; charset=utf-8"},
                                                       {"svg", "image/svg+xml"},
                                                       {"png", "image/png"},
                                                       {"epub", "application/epub+zip"}};
    const QByteArray mediaType = mediaTypes.value(QFileInfo(name).suffix());
    const std::optional<QByteArray> content = Files::read(":/sites/" + name);
    // The table also limits what is served: a suffix that is not in it, such as html, gets the
    // same 404 as a missing file.
    return content && !mediaType.isEmpty() ? Response(mediaType, *content) : notFound();
}

Site::Response Site::page(const QString &name, const QString &title, const QJsonObject &values, Status status)
{
    QJsonObject all = values;
    all["title"] = title;
    // Framing comes before filling, so tags in the frame and in the page draw on the same values,
    // and a value that happens to hold the marker text is left alone.
    const QString framed = pageText("frame.html").replace("<!-- content -->", pageText(name));
    Response response("text/html; charset=utf-8", fillTemplate(framed, all).toUtf8(), status);
    // Not no-store: a step back through the history must not fetch a logout page again.
    response.setHeader("Cache-Control", "no-cache");
    return response;
}

Site::Response Site::notFound()
{
    return page("not-found.html", "Not found", {}, Status::NotFound);
}

std::optional<Learner> Site::visitor(const Request &request) const
{
    // From "a=1; brelo_session=xyz" the second part, trimmed of its blank, gives the session xyz.
    // The first cookie of this name decides, even when no learner has that session.
    for (const QByteArray &cookie : request.value("Cookie").split(';')) {
        if (cookie.trimmed().startsWith(cookiePrefix))
            return m_learners.bySession(cookie.trimmed().mid(cookiePrefix.size()));
    }
    return std::nullopt;
}

Site::Response Site::withCookie(Response response, const std::optional<Learner> &learner)
{
    // Max-Age counts seconds, so a login lasts 365 days. Without a learner the value is empty and
    // the age 0, which makes the browser drop the cookie; name and path must be the same in both
    // cases for that to work.
    const QByteArray value = learner ? learner->session.toUtf8() + "; Max-Age=31536000" : "; Max-Age=0";
    response.setHeader("Set-Cookie", cookiePrefix + value + "; Path=/; HttpOnly; SameSite=Lax");
    return response;
}
