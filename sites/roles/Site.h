#pragma once

#include "platform/Sites.h"
#include "sites/Learners.h"

#include <QHttpServer>

/// What the roles share: a server, the files under /assets/ and /courses/, and pages in a common frame.
class Site
{
public:
    struct Context {
        const Sites &addresses;
        Learners &learners;
    };

    explicit Site(Context context);
    virtual ~Site() = default;

    /// The port taken, or 0.
    quint16 listen(const QHostAddress &host, quint16 port) { return m_server.listen(host, port); }

protected:
    using Request = QHttpServerRequest;
    using Response = QHttpServerResponse;
    using Status = QHttpServerResponse::StatusCode;

    /// A file compiled in from sites/.
    static Response file(const QString &name);
    /// A template of pages/, filled and framed.
    static Response page(const QString &name, const QString &title, const QJsonObject &values = {},
                         Status status = Status::Ok);
    static Response notFound();

    /// The learner whose login cookie the request carries. Cookies ignore ports, so every role sees it.
    std::optional<Learner> visitor(const Request &request) const;
    static Response withCookie(Response response, const std::optional<Learner> &learner);

    const Sites &m_addresses;
    Learners &m_learners;
    QHttpServer m_server;
};
