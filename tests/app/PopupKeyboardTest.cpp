#include "components/AlertTemp.h"
#include "components/Modal.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "support/AppFixture.h"

using testing::ElementsAre;

namespace {

// Every popup is reached, answered and left by the keyboard alone.
class PopupKeyboard : public AppFixture
{
protected:
    PopupKeyboard()
    {
        launch(phone);
        openWindow();
        logIn();
        addBook("c");
    }

    /// Where a Tab would have left the focus.
    void focusOn(const QString &path)
    {
        QQuickItem *item = window->find(path);
        ASSERT_TRUE(item) << path.toStdString();
        item->forceActiveFocus(Qt::TabFocusReason);
    }
    QString focused() const
    {
        const QQuickItem *item = view->activeFocusItem();
        return item ? item->objectName() : QString();
    }
    /// Whether the focused item shows its ring.
    bool ringShown() const
    {
        const QQuickItem *item = view->activeFocusItem();
        const auto *ring = item ? item->findChild<QQuickItem *>("focusRing") : nullptr;
        return ring && ring->isVisible();
    }
    void press(Qt::Key key)
    {
        window->press(key);
        clock.advance(0ms); // a popup closes once the press has been handled
    }
    bool focusReturnsTo(const QString &name)
    {
        return waitFor([&] { return focused() == name; });
    }
};

TEST_F(PopupKeyboard, AConfirmationStartsOnCancelAndEscCancels)
{
    select("FtMyBookBtn");
    focusOn("mybook_selectBtn");
    press(Qt::Key_Return);
    ASSERT_TRUE(screens().mybook().selectState());
    focusOn("mybook_deleteBtn");
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(answer);
        press(Qt::Key_Return);
        ASSERT_TRUE(window->shows("delete_alertMsg"));
        EXPECT_EQ(focused(), "cancelBtn");
        EXPECT_TRUE(ringShown());
        window->screenshot("keyboard-confirm");
        press(answer);
        EXPECT_FALSE(window->shows("delete_alertMsg"));
        EXPECT_TRUE(screens().mybook().selectState());
        EXPECT_TRUE(focusReturnsTo("mybook_deleteBtn"));
    }

    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "yesBtn");
    press(Qt::Key_Return);
    EXPECT_FALSE(window->shows("delete_alertMsg") || screens().mybook().selectState());
}

TEST_F(PopupKeyboard, LoggingOutByKeyboardWaitsThroughTheResetAndEndsOnOk)
{
    select("FtSettingBtn");
    focusOn("BtnLogout");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "cancelBtn");
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->shows("localDataDelete_alertMsg"));
    EXPECT_TRUE(focusReturnsTo("BtnLogout"));
    EXPECT_EQ(db().getSettingLoginType(), "google");

    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    clock.advance(500ms);
    const StatusPopup &progress = screens().setting().logoutDeleteMsg;
    ASSERT_TRUE(progress.isPopUp());
    EXPECT_EQ(focused(), "logoutDelete_alertTextButtonId");
    clock.advance(500ms);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
        press(key);
    EXPECT_TRUE(progress.isPopUp());
    EXPECT_EQ(progress.alertTextButtonId.text(), "WAIT");

    emit online().complete();
    EXPECT_EQ(focused(), "logoutDelete_alertTextButtonId");
    press(Qt::Key_Return);
    EXPECT_FALSE(progress.isPopUp());
    EXPECT_THAT(shown(), ElementsAre("brelo_login"));
}

TEST_F(PopupKeyboard, AStatusPopupPressesItsButtonButOnlyEscapesWhatDoesNotWait)
{
    select("FtMyBookBtn");
    StatusPopup *const popups[] = {&app->rootMsgCompoDlg(), &screens().mybook().mybook_DownlodDialog,
                                   &screens().mybook().syncMsgCompoDlg};
    for (StatusPopup *popup : popups) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            SCOPED_TRACE((popup->objectName() + ' ' + QString::number(key)).toStdString());
            select("FtMyBookBtn");
            focusOn("mybook_selectBtn");
            popup->openBusy("Working...", "WAIT");
            const QString button = popup->alertTextButtonId.objectName();
            EXPECT_EQ(focused(), button);
            press(key);
            EXPECT_TRUE(popup->isPopUp());

            popup->showDone("Done");
            EXPECT_EQ(focused(), button);
            window->screenshot("keyboard-status");
            press(key);
            EXPECT_FALSE(popup->isPopUp());
            EXPECT_TRUE(focusReturnsTo("mybook_selectBtn"));
        }
    }
}

// On the way to a sync, its button is hidden for a moment, and a web view shown meanwhile takes the focus
// and is gone when the popup closes.
TEST_F(PopupKeyboard, TheFocusGoesBackPastWhatHasGoneMeanwhile)
{
    select("FtMyBookBtn");
    focusOn("mybook_selectBtn");
    QQuickItem *button = window->find("mybook_selectBtn");
    button->setVisible(false);
    QQuickItem passing(view->contentItem());
    passing.forceActiveFocus();
    StatusPopup &sync = screens().mybook().syncMsgCompoDlg;
    sync.openBusy("Working...", "CANCEL");
    passing.setVisible(false);
    button->setVisible(true);
    sync.showDone("Done");
    press(Qt::Key_Return);
    EXPECT_FALSE(sync.isPopUp());
    EXPECT_TRUE(focusReturnsTo("mybook_selectBtn"));
}

// A sync shows its login page for a moment, and the popups go beneath it meanwhile.
TEST_F(PopupKeyboard, APopupThatWasHiddenBeneathAWebViewTakesTheKeyboardAgain)
{
    select("FtMyBookBtn");
    StatusPopup &sync = screens().mybook().syncMsgCompoDlg;
    sync.openBusy("Working...", "CANCEL");
    app->popups().setBuried(true);
    app->popups().setBuried(false);
    sync.showDone("Done");
    EXPECT_EQ(focused(), sync.alertTextButtonId.objectName());
    EXPECT_TRUE(ringShown());
    press(Qt::Key_Return);
    EXPECT_FALSE(sync.isPopUp());
}

TEST_F(PopupKeyboard, EscCancelsALoadAsItsButtonDoes)
{
    select("FtLibraryBtn");
    ASSERT_TRUE(app->rootMsgCompoDlg().isPopUp());
    EXPECT_EQ(focused(), "logoutDelete_alertTextButtonId");
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->rootMsgCompoDlg().isPopUp());
    EXPECT_FALSE(online().isShown());
}

TEST_F(PopupKeyboard, TheGenericPopupsAnswerByKeyboard)
{
    select("FtSettingBtn");
    focusOn("BtnLogout");
    QStringList heard;
    const auto listen = [&](const QString &name) { heard << name; };
    brelo_favorite &favorite = screens().favorite();
    const struct {
        bool question;
        QString first;
        Qt::Key key;
        QStringList events;
    } steps[] = {
        {false, "btn_ok", Qt::Key_Escape, {}},
        {false, "btn_ok", Qt::Key_Return, {}},
        {true, "btn_no", Qt::Key_Escape, {"drop"}},
        {true, "btn_no", Qt::Key_Space, {"drop"}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(&step - steps);
        favorite.AlertShow("Favourites", "Keep this book?",
                           {step.question, {listen, "keep", "drop"}, "Keep", "Drop"});
        EXPECT_EQ(focused(), step.first);
        press(step.key);
        EXPECT_FALSE(favorite.alert.isPopUp());
        EXPECT_EQ(std::exchange(heard, {}), step.events);
        EXPECT_TRUE(focusReturnsTo("BtnLogout"));
    }

    // The busy popup has nothing to press, and stays until it is closed.
    Modal::show(&screens(), app->popups(), true);
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    EXPECT_TRUE(Modal::isPopUp());
    Modal::closeMe();
    EXPECT_TRUE(focusReturnsTo("BtnLogout"));

    AlertTemp &progress = AlertTemp::show(&screens(), app->popups());
    EXPECT_EQ(focused(), "btn_ok");
    press(Qt::Key_Escape);
    EXPECT_FALSE(progress.isPopUp());
    EXPECT_TRUE(focusReturnsTo("BtnLogout"));
}

} // namespace
