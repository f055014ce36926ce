#include "journeys/Journey.h"
#include "support/Contrast.h"
#include "support/LogCapture.h"

class Reading : public Journey, public testing::WithParamInterface<const char *>
{};

TEST_P(Reading, ABookComesFromTheLibraryAndOpensOfflineAfterARestart)
{
    {
        RealApp brelo(device(GetParam()));
        brelo.window.click("login_laterBtn");
        brelo.download("night-sky");
        brelo.openBook("night-sky");

        // A tip stands just beside what it names, inside the window: the footer's button, and an element of
        // the book's own page, which the reader keeps in a frame within a closed shadow root.
        const QQuickItem *view = brelo.window.find("offlineSwv");
        const auto tipBeside = [&](const QString &selector, const QString &box, const QString &text) {
            SCOPED_TRACE(selector.toStdString());
            const QVariantList place = brelo.reader.evaluate(selector, box).toList();
            ASSERT_EQ(place.size(), 4);
            const QRectF named(view->mapToScene({place[0].toDouble(), place[1].toDouble()}),
                               QSizeF(place[2].toDouble(), place[3].toDouble()));
            brelo.window.moveTo(named.center());
            // The engine sets a right-to-left text in marks of direction.
            await("the tip",
                  [&] { return brelo.window.shows("tip") && brelo.app.tip().text().contains(text); });
            const QRectF tip = brelo.window.box("tip");
            EXPECT_TRUE(QRectF(QPointF(), brelo.app.size()).contains(tip));
            EXPECT_FALSE(tip.intersects(named));
            EXPECT_LE(std::max(named.top() - tip.bottom(), tip.top() - named.bottom()), 8);
            brelo.window.screenshot(QString("reader-tip-") + GetParam());
        };
        tipBeside("h1",
                  "element.title = 'Step %1: where to begin', (b => { const f = "
                  "element.ownerDocument.defaultView.frameElement.getBoundingClientRect(); "
                  "return [b.x + f.x, b.y + f.y, b.width, b.height]; })(element.getBoundingClientRect())",
                  "Step %1: where to begin");
        // Titles that read right to left, on a button of the bar and in the book's page.
        tipBeside("#contents",
                  "element.title = 'فهرس الكتاب', "
                  "(b => [b.x, b.y, b.width, b.height])(element.getBoundingClientRect())",
                  "فهرس الكتاب");
        tipBeside("h1",
                  "element.title = 'الفصل الأول', (b => { const f = "
                  "element.ownerDocument.defaultView.frameElement.getBoundingClientRect(); "
                  "return [b.x + f.x, b.y + f.y, b.width, b.height]; })(element.getBoundingClientRect())",
                  "الفصل الأول");
        brelo.turnPage();
        brelo.window.screenshot(QString("reader-") + GetParam());
        tipBeside("#next", "(b => [b.x, b.y, b.width, b.height])(element.getBoundingClientRect())",
                  "Next page");

        // Its bar is one of the headers: as tall, its title in the middle and legible.
        const LayoutMetrics &metrics = brelo.app.metrics();
        EXPECT_EQ(brelo.reader.evaluate("header", "element.offsetHeight"),
                  metrics.setHdHeight - metrics.offlineSpace);
        EXPECT_NEAR(brelo.reader.placeOf("#title").value_or(QPointF()).x(), brelo.app.size().width() / 2.0,
                    1);
        EXPECT_GE(contrast(brelo.reader.colourOf("header", "backgroundColor"),
                           brelo.reader.colourOf("#title", "color")),
                  4.5);

        // The contents dim the pages, but not the bar, which stays one with the system's bar above it.
        const QPointF bar = brelo.reader.placeOf("header").value_or(QPointF());
        const QPoint inBar(3, int(bar.y())), onPage(3, int(brelo.reader.placeOf("#stage")->y()));
        const QImage before = brelo.window.frame();
        brelo.reader.click("#contents");
        QImage open;
        await("the dimming", [&] {
            open = brelo.window.frame();
            return open.pixelColor(onPage).lightness() < before.pixelColor(onPage).lightness();
        });
        EXPECT_EQ(open.pixelColor(inBar), before.pixelColor(inBar));
        brelo.window.screenshot(QString("reader-contents-") + GetParam());
        brelo.reader.click("#close-contents");
        brelo.leaveBook();
    }
    sites.reset();
    RealApp brelo(device(GetParam()));
    brelo.window.click("login_laterBtn");
    brelo.openBook("night-sky");
    EXPECT_EQ(brelo.reader.textOf("#title"), "The Night Sky");
}

INSTANTIATE_TEST_SUITE_P(On, Reading, testing::Values("android", "ios", "mac", "windows"),
                         [](const auto &os) { return os.param; });

TEST_F(Journey, AClipSeeksAndPlaysAndStopsWhenTheLearnerLeaves)
{
    const LogCapture log;
    RealApp brelo(device("windows")); // which hides its reader and does not dispose of it
    brelo.window.click("login_laterBtn");
    brelo.download("rhythm");
    brelo.openBook("rhythm");
    const auto clip = [&](const QString &script) { return brelo.reader.evaluate("#clip", script); };
    await("the clip's length", [&] { return clip("element.duration") == 12; });

    // Silent and endless, so that only the reader can stop it. A hidden page can still write to the log.
    clip("element.muted = element.loop = true");
    clip("element.onpause = () => fetch('/traceMessage?clip-paused')");
    clip("element.currentTime = 8");
    await("the seek", [&] { return clip("!element.seeking && element.currentTime") == 8; });

    brelo.reader.click("h1"); // gives the chapter the keyboard
    await("the focus in the chapter", [&] { return clip("element.ownerDocument.hasFocus()").toBool(); });
    clip("element.focus()");
    brelo.window.press(Qt::Key_Space);
    await("the clip to play", [&] { return clip("element.currentTime").toDouble() > 8; });
    EXPECT_FALSE(log.text().contains("clip-paused"));

    brelo.leaveBook();
    EXPECT_TRUE(waitFor([&] { return log.text().contains("clip-paused"); }));
}

TEST_F(Journey, ABookThatCannotBeOpenedSaysSoAndLeadsBack)
{
    RealApp brelo(device("ios"));
    brelo.window.click("login_laterBtn");
    brelo.download("rhythm");
    const QDir books(brelo.app.storage().contentRoot());
    const QString bookID = books.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    ASSERT_TRUE(QFile::remove(books.filePath(bookID + "/OEBPS/content.opf")));

    brelo.window.click("rhythm/thumb_Btn");
    brelo.reader.awaitElement("body[data-state=failed]");
    EXPECT_THAT(brelo.reader.textOf("#message"), HasText("This book cannot be opened."));
    EXPECT_TRUE(brelo.reader.placeOf("#message"));
    brelo.reader.click("#give-up");
    brelo.awaitShown("brelo_mybook");
}
