#include "localserver/ServerFixture.h"
#include "localserver/server/ServerLimits.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using testing::Not;

namespace {

/// Answers with what it was given; a body is not kept.
struct MirrorService : IService {
    void doService(const HttpRequest &request, HttpResponse &response) override
    {
        response.setBody(QStringList{request.method(), request.path(), request.queryString().value_or("-"),
                                     request.contentType()}
                             .join('|'));
    }
};

class Framing : public ServerFixture
{
protected:
    Framing() { listener.setService(&mirror); }

    static QByteArray headerOfSize(qsizetype size)
    {
        return request("/", "X: " + QByteArray(size - request("/", "X: \r\n").size(), 'x') + "\r\n");
    }

    MirrorService mirror;
};

TEST_F(Framing, ParsesTheRequestLineAndHeaders)
{
    const std::pair<QByteArray, QByteArray> cases[]{
        {request("/a/../%41?x=1?y"), "GET|/a/../%41|x=1?y|"},
        {request("/a?"), "GET|/a||"},
        {"GET /a HTTP/1.0 more words\r\n\r\n", "GET|/a|-|"},
        {request("/", "content-type: a\r\nno colon\r\n CONTENT-Type :  b:c \r\n"), "GET|/|-|b:c"},
        {request("/", "Content-Type: 日本\r\nContent-Length:  2 \r\n", "PUT") + "ab", "PUT|/|-|日本"},
        {request("/", "Content-Length: 0\r\n", "POST"), "POST|/|-|"},
        {headerOfSize(8192), "GET|/|-|"},
    };
    Client client = connect();
    for (const auto &[bytes, mirrored] : cases)
        EXPECT_EQ(client.ask(bytes).body, mirrored);
}

TEST_F(Framing, FindsRequestsHoweverTheBytesAreCut)
{
    // A GET has no body, whatever its length says.
    const QByteArray stream = request("/1", "Content-Length: 5\r\n", "POST") + "a\r\n\r\n" +
                              request("/2", "Content-Length: 3\r\n") + request("/3", "", "DELETE");
    for (const qsizetype size : {qsizetype(1), qsizetype(7), stream.size()}) {
        Client client = connect();
        for (qsizetype at = 0; at < stream.size(); at += size)
            client.send(stream.mid(at, size));
        for (const char *mirrored : {"POST|/1|-|", "GET|/2|-|", "DELETE|/3|-|"})
            EXPECT_EQ(client.receive().body, mirrored) << size;
    }
}

TEST_F(Framing, DropsABodyAsItArrivesAndRefusesOneBeyondTheLimit)
{
    const QByteArray longest = "Content-Length: " + QByteArray::number(ServerLimits::bodyLimit) + "\r\n";
    const QByteArray body = request("/x").repeated(ServerLimits::bodyLimit).first(ServerLimits::bodyLimit);
    Client client = connect();
    client.send(request("/1", longest, "POST"));
    for (qsizetype at = 0; at < body.size(); at += body.size() / 4)
        client.send(body.mid(at, body.size() / 4));
    EXPECT_EQ(client.ask(request("/2")).body, "POST|/1|-|");
    EXPECT_EQ(client.receive().body, "GET|/2|-|");

    for (const QByteArray &length :
         {QByteArray::number(ServerLimits::bodyLimit + 1), QByteArray("18446744073709551617")}) {
        Client refused = connect();
        const Reply reply = refused.ask(request("/", "Content-Length: " + length + "\r\n", "PUT") + "body");
        EXPECT_EQ(reply.status, 413);
        EXPECT_EQ(reply.header("Connection"), "close") << reply.head.data();
        EXPECT_TRUE(refused.closesWithoutMore());
    }
}

TEST_F(Framing, LimitsEachHeadAndNotWhatArrivedWithIt)
{
    const QByteArray pipelined = request("/traceMessage?p").repeated(300);
    Client client = connect();
    client.send(headerOfSize(8192) + pipelined);
    EXPECT_EQ(client.receive().body, "GET|/|-|");
    for (int reply = 0; reply < 300; ++reply)
        ASSERT_EQ(client.receive().body, "GET|/traceMessage|p|") << reply;

    client.send(request("/", "Content-Length: 1\r\n", "POST") + "b" + headerOfSize(8193));
    EXPECT_EQ(client.receive().body, "POST|/|-|");
    EXPECT_EQ(client.receive().status, 400);
}

TEST_F(Framing, AnswersAPipelineInTurnsSoThatTheRestOfTheApplicationRuns)
{
    struct : IService {
        int answered = 0;
        void doService(const HttpRequest &, HttpResponse &) override { ++answered; }
    } counting;
    listener.setService(&counting);
    constexpr int count = 2000;
    // Runs at each turn of the event loop, and notes the most requests answered between two turns.
    int seen = 0, most = 0;
    std::function<void()> probe = [&] {
        most = std::max(most, counting.answered - seen);
        seen = counting.answered;
        if (seen < count)
            QMetaObject::invokeMethod(qApp, probe, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, probe, Qt::QueuedConnection);

    Client pipelining = connect();
    pipelining.send(request("/").repeated(count));
    for (int reply = 0; reply < count; ++reply)
        ASSERT_EQ(pipelining.receive().status, 200) << reply;
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 100);
}

TEST_F(Framing, MalformedInputGets400AndEndsTheConnection)
{
    SharedData::setNextChangeViewPage("FtMyBookBtn");
    for (const QByteArray &bytes : {
             headerOfSize(8193),
             QByteArray(9000, 'x'),
             request("/", "", "GO"),
             QByteArray("GET /\r\n\r\n"),
             QByteArray("\r\n" + request("/")),
             QByteArray("\r\n\r\n"),
             QByteArray("GET /x\nSet-Cookie:a=b/.. HTTP/1.1\r\n\r\n"),
             request("/", "Connection: keep-alive\rX: y\r\n"),
             // A length that is not digits alone, which another reader could take otherwise.
             request("/", "Content-Length: -1\r\n", "POST") + "x",
             request("/", "Content-Length: +2\r\n", "POST") + "xx",
             request("/", "Content-Length: 2abc\r\n", "POST") + "xx",
             request("/", "Content-Length: 2 2\r\n", "POST") + "xx",
             request("/", "Content-Length: 0x2\r\n", "PUT") + "xx",
             request("/", "Content-Length:\r\n", "POST"),
             request("/", "Content-Length: 2abc\r\n"),
             // A second Host or a second length that disagrees would let two readers of one request part.
             request("/", "Host: evil.example\r\nHost: 127.0.0.1\r\n"),
             request("/", "Host: 127.0.0.1\r\nhost: evil.example\r\n"),
             request("/", "Content-Length: 1\r\nContent-Length: 2\r\n", "POST") + "xx",
             request("/", "Content-Length: 2\r\nContent-Length: 1\r\n", "POST") + "xx",
             request("/", "Content-Length: 1, 2\r\n", "POST") + "xx",
         }) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        Client client = connect();
        const Reply reply = client.ask(bytes);
        EXPECT_EQ(reply.status, 400);
        EXPECT_TRUE(reply.head.endsWith(
            "Connection: close\r\nContent-Length: 0\r\nContent-Type: text/plain\r\n\r\n"));
        EXPECT_TRUE(client.closesWithoutMore());
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(Framing, TakesLengthsThatAgreeAsOne)
{
    Client client = connect();
    client.send(request("/", "Content-Length: 2\r\nContent-Length: 2\r\n", "POST") + "xx" +
                request("/", "Content-Length: 3, 3\r\n", "POST") + "xxx" + request("/traceMessage?p"));
    EXPECT_EQ(client.receive().body, "POST|/|-|");
    EXPECT_EQ(client.receive().body, "POST|/|-|");
    EXPECT_EQ(client.receive().body, "GET|/traceMessage|p|");
}

TEST_F(Framing, AnswersNothingAfterARequestThatAskedToClose)
{
    Client client = connect();
    const Reply reply =
        client.ask(request("/1", "Connection: keep-alive\r\nConnection: Close\r\n") + request("/2"));
    EXPECT_EQ(reply.header("Connection"), "close");
    EXPECT_TRUE(client.closesWithoutMore());
}

/// A peer on the system's own calls, which sends all before it reads, and closes only when it goes.
class RawPeer
{
public:
    /// A receive buffer of a fixed size keeps the system from taking in what the peer has not read.
    explicit RawPeer(quint16 port, int receiveBuffer = 0) : m_descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0)
            ::setsockopt(m_descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    RawPeer(const RawPeer &) = delete;
    RawPeer &operator=(const RawPeer &) = delete;
    ~RawPeer() { ::close(m_descriptor); }

    /// Sends every byte, while the server has its turns.
    void send(QByteArrayView bytes)
    {
        ssize_t count = 0;
        EXPECT_TRUE(waitFor([&] {
            count = ::send(m_descriptor, bytes.data(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            bytes = bytes.sliced(std::max(count, ssize_t(0)));
            return bytes.isEmpty() || (count < 0 && errno != EAGAIN);
        }));
        EXPECT_TRUE(bytes.isEmpty()) << std::strerror(errno);
    }
    /// The next `size` bytes.
    QByteArray receive(qsizetype size)
    {
        QByteArray received(size, Qt::Uninitialized);
        qsizetype at = 0;
        EXPECT_TRUE(waitFor([&] {
            const ssize_t count = ::recv(m_descriptor, received.data() + at, size_t(size - at), MSG_DONTWAIT);
            at += std::max(count, ssize_t(0));
            return at == size || count == 0 || (count < 0 && errno != EAGAIN);
        }));
        return received.first(at);
    }
    /// A reply whose body is `size` bytes long, and longer than its head.
    QByteArray receiveReply(qsizetype size)
    {
        QByteArray reply = receive(size);
        return reply + receive(reply.indexOf("\r\n\r\n") + 4);
    }
    /// What arrives until the server ends its output.
    QByteArray receiveToEnd()
    {
        QByteArray received;
        ssize_t count = 0;
        EXPECT_TRUE(waitFor([&] {
            std::array<char, 64 << 10> bytes;
            while ((count = ::recv(m_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0)
                received.append(bytes.data(), count);
            return count == 0 || errno != EAGAIN;
        }));
        EXPECT_EQ(count, 0) << std::strerror(errno) << " after " << received.size() << " bytes";
        return received;
    }

private:
    int m_descriptor;
};

/// The time that the calling thread has spent on a core.
Clock::Duration busyTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto time = [](const timeval &value) { return 1s * value.tv_sec + 1us * value.tv_usec; };
    return std::chrono::duration_cast<Clock::Duration>(time(usage.ru_utime) + time(usage.ru_stime));
}

/// Lowers the process's soft descriptor limit, until it goes, to leave `free` beyond those open now.
class DescriptorShortage
{
public:
    explicit DescriptorShortage(rlim_t free)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // A new descriptor takes the lowest number that is free, and only numbers below the limit are.
        rlimit low = m_saved;
        for (low.rlim_cur = 0; free > 0; ++low.rlim_cur)
            free -= ::fcntl(int(low.rlim_cur), F_GETFD) < 0 ? 1 : 0;
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    }
    DescriptorShortage(const DescriptorShortage &) = delete;
    DescriptorShortage &operator=(const DescriptorShortage &) = delete;
    ~DescriptorShortage() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

class Connection : public ServerFixture
{
protected:
    /// Whether the server's system has taken the whole reply, of more than `size` bytes, to its one client.
    bool replyLeftWhole(qsizetype size)
    {
        return waitFor([&] {
            const auto sockets = listener.findChildren<PeerSocket *>();
            return sockets.size() == 1 && sockets[0]->bytesToWrite() == 0 && sockets[0]->bytesSent() > size;
        });
    }
    /// A file of random bytes.
    QByteArray addLongFile(const QString &name, qsizetype size)
    {
        QByteArray content(size, Qt::Uninitialized);
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        addFile(name, content);
        return content;
    }
};

TEST_F(Connection, HoldsLaterRequestsBackUntilALongReplyHasBeenTaken)
{
    const QByteArray content = addLongFile("long.mp4", 24 << 20);
    Client slow = connect();
    slow.socket.setReadBufferSize(64 << 10);
    slow.send(request("/long.mp4") + request("/syncEND") + request("/long.mp4", "Connection: close\r\n"));
    EXPECT_EQ(get("/a.txt").body, "alpha");
    EXPECT_EQ(host.calls, QStringList());

    EXPECT_EQ(slow.receive().body, content);
    EXPECT_EQ(slow.receive().body, "API Success");
    EXPECT_EQ(slow.receive().body, content);
    EXPECT_TRUE(slow.closesWithoutMore());
}

TEST_F(Connection, AnswersInFullWhatWasAskedBeforeThePeerEndedItsInput)
{
    const QByteArray content = addLongFile("five.mp4", 5 << 20);
    Client client = connect();
    client.socket.setReadBufferSize(64 << 10); // the reply lasts
    client.send(request("/five.mp4") + request("/a.txt") + "GET /unfinished");
    ASSERT_EQ(::shutdown(int(client.socket.socketDescriptor()), SHUT_WR), 0);
    EXPECT_EQ(client.receive().body, content);
    EXPECT_EQ(client.receive().body, "alpha");
    EXPECT_TRUE(client.closesWithoutMore());
    EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
}

TEST_F(Connection, SendsAClosingReplyWholeThoughInputWaitsUnread)
{
    const QByteArray content = addLongFile("big.bin", 3 << 20);
    const struct {
        QByteArray bytes;
        QByteArray status, body;
    } cases[]{
        {request("/big.bin", "Connection: close\r\n") + request("/a.txt").repeated(10000), "200", content},
        {request("/", "Content-Length: 2000000\r\n", "POST") + QByteArray(2000000, 'b'), "413", ""},
        {QByteArray(300 << 10, 'x'), "400", ""},
    };
    for (const auto &[bytes, status, body] : cases) {
        SCOPED_TRACE(status.toStdString());
        {
            RawPeer peer(listener.localPort());
            peer.send(bytes);
            const QByteArray reply = peer.receiveToEnd();
            EXPECT_TRUE(reply.startsWith("HTTP/1.1 " + status));
            EXPECT_TRUE(reply.endsWith("\r\n\r\n" + body));
        }
        EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
    }

    // A peer that does not close is let go after the time-out.
    RawPeer peer(listener.localPort());
    peer.send(request("/a.txt", "Connection: close\r\n"));
    EXPECT_TRUE(peer.receiveToEnd().endsWith("alpha"));
    EXPECT_EQ(listener.findChildren<PeerSocket *>().size(), 1);
    clock.advance(ServerLimits::requestTimeout);
    EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
}

TEST_F(Connection, IsClosedWhenItCompletesNoRequestWithinTheTimeOut)
{
    const QByteArray content = addLongFile("long.mp4", 24 << 20);
    Client silent = connect(), halfway = connect(), asking = connect(), reading = connect(),
           stopping = connect();
    halfway.send("GET /a.txt HTTP/1.1\r\n");
    EXPECT_EQ(asking.ask(request("/a.txt")).body, "alpha");
    for (Client *client : {&reading, &stopping}) {
        client->socket.setReadBufferSize(64 << 10);
        client->send(request("/long.mp4"));
    }

    clock.advance(ServerLimits::requestTimeout);
    EXPECT_TRUE(silent.closesWithoutMore());
    EXPECT_TRUE(halfway.closesWithoutMore());
    EXPECT_EQ(asking.socket.state(), QAbstractSocket::ConnectedState);
    reading.take(content.size() / 2);
    clock.advance(ServerLimits::requestTimeout);
    EXPECT_TRUE(asking.closesWithoutMore());

    // A reply counts while its peer takes bytes of it, however slowly; one whose peer has stopped is cut,
    // once the system has taken in for it all that it holds and it has shown no progress for long.
    EXPECT_EQ(reading.receive().body, content);
    for (Clock::Duration waited{}; waited <= ServerLimits::slowReaderTimeout;
         waited += ServerLimits::requestTimeout)
        clock.advance(ServerLimits::requestTimeout);
    EXPECT_LT(stopping.receive().body.size(), content.size());
    EXPECT_EQ(stopping.socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(reading.closesWithoutMore());
}

TEST_F(Connection, AReaderThatKeepsTakingItsReplyHoweverSlowlyGetsAllOfIt)
{
    // Too little for the server's socket to become writable again: the peer's progress shows only in what
    // the system no longer holds for it.
    const QByteArray content = addLongFile("long.mp4", 48 << 20);
    RawPeer reader(listener.localPort(), 128 << 10);
    reader.send(request("/long.mp4", "Connection: close\r\n"));
    QByteArray received;
    for (int span = 0; span < 4; ++span) {
        received += reader.receive(512 << 10);
        clock.advance(ServerLimits::requestTimeout);
    }
    received += reader.receiveToEnd();
    EXPECT_EQ(received.size() - received.indexOf("\r\n\r\n") - 4, content.size());
    EXPECT_TRUE(received.endsWith(content));
}

// A loopback reader that takes less than 64 KiB at a time shows its progress only once it has freed that
// much.
TEST_F(Connection, AReaderThatStartsSlowlyHasTwoMinutesUnlessOthersWaitForItsPlace)
{
    const QByteArray content = addLongFile("long.mp4", 16 << 20);
    const auto ask = [&](RawPeer &reader) {
        reader.send(request("/long.mp4", "Connection: close\r\n"));
        EXPECT_TRUE(waitFor([&] {
            const auto sockets = listener.findChildren<PeerSocket *>();
            return sockets.size() == 1 && sockets[0]->bytesSent() > 0;
        }));
    };
    const auto stall = [&](RawPeer &reader, Clock::Duration span) {
        for (Clock::Duration waited{}; waited < span; waited += ServerLimits::requestTimeout)
            clock.advance(ServerLimits::requestTimeout);
        return reader.receiveToEnd();
    };
    for (const auto &[span, whole] :
         {std::pair{ServerLimits::slowReaderTimeout - ServerLimits::requestTimeout, true},
          std::pair{ServerLimits::slowReaderTimeout + ServerLimits::requestTimeout, false}}) {
        ASSERT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
        RawPeer reader(listener.localPort(), 64 << 10);
        ask(reader);
        EXPECT_EQ(stall(reader, span).endsWith(content), whole) << span.count();
    }
    ASSERT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));

    // A client that waits for a descriptor waits for a place too.
    RawPeer reader(listener.localPort(), 64 << 10);
    ask(reader);
    std::optional<RawPeer> waiting;
    {
        const DescriptorShortage shortage(1);
        waiting.emplace(listener.localPort()); // takes the last one
        EXPECT_FALSE(waitFor([] { return false; }, 50ms));
        EXPECT_LT(stall(reader, 3 * ServerLimits::requestTimeout).size(), content.size());
    }
    clock.advance(ServerLimits::descriptorRetry);
    waiting->send(request("/a.txt", "Connection: close\r\n"));
    EXPECT_TRUE(waiting->receiveToEnd().endsWith("alpha"));
}

TEST_F(Connection, BeyondTheBoundClientsWaitUntilAPlaceFrees)
{
    std::vector<std::unique_ptr<Client>> served;
    for (int count = 1; count < listener.connectionLimit(); ++count) {
        served.push_back(std::make_unique<Client>(listener.localPort()));
        ASSERT_EQ(served.back()->ask(request("/a.txt")).header("Connection"), "") << count;
    }
    served.push_back(std::make_unique<Client>(listener.localPort()));
    std::array<Client, 3> waiting{connect(), connect(), connect()};
    for (Client &client : waiting)
        client.send(request("/a.txt"));
    EXPECT_FALSE(waitFor([&] { return waiting[0].socket.bytesAvailable() > 0; }, 200ms));
    EXPECT_EQ(listener.findChildren<PeerSocket *>().size(), listener.connectionLimit());

    // While the server is full, each reply ends its connection, so that the waiting clients come in turn.
    const Reply reply = served[0]->ask(request("/a.txt"));
    EXPECT_EQ(reply.body, "alpha");
    EXPECT_EQ(reply.header("Connection"), "close");
    EXPECT_TRUE(served[0]->closesWithoutMore());
    for (Client &client : waiting) {
        const Reply waited = client.receive();
        EXPECT_EQ(waited.body, "alpha");
        EXPECT_EQ(waited.header("Connection"), "close");
    }
    EXPECT_TRUE(
        waitFor([&] { return listener.findChildren<PeerSocket *>().size() < listener.connectionLimit(); }));
    EXPECT_EQ(served[1]->ask(request("/a.txt")).header("Connection"), "");
}

// Clients that open a connection and say nothing must not hold the others off until their silence runs out.
TEST_F(Connection, ClientsThatNeitherAskNorReadGiveTheirPlacesUpToThoseThatWait)
{
    // A reply that the server's system has taken whole, and the peer's has not; its reader was heard last
    // when the peer's system stopped taking it.
    const QByteArray content = addLongFile("slow.bin", 160 << 10);
    RawPeer reading(listener.localPort(), 16 << 10);
    reading.send(request("/slow.bin"));
    ASSERT_TRUE(replyLeftWhole(content.size()));
    for (qint64 taken = -1; taken != listener.findChildren<PeerSocket *>()[0]->bytesTaken();) {
        taken = listener.findChildren<PeerSocket *>()[0]->bytesTaken();
        (void)waitFor([] { return false; }, 100ms);
    }
    clock.advance(ServerLimits::requestTimeout);
    Client asking = connect();
    asking.send("GET /a.txt HTTP/1.1\r\n");
    clock.advance(ServerLimits::idleGrace / 2);
    std::vector<std::unique_ptr<Client>> silent;
    while (int(silent.size()) + 2 < listener.connectionLimit())
        silent.push_back(std::make_unique<Client>(listener.localPort()));
    ASSERT_TRUE(
        waitFor([&] { return listener.findChildren<PeerSocket *>().size() == listener.connectionLimit(); }));
    Client waiting = connect();
    waiting.send(request("/a.txt"));
    EXPECT_FALSE(waitFor([&] { return waiting.socket.bytesAvailable() > 0; }, 200ms));

    clock.advance(ServerLimits::idleGrace);
    EXPECT_EQ(waiting.receive().body, "alpha");
    // One whose request or reply is under way keeps its place, however long it takes.
    asking.send("\r\n");
    EXPECT_EQ(asking.receive().body, "alpha");
    EXPECT_TRUE(reading.receiveReply(content.size()).endsWith(content));
    reading.send(request("/a.txt", "Connection: close\r\n"));
    EXPECT_TRUE(reading.receiveToEnd().endsWith("alpha"));
}

// Its system takes a long reply ahead of the peer, which then reads it at its own pace.
TEST_F(Connection, APeerIsHeardWhileItTakesWhatItsSystemHeldForIt)
{
    const QByteArray content = addLongFile("long.bin", 160 << 10);
    RawPeer reader(listener.localPort(), 16 << 10);
    reader.send(request("/long.bin"));
    ASSERT_TRUE(replyLeftWhole(content.size()));
    clock.advance(2 * ServerLimits::idleGrace);
    std::vector<std::unique_ptr<RawPeer>> silent;
    while (int(silent.size()) + 1 < listener.connectionLimit())
        silent.push_back(std::make_unique<RawPeer>(listener.localPort()));
    ASSERT_TRUE(
        waitFor([&] { return listener.findChildren<PeerSocket *>().size() == listener.connectionLimit(); }));
    clock.advance(3 * ServerLimits::idleGrace / 2);

    // Taken only now, the reply leaves the reader among the last to be idle: a silent client gives its place
    // up to the one that waits.
    EXPECT_TRUE(reader.receiveReply(content.size()).endsWith(content));
    Client waiting = connect();
    EXPECT_EQ(waiting.ask(request("/a.txt")).body, "alpha");
    reader.send(request("/a.txt", "Connection: close\r\n"));
    EXPECT_TRUE(reader.receiveToEnd().endsWith("alpha"));
}

TEST_F(Connection, OutOfDescriptorsTheServerRestsAndServesTheWaitingAsSomeFree)
{
    // The peers connect before descriptors run short; the system holds them until the server accepts.
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int count = 0; count < 20; ++count)
        peers.push_back(std::make_unique<RawPeer>(listener.localPort()));
    {
        const DescriptorShortage shortage(5);
        const Clock::Duration busyBefore = busyTime();
        EXPECT_FALSE(waitFor([] { return false; }, 1s));
        EXPECT_LT(busyTime() - busyBefore, 250ms);

        // Those that have said nothing for a while give their places up.
        clock.advance(ServerLimits::idleGrace + ServerLimits::descriptorRetry);
        peers[5]->send(request("/none", "Connection: close\r\n")); // a file would take a descriptor
        EXPECT_TRUE(peers[5]->receiveToEnd().startsWith("HTTP/1.1 404"));
        EXPECT_EQ(peers[0]->receiveToEnd(), "");
    }
    clock.advance(ServerLimits::descriptorRetry);
    for (const auto &peer : std::span(peers).subspan(10)) {
        peer->send(request("/a.txt", "Connection: close\r\n"));
        EXPECT_TRUE(peer->receiveToEnd().endsWith("alpha"));
    }
}

TEST_F(Connection, IsReleasedWhenALongReplyBreaksOffAtEitherEnd)
{
    const QString path = addFile("long.mp4", {});
    QFile::resize(path, 1 << 30);
    Client leaving = connect(), staying = connect();
    for (Client *client : {&leaving, &staying}) {
        client->socket.setReadBufferSize(64 << 10);
        client->send(request("/long.mp4"));
    }
    leaving.socket.abort();
    EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().size() == 1; }));

    QFile::resize(path, 0);
    EXPECT_LT(staying.receive().body.size(), 1 << 30);
    EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
}

TEST_F(Connection, GoesOnServingAfterDamagedRequests)
{
    const LogCapture quiet;
    const QByteArray samples[]{
        request("/a.txt?icon=%41",
                "Range: bytes=1-3\r\nIf-Modified-Since: Mon, 26 Jan 2015 00:28:17 GMT\r\n"),
        request(R"(/httplog?{"a":[1,"%22"]})", "Content-Length: 2\r\n", "POST") + "ab",
    };
    QRandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = samples[round % 2];
        for (int damage = 0; damage < 3; ++damage)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        connect().send(bytes + "\r\n\r\n");
    }
    EXPECT_EQ(get("/a.txt").body, "alpha");
}

TEST_F(Connection, LogsHeadersWithoutTheirSecrets)
{
    const LogCapture log;
    get(R"(/setCognitoInfo?{"token":"secret"})",
        "Referer: http://a/page?secret\r\nCookie: id=secret\r\nContent-Language: secret\r\n");
    get(R"(/setCognitoInfo?{"token":"secret")");
    get(R"(/breloWeb?{"urlStr":"file:///a?secret"})");
    for (const char *line : {"GET /setCognitoInfo", "Referer: http://a/page", "HTTP/1.1 200 OK", "file:///a"})
        EXPECT_THAT(log.text(), HasText(line));
    EXPECT_THAT(log.text(), Not(HasText("secret")));
}

} // namespace
