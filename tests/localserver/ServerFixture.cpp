/*
 * Runs client and server on one thread: a request is written to the socket, then the event loop
 * turns until the reply's bytes have gathered in a buffer. A reply is cut from the front of that
 * buffer, and what follows it stays for the next call.
 */
#include "localserver/ServerFixture.h"

#include "platform/Files.h"

#include <QCoreApplication>

QByteArray Reply::header(const QByteArray &name) const
{
    // Splitting at LF leaves a CR on each line, which trimmed drops: "Content-Length: 5\r" gives
    // "5". The name must match in case.
    for (const QByteArray &line : head.split('\n')) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2).trimmed();
    }
    return {};
}

Client::Client(quint16 port)
{
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected());
    socket.setSocketOption(QAbstractSocket::LowDelayOption, true);
    QCoreApplication::processEvents();
}

void Client::send(const QByteArray &bytes)
{
    socket.write(bytes);
    socket.flush();
    QCoreApplication::processEvents();
}

bool Client::await(const std::function<bool()> &enough)
{
    // A close ends the wait as well, without failing the test, so enough is asked again below:
    // false then means that the bytes did not come.
    EXPECT_TRUE(waitFor([&] {
        // Both ends share this thread, and a large body needs many turns of each.
        for (int turn = 0; turn < 50; ++turn) {
            QCoreApplication::processEvents();
            m_received += socket.readAll();
        }
        return enough() || socket.state() == QAbstractSocket::UnconnectedState;
    }));
    return enough();
}

Reply Client::receive(bool withBody)
{
    if (!await([&] { return m_received.contains("\r\n\r\n"); }))
        return {};
    // In "HTTP/1.1 200 OK" the status is the three characters from offset 9.
    Reply reply{.status = m_received.mid(9, 3).toInt(),
                .head = m_received.left(m_received.indexOf("\r\n\r\n") + 4)};
    EXPECT_TRUE(reply.head.startsWith("HTTP/1.1 "));
    // A reply to HEAD may announce a length but carries no body, so waiting for one would stall.
    // Without a Content-Length the length is 0.
    const qsizetype length = withBody ? reply.header("Content-Length").toLongLong() : 0;
    await([&] { return m_received.size() >= reply.head.size() + length; });
    reply.body = m_received.mid(reply.head.size(), length);
    m_received.remove(0, reply.head.size() + length);
    return reply;
}

Reply Client::ask(const QByteArray &request)
{
    send(request);
    return receive(!request.startsWith("HEAD"));
}

void Client::take(qsizetype size)
{
    await([&] { return m_received.size() >= size; });
}

bool Client::closesWithoutMore()
{
    // The state tells a close from a wait that ran out. Bytes left over from an earlier reply
    // count as more.
    return !await([&] { return !m_received.isEmpty(); }) &&
           socket.state() == QAbstractSocket::UnconnectedState;
}

QByteArray request(const QByteArray &target, const QByteArray &headers, const QByteArray &method)
{
    return method + ' ' + target + " HTTP/1.1\r\n" + headers + "\r\n";
}

ServerFixture::ServerFixture()
{
    SharedData::setDeviceOS("WINDOWS");
    addFile("a.txt", "alpha");
    listener.setService(&service);
    listener.listen(-1);
}

Reply ServerFixture::get(const QByteArray &target, const QByteArray &headers)
{
    // The temporary client lives until the reply is complete, then drops its connection.
    return connect().ask(request(target, headers));
}

QString ServerFixture::addFile(const QString &name, const QByteArray &content)
{
    const QString path = storage.docRoot() + '/' + name;
    EXPECT_TRUE(Files::write(path, content));
    return path;
}
