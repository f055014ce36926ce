/*
 * Builds each badge document on request from the catalogue and the stored issue dates. The
 * documents refer to one another by absolute address: the assertion to its class, the class to its
 * criteria and issuer. The addresses written here must therefore keep to the path forms that the
 * routes accept.
 */
#include "sites/roles/BadgeHost.h"

#include "platform/TextCodecs.h"
#include "sites/Catalogue.h"

BadgeHost::BadgeHost(Context context) : Site(context)
{
    m_server.route("/issuer.json", [this] {
        return QJsonObject{{"name", "Brelo Demonstration School"}, {"url", m_addresses.home}};
    });
    m_server.route("/criteria/<arg>", [](const QString &contentID) {
        return Response("text/plain; charset=utf-8",
                        Catalogue::badge(contentID)["criteria"].toString().toUtf8());
    });
    // This pattern also fits /criteria/x, so it has to be registered after that route, as the
    // first match answers.
    m_server.route("/<arg>/<arg>", [this](const QString &learnerId, const QString &document) {
        // Cuts off only the part after the last dash, because a contentID may hold dashes itself:
        // night-sky-Class.json gives night-sky.
        const QString contentID = document.section('-', 0, -2);
        if (document.endsWith("-Class.json"))
            return Response(badgeClass(contentID));
        return document.endsWith("-Assertion.json") ? assertion(learnerId, contentID) : notFound();
    });
}

QJsonObject BadgeHost::badgeClass(const QString &contentID) const
{
    QJsonObject badge = Catalogue::badge(contentID);
    badge["image"] = m_addresses.badges + badge["image"].toString();
    badge["criteria"] = m_addresses.badges + "/criteria/" + Text::encodeURIComponent(contentID);
    badge["issuer"] = m_addresses.badges + "/issuer.json";
    return badge;
}

Site::Response BadgeHost::assertion(const QString &learnerId, const QString &contentID) const
{
    // The host vouches only for badges that were sent to it.
    const Learner learner = m_learners.byId(learnerId).value_or(Learner());
    // An unknown learner was replaced by an empty one, so it ends in the same 404 as a badge that
    // was never sent.
    if (!learner.badges.contains(contentID))
        return notFound();

    const QString stem = m_addresses.badges + '/' + learnerId + '/' + contentID;
    return QJsonObject{
        {"uid", learnerId},
        {"recipient", QJsonObject{{"type", "email"}, {"hashed", false}, {"identity", learner.email}}},
        {"issuedOn", learner.badges[contentID]},
        {"badge", stem + "-Class.json"},
        {"verify", QJsonObject{{"type", "hosted"}, {"url", stem + "-Assertion.json"}}}};
}
