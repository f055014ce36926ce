#include "app/ShelfFixture.h"

#include <QAccessible>

namespace {

struct Button {
    QQuickItem *item;
    QAccessibleInterface *accessible;
    bool scrolled;           ///< within a list, which may scroll it out of sight
    const QQuickItem *popup; ///< the popup that holds it; popups may lie over each other
};

/// The shown buttons and check boxes, which the Tab key reaches; or all of them.
void collectButtons(QQuickItem *item, Button outer, QList<Button> &found, bool tabbable = true)
{
    if (!item->isVisible())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    if ((item->activeFocusOnTab() || !tabbable) && accessible &&
        (accessible->role() == QAccessible::Button || accessible->role() == QAccessible::CheckBox))
        found << Button{item, accessible, outer.scrolled, outer.popup};
    if (item->inherits("QQuickFlickable"))
        outer.scrolled = true;
    if (QString(item->metaObject()->className()).startsWith("PopupSlot"))
        outer.popup = item;
    for (QQuickItem *child : item->childItems())
        collectButtons(child, outer, found, tabbable);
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

namespace {

/// Whether the item or anything shown within it is of a kind, such as "QQuickText", and has a value in
/// `property`.
bool shows(const QQuickItem *item, const char *kind, const char *property)
{
    if (!item->isVisible())
        return false;
    if (item->inherits(kind) && !item->property(property).toString().isEmpty())
        return true;
    return std::ranges::any_of(item->childItems(),
                               [&](const QQuickItem *child) { return shows(child, kind, property); });
}

} // namespace

class IconButtons : public ShelfFixture
{};

// What only a picture shows, a tip names: beside it, inside the window, clear of the buttons and titles
// around it.
TEST_F(IconButtons, EveryButtonThatShowsOnlyAPictureNamesItselfInATip)
{
    const Device devices[] = {phone, {"ios", {768, 1024}, 132}, {"windows", {1280, 800}, 96}};
    QSet<QString> named;
    for (const Device &device : devices) {
        launch(device);
        openWindow();
        logIn();
        shelve("a", 1, day(9));
        shelve("b", 2, day(9));
        shelve("c", 3);
        shelve("d", 4);
        for (const char *page :
             {"FtMyBookBtn", "series", "ticking", "FtLibraryBtn", "FtBadgeBtn", "FtSettingBtn", "FtRecordBtn",
              "FtBadgeInfo", "FtEbookBtnDebug", "breloWeb", "FtLoginScreenOL"}) {
            const bool onShelf = page == QString("series") || page == QString("ticking");
            select(onShelf ? "FtMyBookBtn" : page);
            if (page == QString("series"))
                tap("b");
            if (page == QString("ticking")) {
                mybook().myBook_series_backtoMybookBtn.press();
                mybook().mybook_selectBtn.press();
            }
            if (page == QString("breloWeb"))
                screens().setting().termsofuse.press();
            emit online().complete(); // the headers over a page show their buttons once it has loaded
            app->rootMsgCompoDlg().close();
            screens().badgeInfo().badgeInfo_sendBtn.setVisible(true); // as for a badge that has been baked
            window->frame();
            QList<Button> buttons;
            collectButtons(view->contentItem(), {}, buttons, false);
            for (const Button &button : buttons) {
                const QRectF box = button.item->mapRectToScene(button.item->boundingRect());
                if (shows(button.item, "QQuickText", "text") ||
                    !shows(button.item, "QQuickImage", "source") ||
                    !QRectF(QPointF(), view->size()).contains(box))
                    continue;
                const QString name = button.accessible->text(QAccessible::Name);
                SCOPED_TRACE(QString("%1x%2 %3 %4")
                                 .arg(device.size.width())
                                 .arg(device.size.height())
                                 .arg(page, button.item->objectName())
                                 .toStdString());
                named << button.item->objectName();
                window->moveTo(box.center());
                clock.advance(Tip::delay);
                ASSERT_TRUE(window->shows("tip"));
                EXPECT_EQ(app->tip().text(), name);
                const QRectF tip = window->box("tip");
                EXPECT_TRUE(QRectF(QPointF(), view->size()).adjusted(4, 4, -4, -4).contains(tip));
                EXPECT_FALSE(tip.intersects(box));
                // A tile lies under its own check box, so its tip may stand on it.
                for (const Button &other : buttons) {
                    const QRectF otherBox = other.item->mapRectToScene(other.item->boundingRect());
                    if (other.item == button.item || other.popup != button.popup ||
                        otherBox.contains(box.center()))
                        continue;
                    // Where no side is clear, as under the bar of a phone's series, it may hide the edge of
                    // a tile.
                    const QRectF hidden = tip & otherBox;
                    EXPECT_LE(hidden.width() * hidden.height(), otherBox.width() * otherBox.height() / 10)
                        << other.item->objectName().toStdString();
                }
                // A popup stands over the bar of the screen.
                for (const QQuickItem *title :
                     button.popup ? QList<QQuickItem *>() : window->findAll("headerTitle"))
                    EXPECT_FALSE(tip.intersects(title->mapRectToScene(title->boundingRect())))
                        << title->property("text").toString().toStdString();
                if (testing::Test::HasFailure())
                    window->screenshot(
                        QString("tip-%1-%2").arg(device.size.width()).arg(button.item->objectName()));
                window->moveTo({1, 1});
                EXPECT_FALSE(window->shows("tip"));
            }
        }
    }
    EXPECT_THAT(named, testing::IsSupersetOf({"badgeInfo_sendBtn", "myBook_series_backtoMybookBtn",
                                              "breloweb_backBtn", "library_homeBtn", "badgeInfo_closeBtn",
                                              "record_closeBtn", "HdClose_closeBtn", "breloweb_closeBtn",
                                              "thumb_chkBox"}));
}

// The tab of the page shown keeps its look while the pointer that chose it still rests on it.
TEST_F(Buttons, AFooterTabThatWasClickedLooksSelectedUnderThePointer)
{
    launch(phone);
    openWindow();
    logIn();
    select("FtMyBookBtn");
    for (const QString tab : {"Library", "Setting"}) {
        SCOPED_TRACE(tab.toStdString());
        window->click("Ft" + tab + "Btn");
        emit online().complete();
        window->moveTo(window->box("Ft" + tab + "Btn").center());
        EXPECT_EQ(window->find("Ft" + tab + "Btn")->property("skinState"), "overAndSelected");
        EXPECT_TRUE(window->shows("icon_Ft_" + tab + "_selected"));
        EXPECT_FALSE(window->shows("icon_Ft_" + tab + "_up"));
    }
}
