/*
 * Joins a real download queue, a local web server and a clock that moves only when a test advances
 * it. A request goes through the queue, whose signals are written down in events and progress.
 * outcome() waits for the transfer, advances the clock so that the unpacking runs, and gives the
 * last event. The other helpers read back the database row and the files it leads to.
 */
#pragma once

#include "platform/Files.h"
#include "store/DownloadQueue.h"
#include "store/DownloadUnzip.h"
#include "support/LogCapture.h"
#include "support/StoreFixture.h"
#include "support/TestBook.h"
#include "support/TestWebServer.h"

#include <QDir>
#include <QThreadPool>

// The first is for an address refused outright, the second for a fetch that fails, the third for
// an archive that cannot be unpacked.
inline const QString notEpubError = "Error: File Not ePub format.";
inline const QString transferError = "Error: Not Found Download ePub File.";
inline const QString formatError = "Error: Unexpected ePub File Format.";

/// A download queue over real storage, with a web server to fetch from.
class DownloadFixture : public StoreFixture
{
protected:
    DownloadFixture()
    {
        Files::write(storage.defaultCover(), defaultCover);
        QObject::connect(&queue, &DownloadQueue::started, [this] { events << "started"; });
        QObject::connect(&queue, &DownloadQueue::progressed,
                         [this](const QString &text) { progress << text; });
        QObject::connect(&queue, &DownloadQueue::unzipping, [this] { events << "unzipping"; });
        QObject::connect(&queue, &DownloadQueue::completed, [this] { events << "completed"; });
        QObject::connect(&queue, &DownloadQueue::failed, [this](const QString &text) { events << text; });
    }
    // Work in the global thread pool must end before the members and the storage of the base class
    // go.
    ~DownloadFixture() override { QThreadPool::globalInstance()->waitForDone(); }

    void request(const QString &contentID, const QString &address, Row record = {})
    {
        // These two replace any values of the same name in the record.
        record.insert({{"contentID", contentID}, {"downloadPath", address}});
        queue.request(record);
    }

    /// Lets the running download end, and gives "completed" or its error text.
    QString outcome()
    {
        // The download must have started already, because an older last event would end the wait
        // at once. After a good transfer the last event is "unzipping", and advancing the clock
        // turns it into "completed" or an error.
        EXPECT_TRUE(waitFor([this] { return events.last() != "started"; }));
        clock.advance(DownloadUnzip::unpackDelay);
        return events.last();
    }

    QString download(const QString &contentID, const TestBook &book, const QString &name = "course.epub",
                     const Row &record = {})
    {
        request(contentID, server.serve('/' + name, book.bytes()), record);
        return outcome();
    }

    Row row(const QString &contentID) { return db.getHistoryByContentID(contentID).value(0); }
    QString bookID(const QString &contentID) { return row(contentID).value("bookID").toString(); }
    QByteArray read(const QString &path) const
    {
        // The placeholder lets a comparison fail readably when the file is missing.
        return Files::read(storage.root() + '/' + path).value_or("(none)");
    }
    QByteArray cover(const QString &contentID)
    {
        return read(row(contentID).value("bookIconPath").toString());
    }
    /// What a reader would find by the book's row.
    QByteArray chapter(const QString &contentID)
    {
        return read("data/epub_content/" + bookID(contentID) + "/OEBPS/Text/chapter.xhtml");
    }
    static QStringList names(const QString &path)
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList content() const { return names(storage.contentRoot()); }

    const QByteArray defaultCover = TestBook::picture(Qt::white);
    LogCapture log;
    TestWebServer server;
    HttpClient http{clock};
    // The queue is built from http, so it has to be declared after it.
    DownloadQueue queue{storage, http, clock};
    QStringList events;
    // Kept apart from events, so that a percentage is never the last event that outcome() looks
    // at.
    QStringList progress;
};
