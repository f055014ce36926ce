/*
 * Answers one request per connection. A request goes from `readyRead` through `answer` to `send`,
 * which closes the connection or puts the rest in `m_stalled` for `resume`. It all runs on
 * signals, so a test must keep the event loop turning, as `waitFor` does.
 */
#include "support/TestWebServer.h"

#include "platform/Addresses.h"

TestWebServer::TestWebServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket *socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Peeking leaves the bytes in place until the blank line has come, so a head that
            // arrives in pieces is still read whole.
            if (socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) {
                const QByteArray head = socket->readAll();
                m_heads << head;
                answer(socket, head.split(' ').value(1));
            }
        });
    });
}

QString TestWebServer::address(const QString &path) const
{
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

QString TestWebServer::serve(const QString &path, const Reply &reply)
{
    m_replies.insert(Address::withoutQuery(path), reply);
    return address(path);
}

QString TestWebServer::redirect(const QString &path, const QString &location)
{
    return serve(path,
                 {.body = "Moved", .status = 302, .headers = "Location: " + location.toUtf8() + "\r\n"});
}

void TestWebServer::resume(qsizetype bytes)
{
    // The list is emptied first because `send` may add to it again. Of 6 bytes left, `resume(3)`
    // sends 3 and stalls the other 3 anew.
    for (const Stalled &stalled : std::exchange(m_stalled, {})) {
        if (stalled.socket && stalled.socket->state() == QAbstractSocket::ConnectedState)
            send(stalled.socket, stalled.rest, bytes);
    }
}

int TestWebServer::openConnections() const
{
    // Accepted sockets are children of the server.
    return int(std::ranges::count(m_server.findChildren<QTcpSocket *>(), QAbstractSocket::ConnectedState,
                                  &QTcpSocket::state));
}

void TestWebServer::answer(QTcpSocket *socket, const QString &target)
{
    m_requests << target;
    const Reply reply = m_replies.value(Address::withoutQuery(target), {.body = "Not found", .status = 404});
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + " Canned\r\nConnection: close\r\n" + reply.headers;
    // Announces the full body even when `cutOffAt` shortens it: 10 bytes cut off at 4 still
    // announce 10.
    if (reply.announceLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "\r\n";
    const QByteArray body = reply.body.mid(0, reply.cutOffAt);
    // Head and body wait as one, so `stallAt` plays no part and `resume` counts the head's bytes
    // too.
    if (reply.holdHead)
        return m_stalled.append({socket, head + body});
    socket->write(head);
    send(socket, body, reply.stallAt);
}

void TestWebServer::send(QTcpSocket *socket, const QByteArray &body, qsizetype stallAt)
{
    socket->write(body.mid(0, stallAt));
    // Closing waits until the written bytes have gone out.
    if (stallAt < 0)
        socket->disconnectFromHost();
    else
        m_stalled.append({socket, body.mid(stallAt)});
}
