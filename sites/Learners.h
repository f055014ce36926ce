#pragma once

#include <QJsonObject>
#include <QMap>

#include <optional>

struct Learner {
    QString id;
    QString name;
    QString email;
    /// What the application presents to reach this learner's data.
    QString token;
    /// What the login cookie holds, so that the token never lies in a web profile.
    QString session;
    /// The state of the learner's `RecordStore`.
    QJsonObject books;
    /// The issue date of each badge that was sent, by contentID.
    QJsonObject badges;
};

/// Everyone who has logged in, kept in one file.
class Learners
{
public:
    explicit Learners(const QString &stateFolder);

    /// The learner of this e-mail address, new or known, under the name given. Nothing when it cannot be
    /// saved.
    std::optional<Learner> logIn(const QString &name, const QString &email);

    /// Takes on an identity that a device brings along, as it does after the state folder was removed. A
    /// known learner is left alone.
    void adopt(const QString &id, const QString &email, const QString &token);

    std::optional<Learner> byId(const QString &id) const;
    std::optional<Learner> byToken(const QString &id, const QString &token) const;
    std::optional<Learner> bySession(const QString &session) const;

    /// False, with nothing changed, when the file cannot be written.
    bool save(const Learner &learner);

private:
    QString m_file;
    QMap<QString, Learner> m_learners;
};
