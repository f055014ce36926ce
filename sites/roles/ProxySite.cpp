/*
 * Shows the badges of the learner whom the login cookie names, joining the stored issue dates with
 * the catalogue's details; the other routes serve fixed content.
 */
#include "sites/roles/ProxySite.h"

#include "sites/Catalogue.h"

#include <QLocale>

ProxySite::ProxySite(Context context) : Site(context)
{
    m_server.route("/badge", [this](const Request &request) { return badgePage(request); });
    m_server.route("/termsofuse", [] { return page("proxy/terms.html", "Terms of use"); });
    m_server.route("/privacypolicy", [] { return page("proxy/privacy.html", "Privacy policy"); });
    m_server.route("/testbadge.png", [] { return file("courses/night-sky/badge.png"); });
}

Site::Response ProxySite::badgePage(const Request &request) const
{
    // Without a login an empty learner takes the place, so the page appears with no name and no
    // badges.
    const Learner learner = visitor(request).value_or(Learner());
    QJsonArray badges;
    // The keys come sorted, so badges are ordered by contentID, not by date.
    for (const QString &contentID : learner.badges.keys()) {
        const QDateTime issued = QDateTime::fromString(learner.badges[contentID].toString(), Qt::ISODate);
        QJsonObject badge = Catalogue::badge(contentID);
        badge["contentID"] = contentID;
        // The C locale gives English month names on any system. A stored text that is not an ISO
        // date leaves this empty.
        badge["issued"] = QLocale::c().toString(issued.date(), "d MMMM yyyy");
        badges.append(badge);
    }
    return page("proxy/badges.html", "Badges", {{"learner", learner.name}, {"badges", badges}});
}
