// How the time of putting a book on the shelf grows with its number of tests, and how long the loopback
// server leaves a request unanswered meanwhile. Each book is downloaded twice: the second time reads its rows
// again.

#include "IdleHost.h"
#include "Report.h"
#include "Shelf.h"
#include "localserver/rest/RestService.h"
#include "localserver/server/HttpListener.h"
#include "store/DownloadUnzip.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"
#include "support/TestWebServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpSocket>
#include <QThread>

#include <atomic>

namespace {

constexpr int few = 500, many = 5000;
constexpr int rounds = 3;

/// A book of so many tests of one question each.
QByteArray course(int tests)
{
    QByteArray description = R"(<tests xmlns="http://www.idpf.org/2007/opf">)";
    for (int test = 0; test < tests; ++test)
        description += QString(R"(<Test id="t%1" passScore="60"><item seq="1" id="q1" correct="a"/></Test>)")
                           .arg(test)
                           .toUtf8();
    return TestBook{.testDescription = description + "</tests>"}.bytes();
}

/// Asks the server for a missing file again and again until told to stop, and keeps the longest wait for an
/// answer, in milliseconds.
class Prober
{
public:
    explicit Prober(quint16 port)
        : m_thread(QThread::create([this, port] {
              QElapsedTimer total;
              total.start();
              while (!m_stop && total.elapsed() < 120'000) {
                  QElapsedTimer timer;
                  timer.start();
                  QTcpSocket socket;
                  socket.connectToHost(QHostAddress::LocalHost, port);
                  if (!socket.waitForConnected(10'000))
                      continue;
                  socket.write("GET /missing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
                  while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10'000))
                      socket.readAll();
                  m_longest = std::max(m_longest.load(), double(timer.nsecsElapsed()) / 1e6);
                  ++m_answers;
              }
          }))
    {
        m_thread->start();
    }

    /// Lets the event loop answer until a few more answers have come, then stops.
    double stop()
    {
        const int seen = m_answers;
        if (!waitFor([&] { return m_answers >= seen + 3; }))
            Report::fail("The server no longer answers");
        m_stop = true;
        while (!m_thread->wait(10))
            QCoreApplication::processEvents();
        return m_longest;
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_answers = 0;
    std::atomic<double> m_longest = 0;
    std::unique_ptr<QThread> m_thread;
};

struct Round {
    double milliseconds = 0; ///< the first download and the second together
    double longestUnanswered = 0;
};

Round measure(const QString &address)
{
    Shelf shelf;
    auto &[folder, storage, keyStore, seal, db, clock, http, queue] = shelf;
    IdleHost host;
    RestService service(storage, host, clock);
    HttpListener listener(host, clock, {}, [] { return 0; });
    listener.setService(&service);
    listener.listen(0);

    QString outcome;
    QObject::connect(&queue, &DownloadQueue::unzipping, [&] { outcome = "unzipping"; });
    QObject::connect(&queue, &DownloadQueue::completed, [&] { outcome = "completed"; });
    QObject::connect(&queue, &DownloadQueue::failed, [&](const QString &text) { outcome = text; });

    Round round;
    Prober prober(listener.localPort());
    for (int download = 0; download < 2; ++download) {
        outcome.clear();
        queue.request(Row{{"contentID", "course"}, {"downloadPath", address}});
        if (!waitFor([&] { return outcome == "unzipping"; }))
            Report::fail("The archive did not arrive");
        QElapsedTimer timer;
        timer.start();
        clock.advance(DownloadUnzip::unpackDelay);
        round.milliseconds += double(timer.nsecsElapsed()) / 1e6;
        if (outcome != "completed")
            Report::fail("The book was not put on the shelf: " + outcome);
    }
    round.longestUnanswered = prober.stop();
    return round;
}

/// The quickest time of the rounds, and the longest wait of any of them.
Round overRounds(const QString &address)
{
    Round result{qInf(), 0};
    for (int i = 0; i < rounds; ++i) {
        const Round round = measure(address);
        result = {std::min(result.milliseconds, round.milliseconds),
                  std::max(result.longestUnanswered, round.longestUnanswered)};
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    useHeadlessPlatform();
    const QGuiApplication application(argc, argv);
    TestWebServer server;
    const Round small = overRounds(server.serve("/few.epub", course(few)));
    const Round large = overRounds(server.serve("/many.epub", course(many)));
    const double ratio = large.milliseconds / small.milliseconds;
    Report::figure(
        "A book of 5,000 tests on the shelf, time beside 500",
        QString::asprintf("%.1f x (%.0f ms, %.0f ms)", ratio, large.milliseconds, small.milliseconds),
        "at most 12 x", ratio <= 12);
    Report::figure("A book of 5,000 tests on the shelf, longest wait for the server",
                   QString::asprintf("%.0f ms", large.longestUnanswered), "under 500 ms",
                   large.longestUnanswered < 500);
}
