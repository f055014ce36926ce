/*
 * Opens popups over two buttons in a real window and checks, through simulated clicks and keys,
 * what stays reachable, where the focus goes and how a status popup is laid out. The fixture puts
 * one button beneath the popup layer and one above it; both write their names to `clicks`, while
 * the popup's own button writes to `presses`. Popups opened through `progress` and `ask()` stack
 * up in the stage's one popup manager, and the tests read the outcome back from the QML items.
 */
#include "components/ConfirmPopup.h"
#include "components/StatusPopup.h"
#include "look/Stage.h"
#include "support/TestEnvironment.h"

namespace {

struct Progress : StatusPopup {
    explicit Progress(PopupManager &manager) : StatusPopup(nullptr, "progress", manager, "Download", "") {}
    void alertWinCancelBtn_clickHandler(const QString &label) override { presses << label; }
    QStringList presses;
};

struct PopupLayerTest : testing::Test {
    PopupLayerTest()
    {
        for (Control *control : {&beneath, &above}) {
            // The QML below refers to the controls by object name, so they must be exposed before
            // `show` creates it.
            stage.expose(*control);
            control->onClick(control, [this, control] { clicks << control->objectName(); });
        }
        stage.show(R"(Item {
            anchors.fill: parent
            HeaderBar {
                title: "My Books"
                enabled: !popups.blocking
                trailing: SkinButton { control: beneath; skin: TextButtonSkinDefault {} }
            }
            PopupLayer { manager: popups }
            SkinButton { y: 600; control: above; activeFocusOnTab: false; skin: ButtonSkinGray {} }
        })");
    }

    void ask()
    {
        ConfirmPopup::ask(&beneath, stage.popups, "delete",
                          "Delete the selected books? 選択した本を削除しますか。",
                          [this] { clicks << "yes"; });
    }

    Control beneath{nullptr, "beneath", "Select"};
    Control above{nullptr, "above", "Web view"};
    // The order of these members matters: the controls come first and so outlive the QML that uses
    // them, and `progress` comes after the stage because it is built with the stage's popup
    // manager.
    Stage stage;
    Progress progress{stage.popups};
    QStringList clicks;
};

TEST_F(PopupLayerTest, AModalPopupBlocksWhatIsBeneathTheLayerButNotWhatIsAbove)
{
    progress.openBusy("Loading ...", "CANCEL");
    for (const char *name : {"beneath", "above", "alertTextButtonId"})
        stage.click(name);
    EXPECT_EQ(clicks, QStringList{"above"});
    EXPECT_EQ(progress.presses, QStringList{"CANCEL"});
    // The click that was blocked must not leave a hover or pressed look behind either.
    EXPECT_EQ(stage.value("beneath", "skinState"), "up");

    progress.close();
    stage.click("beneath");
    EXPECT_EQ(clicks.last(), "beneath");
}

TEST_F(PopupLayerTest, TheKeyboardStaysInTheTopPopupAndThenReturns)
{
    stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusName(), "beneath");
    progress.openBusy("Loading ...", "CANCEL");
    ask();
    EXPECT_EQ(stage.focusName(), "cancelBtn");
    // Tab wraps round within the question and reaches neither the status popup nor the page. The
    // odd number of steps ends on `yesBtn`, which Space then presses.
    for (const char *name : {"yesBtn", "cancelBtn", "yesBtn"}) {
        stage.press(Qt::Key_Tab);
        EXPECT_EQ(stage.focusName(), name);
    }
    stage.screenshot("popup-confirm");
    EXPECT_EQ(stage.value("alertWin", "skinState"), "inactiveWithControlBar");
    stage.press(Qt::Key_Space);
    EXPECT_EQ(clicks, QStringList{"yes"});

    // The answer closed the question, so Tab is now confined to the status popup.
    stage.press(Qt::Key_Tab);
    EXPECT_EQ(stage.focusName(), "alertTextButtonId");
    progress.close();
    EXPECT_TRUE(waitFor([&] { return stage.focusName() == "beneath"; }));
}

TEST_F(PopupLayerTest, AStatusPopupShowsItsPartsInTheMiddleOfASmallWindow)
{
    progress.openBusy("Downloading ... 42%", "CANCEL");
    stage.screenshot("popup-busy");
    EXPECT_EQ(stage.value("mybook_busy", "running"), true);
    EXPECT_FALSE(stage.item("mybook_checkmark")->isVisible());

    // 200 copies make 1800 visible letters, far more than fit, so the window has to limit its own
    // size.
    progress.showDone(QString("<b>Completed</b>").repeated(200));
    stage.screenshot("popup-done");
    EXPECT_EQ(stage.value("mybook_busy", "running"), false);
    EXPECT_TRUE(stage.item("mybook_checkmark")->isVisible());
    const QRectF window = stage.box("alertWin");
    EXPECT_TRUE(QRectF(0, 0, 375, 667).contains(window));
    // The point is half of 375 x 667; one pixel over both axes together is allowed for rounding.
    EXPECT_LE((window.center() - QPointF(187.5, 333.5)).manhattanLength(), 1);
    EXPECT_TRUE(window.contains(stage.box("alertText")));
    EXPECT_LT(stage.box("alertText").bottom(), stage.box("alertTextButtonId").top());
}

} // namespace
