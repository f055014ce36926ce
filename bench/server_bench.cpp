// The loopback server: its request rate beside that of nginx, and its memory while a large file is read.

#include "IdleHost.h"
#include "Report.h"
#include "localserver/rest/RestService.h"
#include "localserver/server/HttpListener.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr qint64 largeSize = 1 << 30;

// Throws rather than exits, since it is used on the client thread. Unwinding runs the destructor
// of Nginx, which stops the server, and main() turns the error into the exit status.
void require(bool condition, const QString &otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

/// nginx with one worker over the same document root, for as long as this object lives.
class Nginx
{
public:
    explicit Nginx(const StorageLayout &storage)
    {
        // Listening without a port number makes the system choose a free one. It has to be closed
        // again before nginx can take the same port.
        QTcpServer free;
        free.listen(QHostAddress::LocalHost);
        port = free.serverPort();
        free.close();

        // Without a daemon or master process, nginx is the one process that m_process controls, so
        // terminate() reaches it. The relative paths, such as data and tmp, are resolved against
        // the folder given with -p. The high keepalive_requests keeps connections open for a whole
        // run.
        const QString configuration = storage.root() + "/nginx.conf";
        Files::write(configuration, QString(R"(
            daemon off; master_process off; pid nginx.pid; events {}
            http {
                access_log off; sendfile on; tcp_nopush on; keepalive_requests 100000000;
                client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp;
                uwsgi_temp_path tmp; scgi_temp_path tmp;
                server { listen 127.0.0.1:%1; root data; }
            })")
                                        .arg(port)
                                        .toUtf8());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("nginx", {"-p", storage.root(), "-c", configuration, "-e", "stderr"});
        require(m_process.waitForStarted(), "nginx cannot be started");
        // Tries to connect until nginx accepts. waitForFinished(20) does two jobs: it spaces the
        // attempts 20 ms apart, and it returns true if nginx has ended, for instance over a bad
        // configuration, which stops the loop with an error.
        for (QTcpSocket probe; probe.state() != QAbstractSocket::ConnectedState; probe.waitForConnected()) {
            require(!m_process.waitForFinished(20), "nginx has ended");
            probe.connectToHost(QHostAddress::LocalHost, port);
        }
    }

    ~Nginx()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    quint16 port;

private:
    QProcess m_process;
};

// Runs wrk for three seconds over six connections and reads the rate from its report. If wrk did
// not run or printed no rate, the match is empty, converts to 0 and is refused below.
double requestsPerSecond(quint16 port)
{
    QProcess wrk;
    wrk.start("wrk", {"-t1", "-c6", "-d3s", QString("http://127.0.0.1:%1/small.js").arg(port)});
    wrk.waitForFinished();
    const QString output = wrk.readAllStandardOutput();
    const double rate = QRegularExpression(R"(Requests/sec:\s*(\S+))").match(output).captured(1).toDouble();
    // Error replies may be cheaper than the file, so a run containing any does not count.
    require(rate > 0 && !output.contains("Non-2xx") && !output.contains("Socket errors"), "wrk: " + output);
    return rate;
}

void measureRate(const StorageLayout &storage, quint16 port)
{
    const Nginx nginx(storage);
    struct Round {
        double ours, theirs;
        double ratio() const { return ours / theirs; }
    };
    // The two take turns, so that a change in the machine's load meets both; the median round counts.
    std::array<Round, 3> rounds;
    for (Round &round : rounds)
        round = {requestsPerSecond(port), requestsPerSecond(nginx.port)};
    // Sorted by ratio, not by speed: 0.31, 0.24 and 0.28 become 0.24, 0.28 and 0.31, and the
    // middle one is reported with both of its own rates.
    std::ranges::sort(rounds, {}, &Round::ratio);
    const Round &median = rounds[1];
    Report::figure("Server: requests for a 16 KiB file, against nginx",
                   QString::asprintf("%.2f (%.0f/s of %.0f/s)", median.ratio(), median.ours, median.theirs),
                   "at least 0.25", median.ratio() >= 0.25);
}

/// Asks for the large file and throws the reply away as it arrives; gives the length of its body.
qint64 fetch(QTcpSocket &socket, const QByteArray &headers)
{
    const auto await = [&] { require(socket.waitForReadyRead(), "The large file: " + socket.errorString()); };
    socket.write("GET /large.mp4 HTTP/1.1\r\n" + headers + "\r\n");
    QString head;
    // Takes whole lines up to the blank one, so the body stays in the socket for the loop that
    // counts it.
    while (!head.endsWith("\r\n\r\n")) {
        if (socket.canReadLine())
            head += socket.readLine();
        else
            await();
    }
    const qint64 length = QRegularExpression(R"(Content-Length: (\d+))").match(head).captured(1).toLongLong();
    // The prefix accepts 200 for the whole file and 206 for a range. A length of 0 is refused
    // because measureMemory() would then never advance.
    require(head.startsWith("HTTP/1.1 20") && length > 0, "The large file: " + head);
    // Discards what has arrived and waits for more until nothing is left. It never skips past the
    // body, so the connection is ready for the next request.
    for (qint64 left = length; (left -= socket.skip(left)) > 0;)
        await();
    return length;
}

void measureMemory(quint16 port, bool byRanges)
{
    QTcpSocket socket;
    socket.setReadBufferSize(256 << 10); // the client shares the measured process
    socket.connectToHost(QHostAddress::LocalHost, port);
    Report::resetPeak();
    const double before = Report::residentMiB();
    // Each reply moves the position by its length. If an open range is answered with 4 MiB, the
    // next request starts at byte 4,194,304, until the whole gigabyte has been read. Without
    // ranges, one full reply ends the loop.
    for (qint64 position = 0; position < largeSize;)
        position += fetch(socket, byRanges ? "Range: bytes=" + QByteArray::number(position) + "-\r\n" : "");
    const double rise = std::max(0.0, Report::peakMiB() - before);
    Report::figure(QString("Server: rise of peak memory, 1 GiB ") +
                       (byRanges ? "by open ranges" : "in one reply"),
                   QString::asprintf("%.1f MiB", rise), "below 32 MiB", rise < 32);
}

void measure(const StorageLayout &storage, quint16 port)
{
    const QString large = storage.docRoot() + "/large.mp4";
    // The large file is only extended to its size, so no gigabyte of data has to be written first.
    require(Files::write(storage.docRoot() + "/small.js", QByteArray(16 << 10, 'x')) &&
                Files::write(large, {}) && QFile::resize(large, largeSize),
            "The files to serve cannot be written");
    measureMemory(port, true);
    measureMemory(port, false);
    measureRate(storage, port);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const StorageLayout storage(folder.path());
    IdleHost host;
    SystemClock clock;
    RestService service(storage, host, clock);
    HttpListener listener(host, clock, {}, [] { return 0; });
    listener.setService(&service);
    listener.listen(0);

    // The clients wait on a thread of their own, while this one serves.
    int status = EXIT_SUCCESS;
    // The port is read here, on the serving thread, before the clients start. The status is shared
    // by reference and read only after wait().
    const std::unique_ptr<QThread> clients(QThread::create([&, port = listener.localPort()] {
        try {
            measure(storage, port);
        } catch (const std::runtime_error &error) {
            // An exception must not leave the thread's function, as that would end the whole
            // program.
            qCritical("%s", error.what());
            status = EXIT_FAILURE;
        }
    }));
    // Connected before the start, so that even clients that fail at once are noticed. The signal
    // comes from another thread, so quit() is queued until the event loop runs.
    QObject::connect(clients.get(), &QThread::finished, &application, &QCoreApplication::quit);
    clients->start();
    QCoreApplication::exec();
    clients->wait();
    return status;
}
