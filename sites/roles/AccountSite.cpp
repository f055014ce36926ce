/*
 * Logs learners in and takes in their books and badges. A login answers with the identity and sets
 * the session cookie, by which later page visits are recognised; sync and badge requests carry the
 * id and token in their JSON body instead. A learner from the store is a copy, so a handler
 * changes that copy and must save it before it answers.
 */
#include "sites/roles/AccountSite.h"

#include "platform/TextCodecs.h"
#include "sites/Catalogue.h"
#include "sites/RecordStore.h"

#include <QJsonDocument>

namespace {

struct LoginPage {
    const char *path;
    const char *title;
    const char *loginType;
    const char *button = "Log in";
    /// Whether a live cookie skips the form.
    bool resumes = true;
};

// Rows that stop after loginType take the default button and resume. The sign-up row sets both, so
// its resume value stays empty even for a visitor with a live cookie.
constexpr LoginPage loginPages[] = {
    {"/loginemail.html", "Log in with e-mail", "parse"},
    {"/loginWithFacebook.html", "Log in with Facebook", "facebook"},
    {"/googleoauthlogin.html", "Log in with Google", "google"},
    {"/twitterlogin.html", "Log in with Twitter", "parseTwitter"},
    {"/signup.html", "Create an account", "parse", "Create account", false},
};

constexpr const char *logoutPages[] = {"/logoutemail.html", "/logoutFacebook.html", "/logoutGoogle.html",
                                       "/twitterlogout.html"};

// A body that is not a JSON object gives an empty object, so the handlers see missing fields as
// empty texts and need no separate parse check.
QJsonObject formOf(const QHttpServerRequest &request)
{
    return QJsonDocument::fromJson(request.body()).object();
}

} // namespace

AccountSite::AccountSite(Context context) : Site(context)
{
    for (const LoginPage &login : loginPages) {
        // fillTemplate keeps a resume section for "yes" and drops it for the empty text.
        m_server.route(login.path, [this, login](const Request &request) {
            return page("account/login.html", login.title,
                        {{"loginType", login.loginType},
                         {"button", login.button},
                         {"resume", login.resumes && visitor(request) ? "yes" : ""}});
        });
    }
    // Opening one of these pages is itself the logout, since the answer expires the cookie.
    for (const char *path : logoutPages)
        m_server.route(path,
                       [] { return withCookie(page("account/logout.html", "Logged out"), std::nullopt); });
    m_server.route("/breloCognitoSync.html", [] { return page("account/sync.html", "Synchronizing"); });
    m_server.route("/badgeInfoSetup.html",
                   [] { return page("account/badge-setup.html", "Send your badge"); });

    // Secrets travel in the bodies of these requests, never in an address.
    const auto post = Request::Method::Post;
    m_server.route("/api/login", post, [this](const Request &request) { return logIn(formOf(request)); });
    m_server.route("/api/records", post,
                   [this](const Request &request) { return syncRecords(formOf(request)); });
    m_server.route("/api/badges", post,
                   [this](const Request &request) { return takeBadge(formOf(request)); });
    // The body is not read here: the cookie alone names the learner, and the answer has the same
    // form as after a login.
    m_server.route("/api/identity", post, [this](const Request &request) {
        const std::optional<Learner> learner = visitor(request);
        return learner ? identity(*learner) : Response(Status::Unauthorized);
    });
}

Site::Response AccountSite::logIn(const QJsonObject &form)
{
    const QString name = form["name"].toString();
    const QString email = form["email"].toString();
    // A name of blanks alone is refused, while the name is otherwise stored as typed, without
    // trimming.
    if (name.trimmed().isEmpty() || !email.contains('@'))
        return Status::BadRequest;
    const std::optional<Learner> learner = m_learners.logIn(name, email);
    return learner ? withCookie(identity(*learner), learner) : Response(Status::InternalServerError);
}

Site::Response AccountSite::identity(const Learner &learner) const
{
    // For an e-mail account the application shows loginWithID as the learner's name.
    return QJsonObject{{"cognitoID", learner.id},
                       {"cognitoToken", learner.token},
                       {"loginEmail", learner.email},
                       {"loginWithID", learner.name},
                       {"loginWithName", learner.name},
                       {"loginWithUsername", learner.name},
                       {"loginWithAccessToken", ""},
                       {"loginWithGender", ""},
                       {"loginWithPicture", m_addresses.account + "/assets/portrait.svg"}};
}

Site::Response AccountSite::syncRecords(const QJsonObject &form)
{
    std::optional<Learner> learner = m_learners.byToken(form["id"].toString(), form["token"].toString());
    if (!learner)
        return Status::Unauthorized;

    RecordStore store(learner->books);
    // If the store is at revision 4 and a device sends a new download with SyncCount 0, the record
    // is stored as number 5. As 0 differs from 5, it also comes back among the news, and so the
    // device learns its number. The device returns the revision, 5, as seenRevision next time.
    const QJsonArray news =
        store.sync(form["records"].toArray(), form["seenRevision"].toInt(), Text::getDateString());
    learner->books = store.state();
    // Saving comes before the answer, or a device could hold revision numbers that the file never
    // received. After a failure it has been told nothing and can send the same records again.
    if (!m_learners.save(*learner))
        return Status::InternalServerError;
    return QJsonObject{{"records", news}, {"revision", store.revision()}};
}

Site::Response AccountSite::takeBadge(const QJsonObject &form)
{
    const QString id = form["id"].toString();
    const QString token = form["token"].toString();
    const QString contentID = form["contentID"].toString();
    // Checked before adopt, so that a request without a badge does not add a learner.
    if (contentID.isEmpty())
        return Status::BadRequest;

    // Adopting must come before the token check, or a learner missing from the store could never
    // get past it. A known learner is not changed by it, so the token sent must match the stored
    // one.
    m_learners.adopt(id, form["email"].toString(), token);
    std::optional<Learner> learner = m_learners.byToken(id, token);
    if (!learner)
        return Status::Unauthorized;
    // Sending the same badge again replaces its date.
    learner->badges[contentID] = form["issuedOn"].toString();
    if (!m_learners.save(*learner))
        return Status::InternalServerError;
    // The badge page knows its visitor by the cookie alone.
    return withCookie(Catalogue::badge(contentID), learner);
}
