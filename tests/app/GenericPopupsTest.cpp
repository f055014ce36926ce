/*
 * Drives the three popups that screens share: the alert with its answers, the busy popup and the
 * progress windows. Alert and busy popup are checked as a sequence in one running application,
 * because what an earlier call set can still count in a later one. The order of the steps is
 * therefore part of each test.
 */
#include "components/AlertTemp.h"
#include "components/Modal.h"
#include "support/AppFixture.h"

namespace {

struct GenericPopups : AppFixture {
    GenericPopups()
    {
        launch(phone);
        openWindow();
        select("FtSettingBtn");
    }

    /// The labels of the buttons that the alert shows.
    QString buttons() const
    {
        QStringList labels;
        for (const QString name : {"btn_yes", "btn_no", "btn_ok"}) {
            // A button that the alert does not show is not found and adds nothing, so the result
            // reads "OK" or "Keep Drop".
            if (const QQuickItem *button = window->find("AlertMsg/" + name))
                labels << button->property("label").toString();
        }
        return labels.join(' ');
    }
};

TEST_F(GenericPopups, AnAlertReportsEachAnswerUnderTheNameThatItWasLastGiven)
{
    QStringList heard;
    const auto listen = [&](const QString &name) { heard << name; };
    // The third step sets both labels and the listener, and the later steps show what remains. A
    // yes label on its own changes nothing, so "Keep Drop" stays and btn_no still reports "drop".
    // In the last step the first name is absent, so btn_yes reports nothing, not even the earlier
    // "keep".
    const struct {
        brelo_favorite::AlertOptions options;
        QString buttons, pressed;
        QStringList events;
    } steps[] = {
        {{}, "OK", "btn_ok", {}},
        {{.question = true}, "はい いいえ", "btn_yes", {}},
        {{true, {listen, "keep", "drop"}, "Keep", "Drop"}, "Keep Drop", "btn_yes", {"keep"}},
        {{.question = true, .yesLabel = "Ignored"}, "Keep Drop", "btn_no", {"drop"}},
        {{}, "OK", "btn_ok", {}},
        {{true, {listen, std::nullopt, "drop"}}, "Keep Drop", "btn_yes", {}},
    };
    for (const auto &step : steps) {
        // The loop variable is a reference into the array, so the difference of the pointers is
        // the number of the step.
        SCOPED_TRACE(&step - steps);
        screens().favorite().AlertShow("Favourites", "Keep this book?", step.options);
        EXPECT_EQ(buttons(), step.buttons);
        EXPECT_FALSE(window->shows("closeButton"));
        window->screenshot("alert-message");
        window->click(step.pressed);
        // Taking the list out also empties it, so each step sees only its own answers.
        EXPECT_EQ(std::exchange(heard, {}), step.events);
        EXPECT_FALSE(window->shows("AlertMsg"));
    }
}

TEST_F(GenericPopups, ThereIsOneBusyPopupAtATime)
{
    // Without an open popup both calls do nothing, and the text is not kept for later: the popup
    // below starts empty.
    Modal::setTxt("too early");
    Modal::closeMe();
    EXPECT_FALSE(Modal::isPopUp());

    Modal::show(&screens(), app->popups(), true);
    EXPECT_EQ(window->textOf("Modal/labelText"), "");
    Modal::setTxt("42%");
    // A second call while the popup is open adds no other one and leaves its text alone, although
    // it does not ask for a text.
    Modal::show(&screens(), app->popups());
    EXPECT_EQ(window->findAll("Modal").size(), 1);
    EXPECT_EQ(window->textOf("Modal/labelText"), "42%");
    EXPECT_TRUE(app->popups().blocking());
    window->screenshot("busy-popup");

    // The spinner appears when either flag is set and stays away when neither is. No text is asked
    // for here, so no label may show in any of the three.
    for (const auto &[transition, forced] : {std::pair{true, false}, {false, true}, {false, false}}) {
        Modal::closeMe();
        EXPECT_FALSE(window->shows("Modal"));
        SharedData::setTransition(transition);
        SharedData::setModalForcedOn(forced);
        Modal::show(&screens(), app->popups());
        EXPECT_EQ(window->shows("Modal/Busy"), transition || forced);
        EXPECT_FALSE(window->shows("Modal/labelText"));
    }
}

// Its spinner and text stand on a card, not on the dimmed screen.
TEST_F(GenericPopups, TheBusyPopupHasACard)
{
    for (const Device &device : {phone, Device{"ios", {768, 1024}, 132}, Device{"windows", {1280, 800}}}) {
        launch(device);
        openWindow();
        select("FtSettingBtn");
        Modal::show(&screens(), app->popups(), true);
        // The text has to follow show, since one that is set before the popup exists is dropped.
        Modal::setTxt("42%");
        const QRectF card = window->box("Modal/background");
        EXPECT_TRUE(card.contains(window->box("Modal/Busy")) &&
                    card.contains(window->box("Modal/labelText")));
        // The boxes would fit even if the card were not painted. A pixel just inside its left
        // edge, at half height, proves that it is there and white.
        EXPECT_EQ(window->frame().pixelColor(QPointF(card.left() + 4, card.center().y()).toPoint()),
                  QColor(Qt::white));
        window->screenshot(QString("busy-popup-%1").arg(device.size.width()));
        Modal::closeMe();
    }
}

TEST_F(GenericPopups, ProgressWindowsShareTheirTextAndCloseOneByOne)
{
    AlertTemp::setTxt("Download: 10%");
    // Four windows have their OK disabled and the fifth does not. Unlike the busy popup, they
    // stack and do not block the application.
    for (int count = 0; count < 4; ++count)
        AlertTemp::show(&screens(), app->popups()).disable_ok();
    AlertTemp::show(&screens(), app->popups());
    EXPECT_FALSE(app->popups().blocking());
    window->screenshot("progress-window");

    qsizetype open = 5;
    // Each control closes exactly one window, so the count runs 5, 4, 3, 2 and leaves 1. The text
    // set after a click is checked in every remaining window on the next round.
    for (const QString control : {"btn_ok", "btn_yes", "btn_no", "closeButton"}) {
        const QList<QQuickItem *> labels = window->findAll("AlertTemp/labelText");
        EXPECT_EQ(labels.size(), open--);
        for (const QQuickItem *label : labels)
            EXPECT_EQ(label->property("text"), AlertTemp::progressStr());
        window->click(control);
        AlertTemp::setTxt("after " + control);
    }
    EXPECT_EQ(window->findAll("AlertTemp").size(), 1);
}

} // namespace
