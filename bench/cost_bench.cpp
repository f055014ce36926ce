// What the application costs beside a bare Qt Quick window with two empty web views: its start, its memory,
// its idle time, and what opening a book again and again leaves behind.

#include "Report.h"
#include "platform/TokenSeal.h"
#include "sites/StandInSites.h"
#include "support/RealApp.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

constexpr int rounds = 5;
// Taken off the application's median start before the comparison, because the bare window has no
// splash. The memory and idle figures don't use it.
constexpr int splashMs = 1000;
constexpr int idleMs = 10'000;
// The first opening only sets the baseline, so the figure is what the other 49 add.
constexpr int openings = 50;

// The other side of the comparison: measureStart() starts this same program again with --bare. The
// text logged at each frame swap is what Started waits for, and the window stays open until it is
// killed.
int runBareWindow()
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtWebEngine
        Window {
            width: 1024; height: 768; visible: true
            onFrameSwapped: console.warn("first frame")
            WebEngineView { anchors.fill: parent }
            WebEngineView { anchors.fill: parent }
        })");
    return QGuiApplication::exec();
}

/// A program that is measured from its start until it logs a text.
struct Started : QProcess {
    double readyMs = 0;

    // Returns only once the program has logged readyText and settled, so the caller can read its
    // memory at once. The channels are merged because log output normally goes to standard error.
    Started(const QString &program, const QStringList &arguments, const QByteArray &readyText)
    {
        setProcessChannelMode(MergedChannels);
        QElapsedTimer timer;
        QByteArray output;
        QEventLoop loop;
        // The loop is the context of both connections, so they end with this constructor. Without
        // it, the kill() in the destructor would run this handler, on locals that are gone, and
        // end the benchmark.
        connect(this, &QProcess::finished, &loop, [&] { Report::fail(program + " ended early: " + output); });
        connect(this, &QProcess::readyRead, &loop, [&] {
            // The output is gathered, since the text may arrive split over two reads.
            if ((output += readAll()).contains(readyText))
                loop.quit();
        });
        timer.start();
        start(program, arguments);
        loop.exec();
        // Taken before the settling second, which must not count as start time.
        readyMs = timer.nsecsElapsed() / 1e6;
        QTest::qWait(1000); // to let it settle
    }

    // Waits for the end as well, so that a killed program no longer takes processor time or memory
    // from the next one measured.
    ~Started() override
    {
        kill();
        waitForFinished();
    }

    // Processor time used so far, in user and system mode together. Counted from zero, fields 13
    // and 14 hold the two in clock ticks: at 100 ticks a second, 30 and 20 ticks give 500 ms.
    // Splitting at spaces relies on a program name without any.
    double processorMs() const
    {
        QFile stat(QString("/proc/%1/stat").arg(processId()));
        stat.open(QIODevice::ReadOnly);
        const QList<QByteArray> fields = stat.readAll().split(' ');
        return (fields.value(13).toDouble() + fields.value(14).toDouble()) * 1000 / sysconf(_SC_CLK_TCK);
    }
};

/// A stored login makes the empty shelf the first page.
void storeLogin(const QString &storage)
{
    // These objects end with the function, before measureStart() starts the application on the
    // same folder.
    FakeKeyStore keyStore;
    TokenSeal seal(keyStore, storage + "/unused.key");
    SqliteBrelo db(storage, seal);
    db.initSettingAll();
    db.updateSettingCognitoID({.loginType = "google"});
}

void measureStart(const Sites &sites)
{
    const QTemporaryDir storage;
    storeLogin(storage.path());
    // Set before the first start, because child processes inherit the environment as it is then.
    qputenv("QT_LOGGING_RULES", "BreloBook.info=true");
    QList<double> bareMs, bareMiB, breloMs, breloMiB;
    double idleShare = 0;
    for (int round = 1; round <= rounds; ++round) {
        {
            // The inner scope ends the bare window before the application starts, so the two never
            // share the machine.
            const Started bare(QCoreApplication::applicationFilePath(), {"--bare"}, "first frame");
            bareMs << bare.readyMs;
            bareMiB << Report::residentMiB(bare.processId());
        }
        const Started brelo(BRELO_PROGRAM, {"--storage", storage.path(), "--site", "home=" + sites.home},
                            "startBrelo");
        breloMs << brelo.readyMs;
        breloMiB << Report::residentMiB(brelo.processId());
        // One idle period is enough, so only the last round waits for it. Using 50 ms of processor
        // time in the 10,000 ms gives 0.005, shown as 0.5 %.
        if (round == rounds) {
            const double before = brelo.processorMs();
            QTest::qWait(idleMs);
            idleShare = (brelo.processorMs() - before) / idleMs;
        }
    }

    // With medians of 2,500 ms and 1,000 ms this is (2,500 - 1,000) / 1,000 = 1.5, which just
    // meets the goal.
    const double start = (Report::median(breloMs) - splashMs) / Report::median(bareMs);
    Report::figure("first page, less the splash, beside a bare window",
                   QString::asprintf("%.2f x (%.0f ms with the splash, %.0f ms)", start,
                                     Report::median(breloMs), Report::median(bareMs)),
                   "at most 1.5 x", start <= 1.5);
    const double memory = Report::median(breloMiB) / Report::median(bareMiB);
    Report::figure("memory on an empty shelf beside a bare window",
                   QString::asprintf("%.2f x (%.0f MiB, %.0f MiB)", memory, Report::median(breloMiB),
                                     Report::median(bareMiB)),
                   "at most 1.5 x", memory <= 1.5);
    Report::figure("share of a core on an idle shelf", QString::asprintf("%.1f %%", idleShare * 100),
                   "below 1 %", idleShare < 0.01);
}

// Here the application runs inside the benchmark's own process, so residentMiB() is called without
// a process id.
void measureOpenings(const Sites &sites)
{
    const QTemporaryDir storage;
    RealApp brelo({.storage = storage.path(), .os = "mac", .sites = sites});
    brelo.window.click("login_laterBtn");
    brelo.download("night-sky");
    const auto memoryAfter = [&](int times) {
        for (int time = 0; time < times; ++time) {
            brelo.openBook("night-sky");
            brelo.leaveBook();
        }
        QTest::qWait(1000);
        return Report::residentMiB();
    };
    // The first opening also loads what is kept for later ones. Taking it as the baseline leaves
    // only what repeats.
    const double first = memoryAfter(1);
    const double added = memoryAfter(openings - 1) - first;
    Report::figure("memory added by opening a book 50 times", QString::asprintf("%.1f MiB", added),
                   "below 30 MiB", added < 30);
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application object, as Qt WebEngine has to be set up before it, and before
    // the --bare branch, which shows web views too.
    EngineWebViewFactory::prepareEngine();
    const QGuiApplication application(argc, argv);
    if (QCoreApplication::arguments().contains("--bare"))
        return runBareWindow();

    const QTemporaryDir state;
    StandInSites sites(state.path());
    if (!sites.listenOnFreePorts())
        Report::fail("The stand-in sites cannot listen");
    try {
        measureStart(sites.addresses());
        measureOpenings(sites.addresses());
    } catch (const std::runtime_error &error) {
        Report::fail(error.what());
    }
}
