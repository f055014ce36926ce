// How the time until the shelf is on the screen, covers included, grows with the number of books.

#include "Report.h"
#include "platform/Files.h"
#include "support/TestApp.h"
#include "support/TestBook.h"
#include "support/WindowDriver.h"

#include <QElapsedTimer>
#include <QGuiApplication>

namespace {

constexpr int rounds = 7;

/// Of every 25 books, five are a series and two are not downloaded.
void stock(TestApp &brelo, int books)
{
    const QByteArray cover = TestBook::picture();
    for (int number = 0; number < books; ++number) {
        const QString contentID = QString::number(number);
        // The factor 7 scatters the dates, so that books are not added in date order: number 143
        // gets 1001 % 1000 = 1. It shares no divisor with 1000, so up to 1,000 books all differ.
        Row columns{{"createDate", QString::asprintf("2015-01-26 09:28:17:%03d", number * 7 % 1000)}};
        if (number % 25 >= 20)
            columns.insert("SeriesId", QString("series %1").arg(number / 25));
        if (number % 25 < 2)
            columns.insert("downloadDate", {});
        addBook(contentID, columns);
        Files::write(*brelo.storage.bookCover("book-" + contentID), cover);
    }
}

double millisecondsToShow(int books)
{
    TestApp brelo;
    brelo.launch();
    brelo.showWindow();
    // Draws the window once before the timer starts, so that first-time set-up is not counted.
    brelo.view->grabWindow();
    stock(brelo, books);

    QElapsedTimer timer;
    timer.start();
    brelo.select("FtMyBookBtn");
    brelo.view->grabWindow();
    // The pictures arrive through the event loop, after the first grab. The last grab then draws
    // the shelf with its covers.
    while (awaitsPictures(brelo.view->contentItem()))
        QCoreApplication::processEvents();
    brelo.view->grabWindow();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;

    // Of 25 books, 20 have a row each and the five of a series share one, which makes 21: 42 rows
    // for 50 books, 840 for 1,000.
    if (brelo.screens().mybook().shelf.rowCount() != books / 25 * 21)
        Report::fail("The shelf does not list every book");
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    useHeadlessPlatform();
    const QGuiApplication application(argc, argv);

    double few = qInf(), many = qInf();
    // Other load on the machine only adds time, so the quickest round of each size counts.
    for (int i = 0; i < rounds; ++i) {
        few = std::min(few, millisecondsToShow(50));
        many = std::min(many, millisecondsToShow(1000));
    }
    const double ratio = many / few;
    Report::figure("A shelf of 1,000 books, time to the screen beside one of 50",
                   QString::asprintf("%.2f x (%.0f ms, %.0f ms)", ratio, many, few), "at most 3 x",
                   ratio <= 3);
}
