/*
 * Drives QML items on a stage by pointer, touch, keyboard and accessibility, then checks their
 * properties and the clicks that arrive at the control behind them. The fixture exposes that
 * control before a test shows its QML, so snippets can refer to it as tab. Effects that may take a
 * while are polled with waitFor, the rest are read at once.
 */
#include "components/Control.h"
#include "look/Stage.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QSignalSpy>
#include <gtest/gtest-spi.h>

namespace {

struct HostTest : testing::Test {
    HostTest() { stage.expose(tab); }

    void showTab()
    {
        stage.show(R"(Column {
            SkinToggle { control: tab; skin: ImageToggleButtonSkinFtBadge { objectName: "skin" } }
            Item { objectName: "elsewhere"; width: 50; height: 50 }
        })");
    }
    QString state() const { return stage.value("skin", "currentState").toString(); }

    // The order matters: clicks is built from tab, and the stage, destroyed first, goes while the
    // tab that it exposes still exists.
    Control tab{nullptr, "tab", "Badges"};
    QSignalSpy clicks{&tab, &Control::clicked};
    Stage stage;
};

TEST_F(HostTest, ThePointerAndTheControlDriveTheSkin)
{
    showTab();
    // The suffix also picks the selection: empty runs the states of an unselected tab, such as
    // "up", the other those of a selected one, such as "upAndSelected".
    for (const QString suffix : {"", "AndSelected"}) {
        tab.setSelected(!suffix.isEmpty());
        tab.setEnabled(true);
        EXPECT_EQ(state(), "up" + suffix);
        stage.hover("tab");
        EXPECT_EQ(state(), "over" + suffix);
        stage.hold("tab");
        EXPECT_EQ(state(), "down" + suffix);
        stage.release("tab");
        EXPECT_EQ(state(), "over" + suffix);
        tab.setEnabled(false);
        EXPECT_EQ(state(), "disabled" + suffix);
        // Disabled, the tab must swallow this click.
        stage.click("tab");
        // Moves the pointer off the tab, or the next pass would begin at "over" instead of "up".
        stage.hover("elsewhere");
    }
    // One click for each pass, from the release after the hold.
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_FALSE(stage.item("focusRing")->isVisible());
}

TEST_F(HostTest, EveryTapCountsAndLeavesNoHoverBehind)
{
    showTab();
    stage.tap("tab");
    stage.tap("tab");
    EXPECT_EQ(clicks.size(), 2);
    // A finger that lifts leaves no pointer over the tab, so the state is "up", not "over".
    EXPECT_EQ(state(), "up");

    // A double click counts as two clicks, which takes the total from 2 to 4.
    stage.doubleClick("tab");
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(HostTest, TheKeyboardAndAScreenReaderReachAButton)
{
    showTab();
    // Tab brings the focus, then Space, Return and Enter click once each, and A does nothing: 3
    // clicks.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
        stage.press(key);
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_TRUE(stage.item("focusRing")->isVisible());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stage.item("tab"));
    EXPECT_EQ(accessible->text(QAccessible::Name), "Badges");
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), 4);

    // A hidden button must not react to Space, even though it had the focus before.
    tab.setVisible(false);
    stage.press(Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(HostTest, DraggingScrollsAListWithoutPressingItsButtons)
{
    QQuickItem *list = stage.show(R"(Flickable {
        id: list; width: 300; height: 400; contentHeight: 2000; boundsBehavior: Flickable.StopAtBounds
        SkinButton { y: 300; control: tab; skin: AlertButtonSkin_L {} }
        ScrollHint { objectName: "hint"; flickable: list }
    })");
    // The drag starts on the button, yet the list takes it over, so no click may follow.
    stage.drag("tab", {0, -100});
    EXPECT_GT(list->property("contentY").toInt(), 0);
    EXPECT_EQ(clicks.size(), 0);

    stage.drag("hint", {0, 300});
    // The end of the list: a content height of 2000 less the 400 in view. StopAtBounds keeps the
    // drag from going past it.
    EXPECT_EQ(list->property("contentY"), 1600);
    // The content now just fills the view, which leaves nothing to scroll and no use for the hint.
    list->setProperty("contentHeight", 400);
    EXPECT_FALSE(stage.item("hint")->isVisible());
}

TEST_F(HostTest, AHeaderTitleIsCentredUntilTheButtonsNeedTheRoom)
{
    QQuickItem *bar = stage.show(R"(HeaderBar {
        title: "Results"
        leading: [
            SkinButton { skin: ImageButtonSkinHdBack {} },
            SkinButton { objectName: "left"; skin: ImageButtonSkinHdForward {} }
        ]
        trailing: [
            SkinButton { objectName: "right"; control: tab; skin: TextButtonSkinDefault {} },
            SkinButton { skin: ImageButtonSkinHdClose {} }
        ]
    })");
    // The middle of a bar 375 wide, not of the gap between the buttons, whose widths differ from
    // side to side.
    EXPECT_NEAR(stage.box("headerTitle").center().x(), 187.5, 1);
    EXPECT_NEAR(stage.box("headerTitle").center().y(), 43, 1);
    EXPECT_EQ(stage.box("left").center().y(), 43);

    // Too long for the room, this title must be cut short and keep between the two named buttons.
    bar->setProperty("title", "An Introduction to Almost Everything");
    stage.screenshot("header");
    EXPECT_EQ(stage.value("headerTitle", "truncated"), true);
    EXPECT_GT(stage.box("headerTitle").left(), stage.box("left").right());
    EXPECT_LT(stage.box("headerTitle").right(), stage.box("right").left());
}

TEST_F(HostTest, APictureIsDecodedAtTheSizeAtWhichItIsShown)
{
    // Only one side is set and the other follows from the picture's 4:3 shape: width 400 gives
    // height 300, height 75 gives width 100.
    for (const auto &[side, length, shown] :
         {std::tuple{"width", 400, QSizeF(400, 300)}, {"height", 75, QSizeF(100, 75)}}) {
        QQuickItem *picture = stage.show("Picture { source: Theme.image('empty_shelf.svg') }");
        picture->setProperty(side, length);
        // The implicit size stands for the decoded size here, and it may settle only after the new
        // side has been set.
        EXPECT_TRUE(waitFor([&] {
            return QSizeF(picture->implicitWidth(), picture->implicitHeight()) == shown;
        })) << side;
        EXPECT_EQ(picture->size(), shown);
    }
}

TEST_F(HostTest, ABusyIndicatorTurnsOnlyWhileItIsOnScreen)
{
    stage.show("Item { objectName: 'holder'; Spinner { objectName: 'spinner' } }");
    QQuickItem *holder = stage.item("holder");
    QQuickWindow *window = holder->window();
    // Kept in a variable because the iterator found below points into this list.
    const QList<QObject *> found = stage.item("spinner")->findChildren<QObject *>();
    // The animation is looked up by its class name, among all descendants of the spinner.
    const auto turning = std::ranges::find_if(
        found, [](const QObject *child) { return child->inherits("QQuickNumberAnimation"); });
    ASSERT_NE(turning, found.end());

    // The steps build on each other and must keep their order: the window is hidden while
    // minimised, and the last step has to bring it back from both.
    const struct {
        const char *step;
        std::function<void()> act;
        bool turns;
    } steps[] = {
        {"shown", [] {}, true},
        {"its holder hidden", [&] { holder->setVisible(false); }, false},
        {"its holder shown", [&] { holder->setVisible(true); }, true},
        {"the window minimised", [&] { window->showMinimized(); }, false},
        {"the window hidden", [&] { window->hide(); }, false},
        {"the window shown", [&] { window->show(); }, true},
    };
    for (const auto &step : steps) {
        step.act();
        EXPECT_TRUE(waitFor([&] { return (*turning)->property("running").toBool() == step.turns; }))
            << step.step;
    }
}

TEST(StageTest, AQmlWarningFailsTheTest)
{
    // Expects exactly one non-fatal failure whose message contains "nowhere". The stage is made
    // inside the block, so whatever it reports up to its destruction is caught too.
    EXPECT_NONFATAL_FAILURE(
        {
            Stage stage;
            stage.show("Item { width: nowhere.width }");
        },
        "nowhere");
}

} // namespace
