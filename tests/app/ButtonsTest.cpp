#include "support/AppFixture.h"

#include <QAccessible>

namespace {

struct Button {
    QQuickItem *item;
    QAccessibleInterface *accessible;
    bool scrolled;           ///< within a list, which may scroll it out of sight
    const QQuickItem *popup; ///< the popup that holds it; popups may lie over each other
};

/// The shown buttons and check boxes, which the Tab key reaches.
void collectButtons(QQuickItem *item, Button outer, QList<Button> &found)
{
    if (!item->isVisible())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    if (item->activeFocusOnTab() && accessible &&
        (accessible->role() == QAccessible::Button || accessible->role() == QAccessible::CheckBox))
        found << Button{item, accessible, outer.scrolled, outer.popup};
    if (item->inherits("QQuickFlickable"))
        outer.scrolled = true;
    if (QString(item->metaObject()->className()).startsWith("PopupSlot"))
        outer.popup = item;
    for (QQuickItem *child : item->childItems())
        collectButtons(child, outer, found);
}

} // namespace

class Buttons : public AppFixture
{};

// A button in a list may be scrolled away; one in a header or footer must lie whole in the window, apart from
// its neighbours.
TEST_F(Buttons, EveryButtonOfEveryPageIsNamedAndLiesWholeInTheWindow)
{
    const Device devices[] = {phone, {"ios", {768, 1024}, 132}, {"windows", {1280, 800}, 96}};
    for (const Device &device : devices) {
        launch(device);
        openWindow();
        for (const bool loggedIn : {false, true}) {
            if (loggedIn)
                logIn();
            for (const char *page :
                 {"FtLoginScreen", "FtMyBookBtn", "FtLibraryBtn", "FtBadgeBtn", "FtSettingBtn", "FtRecordBtn",
                  "FtBadgeInfo", "FtEbookBtnDebug", "breloWeb", "FtLoginScreenOL", "FtLoginScreenOLSync"}) {
                select(page);
                window->frame();
                QList<Button> buttons;
                collectButtons(view->contentItem(), {}, buttons);
                const QRectF shown(QPointF(), view->size());
                for (qsizetype one = 0; one < buttons.size(); ++one) {
                    const QQuickItem *button = buttons[one].item;
                    const QRectF box = button->mapRectToScene(button->boundingRect());
                    const std::string where = QString("%1x%2 %3 %4")
                                                  .arg(device.size.width())
                                                  .arg(device.size.height())
                                                  .arg(page, button->objectName())
                                                  .toStdString();
                    EXPECT_FALSE(buttons[one].accessible->text(QAccessible::Name).isEmpty()) << where;
                    if (buttons[one].scrolled)
                        continue;
                    EXPECT_TRUE(shown.contains(box)) << where;
                    for (qsizetype other = one + 1; other < buttons.size(); ++other) {
                        const QQuickItem *neighbour = buttons[other].item;
                        if (buttons[other].popup != buttons[one].popup)
                            continue;
                        const QRectF overlap = box & neighbour->mapRectToScene(neighbour->boundingRect());
                        EXPECT_TRUE(overlap.width() < 1 || overlap.height() < 1)
                            << where << " and " << neighbour->objectName().toStdString();
                    }
                }
                if (testing::Test::HasFailure())
                    window->screenshot(QString("buttons-%1-%2").arg(device.size.width()).arg(page));
            }
        }
    }
}
