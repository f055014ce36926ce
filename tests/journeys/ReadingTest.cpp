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
        brelo.turnPage();
        brelo.window.screenshot(QString("reader-") + GetParam());

        // The footer's tip stands just above its button, inside the window.
        const QVariantList box =
            brelo.reader
                .evaluate("#next", "(b => [b.x, b.y, b.width, b.height])(element.getBoundingClientRect())")
                .toList();
        ASSERT_EQ(box.size(), 4);
        const QQuickItem *view = brelo.window.find("offlineSwv");
        const QRectF next(view->mapToScene({box[0].toDouble(), box[1].toDouble()}),
                          QSizeF(box[2].toDouble(), box[3].toDouble()));
        brelo.window.moveTo(next.center());
        await("the tip of the next page",
              [&] { return brelo.window.shows("tip") && brelo.app.tip().text() == "Next page"; });
        const QRectF tip = brelo.window.box("tip");
        EXPECT_TRUE(QRectF(QPointF(), brelo.app.size()).contains(tip));
        EXPECT_FALSE(tip.intersects(next));
        EXPECT_LE(next.top() - tip.bottom(), 8);
        EXPECT_GE(next.top() - tip.bottom(), 0);
        brelo.window.screenshot(QString("reader-tip-") + GetParam());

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
