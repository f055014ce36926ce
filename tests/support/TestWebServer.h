#pragma once

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

/// A web server on a free loopback port that gives canned replies by path, and 404 for any other path.
class TestWebServer
{
public:
    struct Reply {
        QByteArray body;
        int status = 200;
        QByteArray headers; ///< whole lines, each ending in "\r\n"
        bool announceLength = true;
        qsizetype cutOffAt = -1; ///< closes the connection after this many bytes of the body
        qsizetype stallAt = -1;  ///< falls silent after this many bytes of the body, until `resume`
        bool holdHead = false;   ///< sends nothing at all until `resume`
    };

    TestWebServer();

    QString address(const QString &path) const;

    /// Each of these gives the address of the path. A query plays no part in finding the reply.
    QString serve(const QString &path, const Reply &reply);
    QString serve(const QString &path, const QByteArray &body) { return serve(path, Reply{.body = body}); }
    QString redirect(const QString &path, const QString &location);

    /// Sends the rest of every stalled reply, or only so many more bytes of it.
    void resume(qsizetype bytes = -1);

    /// The targets asked for so far, with their queries.
    const QStringList &requests() const { return m_requests; }
    /// Each request as it arrived, header lines and all.
    const QByteArrayList &heads() const { return m_heads; }
    int openConnections() const;

private:
    struct Stalled {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void answer(QTcpSocket *socket, const QString &target);
    void send(QTcpSocket *socket, const QByteArray &body, qsizetype stallAt);

    QMap<QString, Reply> m_replies;
    QStringList m_requests;
    QByteArrayList m_heads;
    QList<Stalled> m_stalled;
    QTcpServer m_server;
};
