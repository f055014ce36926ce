#include "components/Tip.h"
#include "support/AppFixture.h"

namespace {

std::string text(const QRectF &box)
{
    return QString("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
}

TEST(TipPlace, StandsBesideItsAnchorAndInsideTheArea)
{
    const QSizeF tip(90, 24), area(375, 667);
    const struct {
        const char *where;
        QRectF anchor;
    } cases[] = {
        {"footer, right corner", {331, 623, 44, 44}},
        {"footer, left corner", {0, 623, 44, 44}},
        {"header", {300, 20, 44, 44}},
        {"middle", {160, 300, 44, 44}},
        {"a tall anchor, no room above", {0, 10, 375, 600}},
    };
    for (const auto &[where, anchor] : cases) {
        SCOPED_TRACE(where);
        const QRectF placed(Tip::place(anchor, tip, area), tip);
        EXPECT_TRUE(QRectF(QPointF(), area).adjusted(4, 4, -4, -4).contains(placed)) << text(placed);
        EXPECT_FALSE(placed.intersects(anchor)) << text(placed);
        // Beside it: no further than a few pixels above or below its row.
        const double distance = std::max(anchor.top() - placed.bottom(), placed.top() - anchor.bottom());
        EXPECT_LE(distance, 8) << text(placed);
        EXPECT_LT(std::abs(placed.center().x() - anchor.center().x()), tip.width()) << text(placed);
    }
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

    emit offline().tipChanged("Next page", next);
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

    emit offline().tipChanged("", {});
    EXPECT_FALSE(window->shows("tip"));
    emit offline().tipChanged("Next page", next);
    select("FtMyBookBtn");
    clock.advance(Tip::delay);
    EXPECT_FALSE(window->shows("tip"));
}

} // namespace
