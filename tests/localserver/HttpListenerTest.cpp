/*
 * Drives a loopback HTTP listener through real client connections, covering its port, its
 * connection limit, the requests it refuses and its behaviour when a service or the application
 * fails. A request must pass the listener's own checks before the service sees it, and what then
 * reaches the application is recorded in host.calls. Code placed in host.duringCall runs inside
 * such a call, which lets a test fail or restart the server at that moment. The next page is kept
 * in SharedData, outside the connection, so a later request can act on it.
 */
#include "localserver/ServerFixture.h"
#include "localserver/errors/BlockResponseSignal.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QTcpServer>

#include <set>

#include <sys/resource.h>

namespace {

using Listener = ServerFixture;

TEST(RandomPort, IsAnyOfTheHundredFrom8081)
{
    std::set<int> ports;
    for (int draw = 0; draw < 10'000; ++draw)
        ports.insert(HttpListener::randomPort());
    // The range 8081 to 8180 holds exactly 100 ports, so 100 distinct values with these two ends
    // leave no gap. With even draws, the chance that 10,000 of them miss a given port is
    // 0.99^10000, about 10^-44.
    EXPECT_EQ(ports.size(), 100U);
    EXPECT_EQ(*ports.begin(), 8081);
    EXPECT_EQ(*ports.rbegin(), 8180);
}

TEST_F(Listener, KeepsItsPortAndRecoversFromOneThatIsTaken)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    const quint16 first = listener.localPort();
    // While the listener is up, a second listen() changes nothing: it does not throw, although the
    // port asked for is taken.
    listener.listen(other.serverPort());
    EXPECT_EQ(listener.localPort(), first);

    Client client = connect();
    listener.shutdown();
    listener.close();
    EXPECT_TRUE(client.closesWithoutMore());

    // Once closed, the listener really tries to bind, so the same call as above now throws.
    EXPECT_THAT([&] { listener.listen(other.serverPort()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
    // With 0 as argument the port comes from pickedPort, so a taken one fails here too. The
    // failure must leave the listener closed with port 0, ready for the next listen().
    pickedPort = other.serverPort();
    EXPECT_THROW(listener.listen(0), std::runtime_error);
    EXPECT_FALSE(listener.listening());
    EXPECT_EQ(listener.localPort(), 0);

    pickedPort = 0;
    listener.listen(-1);
    EXPECT_EQ(get("/a.txt").body, "alpha");
}

// A desktop may start the application with a soft limit as low as 256 descriptors.
TEST_F(Listener, RaisesTheDescriptorLimitAndServesFewerThanItLeaves)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 512)
        GTEST_SKIP() << "The hard limit leaves nothing to raise.";
    rlimit low = saved;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // Built while the soft limit is 256 but asked for its connection limit only after the old
    // limit is back, so what counts is the limit in force at construction.
    const HttpListener under256(host, clock, {}, {});
    PeerSocket::raiseDescriptorLimit();
    // The descriptor limit belongs to the whole process. It is read and put back before the
    // expectations, so that a failing one cannot leave later tests with a changed limit.
    rlimit raised{};
    ::getrlimit(RLIMIT_NOFILE, &raised);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_EQ(raised.rlim_cur, saved.rlim_max);
    EXPECT_LE(under256.connectionLimit() + ServerLimits::descriptorReserve, 256);
    EXPECT_EQ(HttpListener(host, clock, {}, {}).connectionLimit(), ServerLimits::connectionLimit);
}

TEST_F(Listener, RefusesWhatNoServiceShouldSeeAndKeepsTheConnection)
{
    // The version is judged before the method: PATCH with HTTP/2.0 gives 505, not 501. Both are
    // case-sensitive, so "http/1.1" and "get" are refused. POST and PUT without a length give 411
    // even for a path that exists.
    const std::pair<QByteArray, QByteArray> cases[]{
        {"PATCH /syncEND HTTP/2.0\r\n\r\n", "505 HTTP Version Not Supported"},
        {"GET /syncEND http/1.1\r\n\r\n", "505 HTTP Version Not Supported"},
        {request("/syncEND two"), "505 HTTP Version Not Supported"},
        {request("/syncEND", "", "OPTIONS"), "501 Not Implemented"},
        {request("/syncEND", "", "get"), "501 Not Implemented"},
        {request("/syncEND", "", "POST"), "411 Length Required"},
        {request("/syncEND", "", "PUT"), "411 Length Required"},
    };
    // One connection carries all the cases, so each refusal must leave it ready to read the next
    // request from its first byte.
    Client client = connect();
    for (const auto &[bytes, status] : cases) {
        const Reply reply = client.ask(bytes);
        EXPECT_TRUE(reply.head.startsWith("HTTP/1.1 " + status + "\r\nDate: ")) << bytes.data();
        EXPECT_EQ(reply.header("Server"), "Tarvek/0.1.0");
        EXPECT_EQ(reply.header("Content-Type"), "text/html");
        EXPECT_EQ(reply.body, "<html><body><h1>" + status + "</h1></body></html>");
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(Listener, AnswersOnlyRequestsToItsOwnLoopbackPort)
{
    addFile("mybadges/c1/c1.png", "baked");
    const QByteArray port = QByteArray::number(listener.localPort());
    // A program that names no host, or no port, is served.
    for (const QByteArray &host :
         QByteArrayList{"", "Host: \r\n", "Host: localhost\r\n", "Host: LOCALHOST:" + port + "\r\n",
                        "Host: 127.0.0.1:" + port + "\r\n", "Host: [::1]:" + port + "\r\n"})
        EXPECT_EQ(get("/a.txt", host).status, 200) << host.data();
    // A name of another site that leads to this device, and a port that is not this server's or not a plain
    // number, which a check by the Host would take for port 80.
    const QByteArrayList misdirected{"elsewhere.example",
                                     "127.0.0.2:" + port,
                                     "localhost.elsewhere.example",
                                     "127.0.0.1:1",
                                     "localhost:" + QByteArray::number(listener.localPort() + 65536),
                                     "[::1]x" + port,
                                     "[::1]:" + port + "0",
                                     "localhost:+" + port,
                                     "localhost: " + port,
                                     "localhost:" + port + "x",
                                     "localhost:"};
    // The targets are a file, the root, an endpoint with an action and a stored badge, so the Host
    // must be checked before any of them is looked up. Adding 65536 to the port guards against
    // 16-bit wrapping: 8081 + 65536 = 73617 would be cut back to 8081.
    for (const QByteArray target : {"/a.txt", "/", "/syncEND", "/badgePNG?c1"}) {
        for (const QByteArray &host : misdirected) {
            const Reply reply = get(target, "Host: " + host + "\r\nOrigin: http://localhost\r\n");
            EXPECT_EQ(reply.status, 421) << target.data() << ' ' << host.data();
            EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "");
        }
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(Listener, AFailingOrMissingServiceGives500AndTheBookshelf)
{
    struct : IService {
        void doService(const HttpRequest &request, HttpResponse &response) override
        {
            response.setBody(request.path());
            if (request.path() == "/block")
                throw BlockResponseSignal();
            throw std::runtime_error("out of order");
        }
    } failing;
    const LogCapture log;
    Client client = connect();

    listener.setService(&failing);
    // Both requests go out together, and the first reply to arrive is that of /fail. The blocked
    // request therefore sends nothing, yet the connection goes on to the next one. The body set
    // before the throw is kept in the 500 reply.
    const Reply reply = client.ask(request("/block") + request("/fail"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "/fail");
    EXPECT_THAT(log.text(), HasText("(500 Internal Server Error) out of order"));

    listener.setService(nullptr);
    EXPECT_EQ(client.ask(request("/a.txt")).status, 500);
    // One call comes from /fail and one from the request without a service; /block adds none.
    EXPECT_EQ(host.calls, QStringList(2, "page FtMyBookBtn"));
}

TEST_F(Listener, MayBeRestartedFromWithinARequest)
{
    const LogCapture quiet;
    // Posted deletions are forced here, while the request that led to this call is still on the
    // stack. A handler that used its connection afterwards without checking would touch a
    // destroyed object.
    host.duringCall = [&] {
        listener.shutdown();
        listener.listen(-1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The application is called before the reply, by the failure path, and after the reply.
    const std::pair<QByteArray, int> cases[]{{"/downloadbook?{}", 0}, {"/testlog", 0}, {"/syncEND", 200}};
    for (const auto &[target, status] : cases) {
        Client client = connect();
        // Status 0 means that no reply came, as the connection was gone before it could be
        // written.
        EXPECT_EQ(client.ask(request(target) + request("/getSyncDB2")).status, status);
        EXPECT_TRUE(client.closesWithoutMore());
        // A single call shows that /getSyncDB2, although already sent, is not run once the server
        // has been shut down.
        EXPECT_EQ(takeCalls().size(), 1);
        EXPECT_EQ(get("/a.txt").body, "alpha");
    }
    EXPECT_TRUE(waitFor([&] { return listener.findChildren<PeerSocket *>().isEmpty(); }));
}

TEST_F(Listener, AFailingDeferredActionEndsTheConnectionAndOnlyAPageIdStaysScheduled)
{
    host.duringCall = [] { throw std::runtime_error("out of order"); };
    // Both replies are out before the action throws, hence 200. Afterwards /getSyncDB2 leaves
    // nothing behind, while the page of /syncEND remains for a later request.
    const std::pair<QByteArray, QString> cases[]{{"/getSyncDB2", ""}, {"/syncEND", "FtMyBookBtn"}};
    for (const auto &[target, left] : cases) {
        Client client = connect();
        EXPECT_EQ(client.ask(request(target)).status, 200);
        EXPECT_TRUE(client.closesWithoutMore());
        EXPECT_EQ(SharedData::getNextChangeViewPage(), left);
    }

    host.duringCall = [] {};
    takeCalls();
    // Even a reply refused with 501 runs the page left above, and then clears it.
    EXPECT_EQ(connect().ask(request("/", "", "PATCH")).status, 501);
    EXPECT_EQ(host.calls, QStringList("page FtMyBookBtn"));
    EXPECT_EQ(SharedData::getNextChangeViewPage(), "");
}

} // namespace
