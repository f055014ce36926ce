/*
 * Keeps the learners in a map by id and mirrors it in one JSON file, which is read at
 * construction. Both ways of adding a learner, logging in and being adopted, end in save(), which
 * rewrites the whole file. The look-ups read only the map and hand out copies, so changing one has
 * no effect until it is saved.
 */
#include "sites/Learners.h"

#include "platform/Files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace {

QString newSecret()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The same address gives the same id every time, even after the file is lost. Changing the
// namespace would give known learners new ids. Case matters here, so logIn() lowers it first.
QString idOf(const QString &email)
{
    static const QUuid learnerNames("6f1d3c52-8a47-4be0-9d15-27c0b5e9a381");
    return "local:" + QUuid::createUuidV5(learnerNames, email).toString(QUuid::WithoutBraces);
}

} // namespace

Learners::Learners(const QString &stateFolder) : m_file(stateFolder + "/learners.json")
{
    // A missing file reads as empty text, which parses to an empty array: the first start has no
    // learners.
    const QJsonArray stored = QJsonDocument::fromJson(Files::read(m_file).value_or("")).array();
    for (const QJsonValue entry : stored) {
        const auto text = [&](const char *key) { return entry[key].toString(); };
        m_learners[text("id")] = {text("id"),
                                  text("name"),
                                  text("email"),
                                  text("token"),
                                  text("session"),
                                  entry["books"].toObject(),
                                  entry["badges"].toObject()};
    }
}

std::optional<Learner> Learners::logIn(const QString &name, const QString &email)
{
    const QString address = email.trimmed().toLower();
    const QString id = idOf(address);
    // A known learner keeps the token, session, books and badges; only the name is replaced.
    Learner learner = byId(id).value_or(Learner{id, {}, address, newSecret(), newSecret()});
    learner.name = name.trimmed();
    return save(learner) ? std::optional(learner) : std::nullopt;
}

void Learners::adopt(const QString &id, const QString &email, const QString &token)
{
    if (!id.isEmpty() && !token.isEmpty() && !m_learners.contains(id))
        save({id, email.section('@', 0, 0), email, token, newSecret()});
}

std::optional<Learner> Learners::byId(const QString &id) const
{
    return m_learners.contains(id) ? std::optional(m_learners[id]) : std::nullopt;
}

std::optional<Learner> Learners::byToken(const QString &id, const QString &token) const
{
    const std::optional<Learner> learner = byId(id);
    return learner && learner->token == token ? learner : std::nullopt;
}

std::optional<Learner> Learners::bySession(const QString &session) const
{
    for (const Learner &learner : m_learners) {
        if (learner.session == session)
            return learner;
    }
    return std::nullopt;
}

bool Learners::save(const Learner &learner)
{
    // Works on a copy and replaces the map only after the write, so a failed write leaves memory
    // and file in agreement.
    QMap<QString, Learner> changed = m_learners;
    changed[learner.id] = learner;

    QJsonArray stored;
    for (const Learner &each : std::as_const(changed)) {
        stored.append(QJsonObject{{"id", each.id},
                                  {"name", each.name},
                                  {"email", each.email},
                                  {"token", each.token},
                                  {"session", each.session},
                                  {"books", each.books},
                                  {"badges", each.badges}});
    }
    if (!Files::write(m_file, QJsonDocument(stored).toJson()))
        return false;
    // The file holds tokens and sessions, so only its owner may read it.
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    m_learners = changed;
    return true;
}
