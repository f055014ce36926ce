#include "components/Tip.h"
#include "support/AppFixture.h"

#include <QFontMetricsF>

namespace {

std::string text(const QRectF &box)
{
    return QString("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
}

TEST(TipPlace, StandsBesideItsAnchorClearOfItsNeighboursAndInsideItsBounds)
{
    const QSizeF tip(90, 24), phone(375, 667), desktop(1280, 800);
    const struct {
        const char *where;
        QRectF anchor;
        QList<QRectF> neighbours;
        QRectF bounds;
        QSizeF window;
        const char *side;
    } cases[] = {
        {"footer, right corner",
         {331, 623, 44, 44},
         {{0, 623, 44, 44}, {62, 640, 220, 8}},
         {{}, phone},
         phone,
         "above"},
        {"footer, left corner", {0, 623, 44, 44}, {{62, 640, 220, 8}}, {{}, phone}, phone, "above"},
        {"header", {300, 20, 44, 44}, {{250, 20, 44, 44}}, {{}, phone}, phone, "below"},
        {"a drawer's close button under the header",
         {1230, 80, 44, 44},
         {{1228, 0, 48, 76}, {908, 134, 364, 42}},
         {{}, desktop},
         desktop,
         "left"},
        {"the top of a view between the header and the footer",
         {10, 70, 100, 30},
         {},
         {0, 66, 375, 552},
         phone,
         "below"},
    };
    for (const auto &[where, anchor, neighbours, bounds, window, side] : cases) {
        SCOPED_TRACE(where);
        const QRectF placed(Tip::place(anchor, tip, bounds, neighbours, window), tip);
        EXPECT_TRUE(bounds.adjusted(4, 4, -4, -4).contains(placed)) << text(placed);
        EXPECT_FALSE(placed.intersects(anchor)) << text(placed);
        for (const QRectF &neighbour : neighbours)
            EXPECT_FALSE(placed.intersects(neighbour)) << text(placed);
        const QString found = placed.bottom() <= anchor.top()   ? "above"
                              : placed.top() >= anchor.bottom() ? "below"
                              : placed.right() <= anchor.left() ? "left"
                                                                : "right";
        EXPECT_EQ(found, side) << text(placed);
        // Beside it: no further off than a few pixels.
        const double distance = std::max({anchor.top() - placed.bottom(), placed.top() - anchor.bottom(),
                                          anchor.left() - placed.right(), placed.left() - anchor.right()});
        EXPECT_LE(distance, 8) << text(placed);
    }

    // A long tip for the first button of a page's bar, on a phone: below, clear of the bar's title and
    // buttons.
    {
        const QRectF view(0, 20, 375, 647), shelf(6, 22, 44, 44);
        const QList<QRectF> bar = {{60, 20, 210, 48}, {279, 22, 44, 44}, {325, 22, 44, 44}};
        const QRectF placed(Tip::place(shelf, {280, 72}, view, bar, phone), QSizeF(280, 72));
        EXPECT_EQ(placed.top(), shelf.bottom() + 6) << text(placed);
        EXPECT_TRUE(view.adjusted(4, 4, -4, -4).contains(placed)) << text(placed);
    }

    // Where its view has no room beside it, it leaves the view rather than cover what it names.
    {
        const QRectF view(0, 66, 375, 40), banner(0, 70, 375, 30);
        const QRectF placed(Tip::place(banner, tip, view, {}, phone), tip);
        EXPECT_FALSE(placed.intersects(banner)) << text(placed);
        EXPECT_TRUE(QRectF({}, phone).adjusted(4, 4, -4, -4).contains(placed)) << text(placed);
    }

    // Where nothing fits, it stays inside the window.
    const QRectF all({}, phone);
    EXPECT_TRUE(all.contains(QRectF(Tip::place({0, 10, 375, 640}, tip, all, {}, phone), tip)));
}

class Tips : public AppFixture
{};

// The reader's footer is the page's own; its › stands at the bottom right of the view.
TEST_F(Tips, AReaderFooterTipStandsBesideItsButtonOnAPhone)
{
    launch(phone);
    openWindow();
    app->webViews().offlineSwvVisible();
    const QRectF viewPort = offline().viewPort();
    ASSERT_FALSE(viewPort.isEmpty());
    const QRectF next(viewPort.width() - 48, viewPort.height() - 46, 44, 44);
    const QRectF nextInWindow = next.translated(viewPort.topLeft());

    emit offline().tipChanged("Next page", next, {});
    clock.advance(Tip::delay - 1ms);
    EXPECT_FALSE(window->shows("tip"));
    clock.advance(1ms);
    ASSERT_TRUE(window->shows("tip"));
    window->screenshot("tip-footer-phone");
    const QRectF tip = window->box("tip");
    EXPECT_TRUE(QRectF(0, 0, 375, 667).contains(tip)) << text(tip);
    EXPECT_FALSE(tip.intersects(nextInWindow)) << text(tip);
    EXPECT_LE(nextInWindow.top() - tip.bottom(), 8) << text(tip);
    EXPECT_GE(nextInWindow.top() - tip.bottom(), 0) << text(tip);

    emit offline().tipChanged("", {}, {});
    EXPECT_FALSE(window->shows("tip"));
    emit offline().tipChanged("Next page", next, {});
    select("FtMyBookBtn");
    clock.advance(Tip::delay);
    EXPECT_FALSE(window->shows("tip"));
}

// The script that finds what a page's tip names belongs to the tip; each view only carries it.
TEST_F(Tips, EveryWebViewCarriesTheTipsPageScript)
{
    launch();
    EXPECT_THAT(Tip::pageScript(), HasText("(function (text, x, y, hoveredName) {"));
    EXPECT_EQ(online().tipScript, Tip::pageScript());
    EXPECT_EQ(offline().tipScript, Tip::pageScript());
}

// A page's title can be of any length: its tip wraps at a readable width, within the window and clear of what
// it names and of the bar around it, and cuts only what its lines cannot hold.
TEST_F(Tips, ALongTipWrapsAndStandsClearOfTheBarOnEveryDevice)
{
    const QString sentence =
        "A title that a book's page gives its button, much longer than any tip should be. ";
    const Device devices[] = {phone, {"ios", {768, 1024}, 132}, {"windows", {1280, 800}, 96}};
    for (const Device &device : devices) {
        SCOPED_TRACE(device.size.width());
        launch(device);
        openWindow();
        app->webViews().offlineSwvVisible();
        const QRectF viewPort = offline().viewPort();
        const double width = viewPort.width();
        // The reader's bar: My Books, the book's title, then the contents and the badge.
        const QRectF shelf(6, 2, 44, 44);
        const QList<QRectF> bar = {
            {54, 2, width - 160, 44}, {width - 98, 2, 44, 44}, {width - 50, 2, 44, 44}};
        for (const int sentences : {2, 12}) {
            emit offline().tipChanged(sentence.repeated(sentences).trimmed(), shelf, bar);
            clock.advance(Tip::delay);
            ASSERT_TRUE(window->shows("tip"));
            window->screenshot(QString("tip-long-%1-%2").arg(device.size.width()).arg(sentences));
            const QRectF tip = window->box("tip");
            EXPECT_TRUE(QRectF(QPointF(), view->size()).adjusted(4, 4, -4, -4).contains(tip)) << text(tip);
            EXPECT_FALSE(tip.intersects(shelf.translated(viewPort.topLeft()))) << text(tip);
            for (const QRectF &neighbour : bar)
                EXPECT_FALSE(tip.intersects(neighbour.translated(viewPort.topLeft()))) << text(tip);
            const QQuickItem *label = window->find("tip/tipText");
            ASSERT_TRUE(label);
            const QFontMetricsF metrics(label->property("font").value<QFont>());
            EXPECT_LE(label->width(), 45 * metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyz ") / 27);
            EXPECT_GE(label->property("lineCount").toInt(), 3);
            // Two sentences fit in its lines; twelve are cut at the end of the last.
            EXPECT_EQ(label->property("truncated").toBool(), sentences > 2);
        }
        // A title of a megabyte is laid out no further than its lines could go.
        emit offline().tipChanged(sentence.repeated(1 << 14), shelf, bar);
        EXPECT_EQ(app->tip().text().size(), Tip::longest);
    }
}

} // namespace
