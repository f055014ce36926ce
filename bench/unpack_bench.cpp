// Puts a book of 2,000 chapters and a 150 MiB video on the shelf, beside `unzip` on the same archive. Our
// time runs from the whole archive to the recorded book, and so includes the cover and the database.

#include "Report.h"
#include "Shelf.h"
#include "store/DownloadUnzip.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"
#include "support/TestWebServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>

#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int chapters = 2000;
constexpr int wordsPerChapter = 2000;
constexpr qsizetype videoSize = 150 << 20;
constexpr int rounds = 5;

// Mixes the two extremes for an unpacker: many small texts that compress well, and one large file
// of random bytes that hardly compresses at all.
QByteArray largeBook()
{
    const QList<QByteArray> words =
        QByteArray("a learner reads the course and then takes its test for one badge").split(' ');
    // The fixed seed gives the same book in every run, so results can be compared.
    QRandomGenerator random(1);
    TestBook book;
    for (int number = 0; number < chapters; ++number) {
        const QString href = QString("Text/%1.xhtml").arg(number);
        book.extraManifest += QString("<item id='c%1' href='%2'/>").arg(number).arg(href);
        QByteArray &text = book.extraEntries["OEBPS/" + href];
        for (int word = 0; word < wordsPerChapter; ++word)
            text += words[random.bounded(words.size())] + ' ';
    }
    QByteArray &video = book.extraEntries["OEBPS/Video/lesson.mp4"];
    video.resize(videoSize);
    // Fills whole 32-bit words. The size is a multiple of four, so no bytes are left over at the
    // end.
    random.fillRange(reinterpret_cast<quint32 *>(video.data()), videoSize / 4);
    return book.bytes();
}

/// Starts from a quiet disk, so that neither side pays for the other's writes.
double milliseconds(const std::function<void()> &work)
{
    // Flushes earlier writes before the timer starts.
    sync();
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The times are in milliseconds, the rise in MiB.
struct Round {
    double ours, unzip, memoryRise;
};

// Uses a new Shelf each time, so every round unpacks into empty storage.
Round measure(const QString &address)
{
    Shelf shelf;
    // The names are bound by position and have to follow the order of the members of Shelf.
    auto &[folder, storage, keyStore, seal, db, clock, http, queue] = shelf;

    bool arrived = false;
    // At this signal the archive is complete but not yet unpacked: the unpacking waits for the
    // manual clock, which moves only when it is told to. This keeps the transfer out of the
    // measured time.
    QObject::connect(&queue, &DownloadQueue::unzipping, [&] { arrived = true; });
    queue.request(Row{{"contentID", "large"}, {"downloadPath", address}});
    if (!waitFor([&] { return arrived; }))
        Report::fail("The archive did not arrive");

    Round round{};
    malloc_trim(0); // or the unpack could live unseen on what the transfer has freed
    Report::resetPeak();
    const double before = Report::residentMiB();
    // The delay passes at once and the unpacking runs inside this call, so its whole time is
    // measured and the book is recorded on return.
    round.ours = milliseconds([&] { clock.advance(DownloadUnzip::unpackDelay); });
    round.memoryRise = Report::peakMiB() - before;
    if (!db.getExistDownloadContentID("large"))
        Report::fail("The book was not recorded");

    // Unpacks the same archive into a folder of its own beside ours, so both sides write to the
    // same disk.
    round.unzip = milliseconds([&] {
        if (QProcess::execute("unzip",
                              {"-q", *storage.archive("large.epub"), "-d", folder.filePath("unzip")}) != 0)
            Report::fail("unzip failed");
    });
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    useHeadlessPlatform();
    const QGuiApplication application(argc, argv);
    TestWebServer server;
    const QString address = server.serve("/large.epub", largeBook());

    // Starts from values that any real round replaces: infinity for the quickest times, 0 for the
    // largest rise.
    Round result{qInf(), qInf(), 0};
    for (int i = 0; i < rounds; ++i) {
        const Round round = measure(address);
        // Times keep their best round and memory its worst. The two times may therefore come from
        // different rounds.
        result = {std::min(result.ours, round.ours), std::min(result.unzip, round.unzip),
                  std::max(result.memoryRise, round.memoryRise)};
    }
    const double ratio = result.ours / result.unzip;
    Report::figure("Unpacking a large book, time beside unzip",
                   QString::asprintf("%.2f x (%.0f ms, %.0f ms)", ratio, result.ours, result.unzip),
                   "at most 1.2 x", ratio <= 1.2);
    Report::figure("Unpacking a large book, rise of peak memory",
                   QString::asprintf("%.1f MiB", result.memoryRise), "under 32 MiB", result.memoryRise < 32);
}
