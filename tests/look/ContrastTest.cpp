#include "support/Contrast.h"
#include "components/parva/account/LoginButtonFace.h"
#include "look/Stage.h"

#include <QRegularExpression>

namespace {

// WCAG 2.1 AA: body text, and what a control that is off must keep.
constexpr double textContrast = 4.5;
constexpr double offContrast = 3;
// And what a focus ring needs against what adjoins it.
constexpr double ringContrast = 3;

QColor colourOf(const Stage &stage, const QString &name, const char *property = "color")
{
    return stage.value(name, property).value<QColor>();
}

/// The fill of the rounded rectangle that a login picture draws.
QColor groundOf(const QString &picture)
{
    QFile file(":/Brelo/components/parva/assets/images/" + picture);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << picture.toStdString();
    const auto match = QRegularExpression(R"re(<rect [^>]*fill="(#[0-9A-Fa-f]+)")re").match(file.readAll());
    EXPECT_TRUE(match.hasMatch()) << picture.toStdString();
    return QColor(match.captured(1));
}

} // namespace

// The colours are those that the skins take from the theme, so a change of the theme is measured here.
TEST(ContrastTest, LetteringOnHeadersAndFilledButtonsReadsAgainstItsGround)
{
    const struct {
        QString qml, ground, lettering;
        double least;
    } rows[] = {
        {"HeaderBar { objectName: 'bar'; title: 'My Books' }", "bar", "headerTitle", textContrast},
        {"HeaderBar { objectName: 'bar'; leading: TextButtonSkinDefault { currentState: 'up'; label: 'Edit' "
         "} }",
         "bar", "labelDisplay", textContrast},
        {"HeaderBar { objectName: 'bar'; leading: TextButtonSkinHdDataClear { currentState: 'up'; label: "
         "'Clear' "
         "} }",
         "bar", "labelDisplay", textContrast},
        {"HeaderBar { objectName: 'bar'; leading: TextButtonSkinHdDataUpload { currentState: 'up'; label: "
         "'Upload' } }",
         "bar", "labelDisplay", offContrast},
        {"ImageButtonSkinHdSynchro { currentState: 'up'; label: 'Sync' }", "fill", "labelDisplay",
         textContrast},
        {"AlertButtonSkin_R { currentState: 'up'; label: 'OK' }", "fill", "labelDisplay", textContrast},
        {"AlertButtonSkin_L { currentState: 'up'; label: 'No' }", "fill", "labelDisplay", textContrast},
        {"SettingButtonSkinDefault { currentState: 'up'; label: 'Log out' }", "fill", "labelDisplay",
         textContrast},
        {"SettingButtonSkinDefault { currentState: 'disabled'; label: 'Log out' }", "fill", "labelDisplay",
         offContrast},
    };
    Stage stage;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.qml.toStdString());
        stage.show(row.qml);
        EXPECT_GE(contrast(colourOf(stage, row.ground), colourOf(stage, row.lettering)), row.least);
    }
}

// A ring of two tones shows on any ground against which one of its tones stands out, as long as the two tones
// stand apart as well.
TEST(ContrastTest, TheFocusRingShowsOnTheHeaderAndOnLightGrounds)
{
    const struct {
        QString qml, ground;
    } rows[] = {
        {"HeaderBar { objectName: 'ground'; leading: SkinButton { skin: ImageButtonSkinHdClose {} } }",
         "ground"},
        {"SkinButton { skin: SettingButtonSkinDefault {} }", "fill"},
        {"Card { objectName: 'ground'; SkinButton { skin: TextButtonSkinLoginLater {} } }", "ground"},
    };
    Stage stage;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.qml.toStdString());
        stage.show(row.qml);
        QQuickItem *ring = stage.item("focusRing");
        QList<QColor> tones;
        for (const QQuickItem *tone : QList{ring} + ring->childItems())
            tones.append(tone->property("border").value<QObject *>()->property("color").value<QColor>());
        const QColor ground = colourOf(stage, row.ground);
        double best = 0;
        for (const QColor &tone : tones)
            best = std::max(best, contrast(tone, ground));
        EXPECT_GE(best, ringContrast) << ground.name().toStdString();
        for (const QColor &tone : tones.mid(1))
            EXPECT_GE(contrast(tone, tones.first()), ringContrast);
    }
}

TEST(ContrastTest, LoginLetteringReadsOnBothFramesOfItsPicture)
{
    LoginButtonFace face(nullptr, "loginFace");
    Stage stage;
    stage.expose(face);
    for (const QString provider : {"Brelo", "Facebook", "Google", "Create"}) {
        stage.show(QString("IconButtonSkinLogin%1 { face: loginFace; currentState: 'up' }").arg(provider));
        const QColor lettering = colourOf(stage, "labelDisplay");
        for (const char *frame : {"_1.svg", "_2.svg"}) {
            const QString picture = "login_" + provider.toLower() + frame;
            EXPECT_GE(contrast(groundOf(picture), lettering), textContrast) << picture.toStdString();
        }
    }
}
