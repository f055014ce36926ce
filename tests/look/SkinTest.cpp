/*
 * Loads skins into a `Stage` and compares their properties, geometry or rendered pixels with the
 * expected look. Several tests walk a table in which a row holds a state and what each part must
 * then show. Every `showSkin` replaces the item shown before, so a lookup by a name that skins
 * share, such as `labelDisplay`, finds the part of the latest one. Other tests place a skin in a
 * button or a window instead, to check what the host passes on to it.
 */
#include "components/parva/account/LoginButtonFace.h"
#include "look/Stage.h"
#include "support/TestEnvironment.h"

#include <QImageReader>

namespace {

/// Shows a skin without a host, so that a test chooses its state.
QQuickItem *showSkin(Stage &stage, const QString &type, const QString &state)
{
    // Both texts are pasted into QML source, so a state must not contain a single quote.
    return stage.show(QString("%1 { currentState: '%2' }").arg(type, state));
}

QString fileOf(const QQuickItem *picture)
{
    // Only the last part of the path is kept, so the tables can name pictures without their
    // folder.
    return picture->property("source").toUrl().fileName();
}

QString colorOf(const Stage &stage, const QString &part, const char *property = "color")
{
    // `name()` leaves out the alpha channel, so a faded part has to be checked through its
    // opacity. Upper case matches the way the tables are written.
    return stage.value(part, property).value<QColor>().name().toUpper();
}

TEST(SkinTest, TogglesAndCheckBoxesShowThePictureOfTheirState)
{
    // A pressed tab already shows what the click will lead to: `down` looks selected and
    // `downAndSelected` looks unselected. A check box keeps its picture during the press, which is
    // why the two need separate columns.
    const struct {
        QString state;
        double opacity;
        bool tabSelected;
        QString checkPicture;
    } rows[] = {
        {"up", 1, false, "thumb_checkUp.png"},
        {"over", 1, false, "thumb_checkUp.png"},
        {"down", 1, true, "thumb_checkUp.png"},
        {"disabled", 0.5, false, "thumb_checkUp.png"},
        {"upAndSelected", 1, true, "thumb_checkSelected.png"},
        {"overAndSelected", 1, true, "thumb_checkSelected.png"}, // the selected look wins over hover
        {"downAndSelected", 1, false, "thumb_checkSelected.png"},
        {"disabledAndSelected", 0.5, false, "thumb_checkSelected.png"},
    };
    Stage stage;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.state.toStdString());
        for (const QString tab : {"Setting", "Library", "Mybook", "Badge"}) {
            EXPECT_EQ(showSkin(stage, "ImageToggleButtonSkinFt" + tab, row.state)->opacity(), row.opacity);
            // The two pictures of a tab lie in the same skin, and exactly one of them may be
            // visible in any state.
            EXPECT_EQ(stage.item("icon_Ft_" + tab + "_selected")->isVisible(), row.tabSelected);
            EXPECT_EQ(stage.item("icon_Ft_" + tab + "_up")->isVisible(), !row.tabSelected);
        }
        for (const QString box : {"MybookThumbnail", "FavoriteList"}) {
            EXPECT_EQ(showSkin(stage, "ImageCheckButtonSkin" + box, row.state)->opacity(), row.opacity);
            EXPECT_EQ(fileOf(stage.item("picture")), row.checkPicture);
        }
    }
}

TEST(SkinTest, TextButtonsChangeOneColourToMarkAState)
{
    // What changes differs by skin. In `down` the header and upload labels turn #F5AC3C, while the
    // setting button keeps its label and changes its fill. In `disabled` the setting label turns
    // #CCCCCC and the gray button fades to 0.5, but the header and upload labels look as they do
    // in `up`.
    const struct {
        QString state, headerLabel, uploadLabel, settingLabel, settingFill, grayTop;
        double grayOpacity;
    } rows[] = {
        {"up", "#FFFFFF", "#A7C8DB", "#FFFFFF", "#0F6A9A", "#8C8C8C", 1},
        {"over", "#FFFFFF", "#A7C8DB", "#FFFFFF", "#0F6A9A", "#666666", 1},
        {"down", "#F5AC3C", "#F5AC3C", "#FFFFFF", "#CCCCCC", "#999999", 1},
        {"disabled", "#FFFFFF", "#A7C8DB", "#CCCCCC", "#0F6A9A", "#8C8C8C", 0.5},
    };
    Stage stage;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.state.toStdString());
        for (const QString name : {"Default", "HdDataClear"}) {
            showSkin(stage, "TextButtonSkin" + name, row.state);
            EXPECT_EQ(colorOf(stage, "labelDisplay"), row.headerLabel);
        }
        // Faded, as the button does nothing.
        showSkin(stage, "TextButtonSkinHdDataUpload", row.state);
        EXPECT_EQ(colorOf(stage, "labelDisplay"), row.uploadLabel);
        showSkin(stage, "SettingButtonSkinDefault", row.state);
        EXPECT_EQ(colorOf(stage, "labelDisplay"), row.settingLabel);
        EXPECT_EQ(colorOf(stage, "fill"), row.settingFill);

        const QQuickItem *gray = showSkin(stage, "ButtonSkinGray", row.state);
        EXPECT_EQ(colorOf(stage, "fill", "first"), row.grayTop);
        EXPECT_EQ(gray->opacity(), row.grayOpacity);
        // No host gives the skin a size here, so it must reach 21 in both directions by itself.
        EXPECT_GE(std::min(gray->width(), gray->height()), 21);
    }
}

TEST(SkinTest, PictureAndAlertButtonsLookTheSameInEveryState)
{
    Stage stage;
    for (const QString type : {"ImageButtonSkinHdClose", "ImageButtonSkinHdSynchro", "ImageButtonSkinFvRead",
                               "ImageButtonSkinMybookThumbnail", "AlertButtonSkin_L", "AlertButtonSkin_R"}) {
        // The rectangle gives every skin the same size and backdrop; its first child is the skin
        // under test.
        QQuickItem *skin =
            stage
                .show(QString("Rectangle { width: 200; height: 50; color: 'gray'; %1 { label: 'Label' } }")
                          .arg(type))
                ->childItems()[0];
        // Taken before any state is set, so the initial look is held to be the same as that of the
        // three states. The skin is changed in place rather than loaded again, which leaves the
        // state as the one thing that differs between frames.
        const QImage first = stage.frame();
        for (const char *state : {"up", "over", "down"}) {
            skin->setProperty("currentState", state);
            EXPECT_TRUE(stage.frame() == first) << type.toStdString() << ' ' << state;
        }
    }
}

TEST(SkinTest, IconsAreScaledFromTheirDesignHeightToTheLayoutSize)
{
    // The values index the array of heights built in the loop, so their order must match it:
    // header 0, footer 1, own 2.
    enum Size { header, footer, own };
    const struct {
        QString type, holder;
        int designHeight;
        Size shownAt;
    } rows[] = {
        {"ImageButtonSkinHdClose", "icon_Hd_Close_up", 50, header},
        {"ImageButtonSkinHdBack_white", "icon_Hd_Back_up", 60, header},
        {"ImageButtonSkinHdForward_white", "icon_Hd_Forward_up", 60, header},
        {"ImageButtonSkinHdHome", "icon_Hd_Home_up", 60, header},
        {"ImageButtonSkinHdBack", "icon_Hd_Back_up2", 47, header},
        {"ImageButtonSkinHdForward", "icon_Hd_Forward_up2", 47, header},
        {"ImageButtonSkinHdBacktoMybook", "icon_Hd_backtoMyBook_up", 24, own},
        {"ImageButtonSkinHdSend", "icon_Hd_Send_up", 24, own},
        {"ImageToggleButtonSkinFtBadge", "icon_Ft_Badge_up", 85, footer},
        {"ImageToggleButtonSkinFtLibrary", "icon_Ft_Library_selected", 85, footer},
    };
    // A phone of 326 and one of 240 dots per inch; at 240 some pictures show at their design height.
    for (const auto &[headerHeight, footerHeight] : {std::pair{64, 42}, {47, 85}}) {
        // The metrics are handed over when a stage is constructed, so each pair of heights needs a
        // new one.
        Stage stage({.setHdButtonHeight = headerHeight, .setFtButtonHeight = footerHeight});
        for (const auto &row : rows) {
            SCOPED_TRACE(row.type.toStdString() + ' ' + std::to_string(headerHeight));
            // With the first pair, the 50 high close picture is shown at 64, a scale of 1.28, and
            // an 85 high footer picture at 42, about 0.49. A picture of its `own` size has scale 1
            // whatever the metrics are.
            const int shown = std::array{headerHeight, footerHeight, row.designHeight}[row.shownAt];
            const QQuickItem *skin = showSkin(stage, row.type, "up");
            const QString file = ":/Brelo/components/parva/assets/images/" + fileOf(stage.item(row.holder));
            // Reads the picture file itself, so that replacing it with one of another height fails
            // here and not only as a wrong scale.
            EXPECT_EQ(QImageReader(file).size().height(), row.designHeight);
            // The factor 1.0 forces a floating point division; 64 / 50 in integers would give 1.
            EXPECT_DOUBLE_EQ(skin->property("pictureScale").toDouble(), 1.0 * shown / row.designHeight);
            EXPECT_EQ(stage.value(row.holder, "paintedHeight"), shown);
            // The box is in window coordinates and the bounding rectangle in those of the skin.
            // They can be compared because the skin is the root item and lies at the window's
            // origin.
            EXPECT_TRUE(skin->boundingRect().contains(stage.box(row.holder)));
        }
    }
}

TEST(SkinTest, WindowsShowTheirState)
{
    // The two parts of a state are independent: the first decides opacity and the inactive look,
    // and the suffix decides only whether the control bar is visible.
    const struct {
        QString state;
        double opacity;
        bool inactive, controlBar;
    } rows[] = {
        {"normal", 1, false, false},
        {"inactive", 1, true, false},
        {"disabled", 0.5, false, false},
        {"normalWithControlBar", 1, false, true},
        {"inactiveWithControlBar", 1, true, true},
        {"disabledWithControlBar", 0.5, false, true},
    };
    Stage stage;
    // The skins differ in the last colour of the inactive title bar and in how far the background
    // is set in from the edge.
    for (const auto &[type, lastStop, inset] : {std::tuple{"AlertDefaultWindowSkin", "#CECECE", 0},
                                                {"AlertConfirmWindowSkin", "#CECECE", 0},
                                                {"PopupBadgeWindowSkin", "#F2F2F2", 2}}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(type + (' ' + row.state.toStdString()));
            EXPECT_EQ(showSkin(stage, type, row.state)->opacity(), row.opacity);
            EXPECT_EQ(stage.item("controlBarGroup")->isVisible(), row.controlBar);
            // Comparing two truth values checks both directions: the number must be there in an
            // inactive state and must not be there in any other. The active look is thus told
            // apart without fixing its values.
            EXPECT_EQ(stage.value("dropShadow", "alpha") == 0.22, row.inactive);
            EXPECT_EQ(stage.value("dropShadow", "distance") == 7, row.inactive);
            EXPECT_EQ(colorOf(stage, "tbFill", "first") == "#EAEAEA", row.inactive);
            EXPECT_EQ(colorOf(stage, "tbFill", "last") == lastStop, row.inactive);
            // A skin with an inset of 2 shows its border around the background; with 0 the border
            // is hidden and the background starts in the corner.
            EXPECT_EQ(stage.item("border")->isVisible(), inset > 0);
            EXPECT_EQ(stage.item("background")->position(), QPointF(inset, inset));
        }
    }
}

TEST(SkinTest, BottomCornersAreRoundWhenTheRadiusWasSetWithAControlBar)
{
    // The bottom radius is settled when the radius changes, not when the state does. Setting 6
    // again under a control bar changes nothing, so the bottom stays at 0; 9 is a real change
    // there and rounds it. Going back to `normal` with the same 9 keeps it round, until 4 is set
    // without a control bar.
    const struct {
        QString state;
        int radius, bottomRadius;
    } steps[] = {
        {"normal", 6, 0},   {"normalWithControlBar", 6, 0}, {"normalWithControlBar", 9, 9}, {"normal", 9, 9},
        {"inactive", 4, 0},
    };
    Stage stage;
    // One skin serves all steps, since each result depends on what the earlier steps left behind.
    QQuickItem *skin = showSkin(stage, "PopupBadgeWindowSkin", "normal");
    for (const auto &step : steps) {
        // The state has to be set before the radius, because the change of radius looks at the
        // state of that moment.
        skin->setProperty("currentState", step.state);
        skin->setProperty("cornerRadius", step.radius);
        for (const QString part : {"dropShadow", "border", "background"}) {
            SCOPED_TRACE((step.state + ' ' + part).toStdString());
            EXPECT_EQ(stage.value(part, "topRadius"), step.radius);
            EXPECT_EQ(stage.value(part, "bottomRadius"), step.bottomRadius);
        }
        // The title bar is rounded at the top only, like the window.
        EXPECT_EQ(stage.value("topGroup", "topRadius"), step.radius) << step.state.toStdString();
    }
}

TEST(SkinTest, AWindowDressesItsSkin)
{
    // The badge window is 650 x 500 and would not fit the default stage of 375 x 667.
    Stage stage(Device::desktop, {1280, 800});
    const QQuickItem *badge = stage.show(
        "TitledWindow { title: 'Badge'; skin: PopupBadgeWindowSkin {} onCloseRequested: visible = false }");
    EXPECT_EQ(badge->size(), QSizeF(650, 500));
    EXPECT_EQ(stage.value("titleDisplay", "text"), "Badge");
    EXPECT_EQ(stage.value("background", "bottomRadius"), 0);
    stage.click("closeButton");
    EXPECT_FALSE(badge->isVisible());

    // 500 letters would run far wider than 580 on one line, so the width shows that the window
    // limits itself. A control bar is given, so this time the bottom corners must be as round as
    // the top ones, and this skin must leave out the title it receives.
    const QQuickItem *confirm = stage.show(R"(TitledWindow {
        title: "Unseen"; skin: AlertConfirmWindowSkin {} controlBar: Item {}
        PopupMessage { control: null; visible: true; text: "long ".repeat(100) }
    })");
    EXPECT_LE(confirm->width(), 580);
    EXPECT_EQ(stage.value("titleDisplay", "text"), "");
    EXPECT_EQ(stage.value("background", "bottomRadius"), stage.value("background", "topRadius"));
}

TEST(SkinTest, LoginButtonsThatShareAFaceChangeFrameTogether)
{
    LoginButtonFace google(nullptr, "google");
    // The fractions test the rounding: 253.044 x 85.2 has to give a picture of 253 x 85.
    google.setButtonHeight(85.2);
    google.setButtonWidth(253.044);
    Stage stage;
    stage.expose(google);
    stage.show(R"(Column {
        SkinButton { objectName: "settings"; skin: IconButtonSkinLoginGoogle { face: google } }
        SkinButton { objectName: "login"; skin: IconButtonSkinLoginGoogle { face: google } }
        Item { objectName: "elsewhere"; width: 50; height: 50 }
    })");
    // Both buttons have an item named `picture`, and the lookup returns the hindmost, that of
    // `settings`. The steps act mostly on `login`, so a new frame can reach this picture only
    // through the shared face.
    const QQuickItem *settingsPicture = stage.item("picture");
    EXPECT_EQ(settingsPicture->size(), QSizeF(253, 85));

    // Frame 2 stands for both hover and press. A release goes back to 1 although the pointer is
    // still on the button, and leaving while the button is held goes back to 1 as well. The order
    // counts, as each step starts from the pointer and button state of the one before.
    const struct {
        void (Stage::*act)(const QString &);
        QString where;
        int frame;
    } steps[] = {
        {&Stage::hover, "login", 2},    {&Stage::hold, "login", 2},      {&Stage::release, "login", 1},
        {&Stage::hold, "login", 2},     {&Stage::hover, "elsewhere", 1}, {&Stage::release, "elsewhere", 1},
        {&Stage::hover, "settings", 2}, {&Stage::hover, "elsewhere", 1},
    };
    for (const auto &step : steps) {
        (stage.*step.act)(step.where);
        // The pointer difference is the index of the step, which tells apart the steps that repeat
        // a gesture.
        EXPECT_EQ(fileOf(settingsPicture), QString("login_google_%1.svg").arg(step.frame)) << &step - steps;
    }
}

// The picture grows with the window; the lettering does not, and so the picture carries none.
TEST(SkinTest, LoginLetteringKeepsTheSizeOfTheOtherTextAtEveryButtonSize)
{
    LoginButtonFace face(nullptr, "loginFace");
    Stage stage;
    stage.expose(face);
    for (const double height : {50.0, 60.0, 76.8}) {
        face.setButtonHeight(height);
        // Keeps the proportions of the picture, so the smallest button is 148.5 wide. That is the
        // tightest case for a label that stays at 17 pixels and may not be cut off.
        face.setButtonWidth(height * 2.97);
        for (const QString provider : {"Brelo", "Facebook", "Google", "Create"}) {
            SCOPED_TRACE((provider + " " + QString::number(height)).toStdString());
            stage.show(
                QString("IconButtonSkinLogin%1 { face: loginFace; currentState: 'up' }").arg(provider));
            const QFont font = stage.value("labelDisplay", "font").value<QFont>();
            EXPECT_EQ(font.pixelSize(), 17) << "a header title's size";
            EXPECT_FALSE(stage.value("labelDisplay", "truncated").toBool());
            QFile picture(":/Brelo/components/parva/assets/images/" + fileOf(stage.item("picture")));
            ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
            // The pictures are SVG, so lettering in one would appear as a text element in its
            // source.
            EXPECT_FALSE(picture.readAll().contains("<text"));
        }
    }
}

TEST(SkinTest, TheBackgroundRectangleDrawsItsFields)
{
    Stage stage;
    // Colours are plain numbers of the form 0xRRGGBB, so 0xFF is blue. The fill is left unset and
    // must then be black.
    QQuickItem *panel = stage.show("BackGroundRect { weight: 4; strokeColor: 0xFF }");
    EXPECT_EQ(panel->size(), QSizeF(400, 300));
    EXPECT_EQ(stage.frame().pixelColor(50, 50).name(), "#000000");
    panel->setProperty("fillColor", 0x00A6E0);
    EXPECT_EQ(stage.frame().pixelColor(50, 50).name(), "#00a6e0");
    // One pixel from the left edge lies within the stroke of 4, which a new fill must leave alone;
    // the pixel at 50, 50 lies well inside it.
    EXPECT_EQ(stage.frame().pixelColor(1, 50).name(), "#0000ff");
}

} // namespace
