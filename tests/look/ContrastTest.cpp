#include "support/Contrast.h"
#include "components/parva/account/LoginButtonFace.h"
#include "look/Stage.h"

#include <QRegularExpression>

#include <tuple>

namespace {

// WCAG 2.1 AA: body text, what a control that is off must keep, and a mark that carries meaning.
constexpr double textContrast = 4.5;
constexpr double offContrast = 3;
constexpr double markContrast = 3;
// And what a focus ring needs against what adjoins it.
constexpr double ringContrast = 3;

QColor colourOf(const Stage &stage, const QString &name, const char *property = "color")
{
    return stage.value(name, property).value<QColor>();
}

/// The fill of the first element of a kind in a picture: the rounded rectangle of a login picture, the
/// lettering of a picture that carries words.
QColor fillOf(const QString &picture, const QString &element = "rect")
{
    QFile file(":/Brelo/components/parva/assets/images/" + picture);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << picture.toStdString();
    const auto match = QRegularExpression(QString(R"re(<%1 [^>]*fill="(#[0-9A-Fa-f]+)")re").arg(element))
                           .match(file.readAll());
    EXPECT_TRUE(match.hasMatch()) << picture.toStdString();
    return QColor(match.captured(1));
}

/// The colours of a picture's opaque pixels, with how many pixels have each.
QHash<QRgb, int> opaqueColours(const QImage &picture)
{
    QHash<QRgb, int> counts;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (const QRgb pixel = pixels.pixel(x, y); qAlpha(pixel) == 255)
                ++counts[pixel];
    return counts;
}

/// A round mark and the symbol on it: the most common colour of its picture, and the colour that stands out
/// most from that one.
std::pair<QColor, QColor> discAndSymbol(const QImage &picture)
{
    const QHash<QRgb, int> colours = opaqueColours(picture);
    EXPECT_FALSE(colours.isEmpty());
    if (colours.isEmpty())
        return {};
    const QColor disc =
        (*std::max_element(colours.keyValueBegin(), colours.keyValueEnd(), [](auto one, auto other) {
            return one.second < other.second;
        })).first;
    QColor symbol = disc;
    for (const QRgb colour : colours.keys())
        if (contrast(colour, disc) > contrast(symbol, disc))
            symbol = colour;
    return {disc, symbol};
}

/// The one of `grounds` against which `colour` stands out least.
QColor worstGround(const QColor &colour, const QList<QRgb> &grounds)
{
    return *std::min_element(grounds.begin(), grounds.end(), [&](QRgb one, QRgb other) {
        return contrast(colour, one) < contrast(colour, other);
    });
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
            EXPECT_GE(contrast(fillOf(picture), lettering), textContrast) << picture.toStdString();
        }
    }
}

// Quiet lettering (captions, hints on empty screens, section headings) and the lettering drawn into pictures
// stand on the backdrop, pale bands and all, wherever a screen puts them, and on white cards.
TEST(ContrastTest, QuietLetteringReadsOnEveryGroundOfTheBackdropAndOnCards)
{
    for (const auto &[name, metrics, size] : {std::tuple{"phone", Device::phone, QSize(375, 667)},
                                              {"tablet", Device::tablet, QSize(768, 1024)},
                                              {"desktop", Device::desktop, QSize(1280, 800)}}) {
        SCOPED_TRACE(name);
        Stage stage(metrics, size);
        stage.show("Backdrop { anchors.fill: parent; "
                   "Card { objectName: 'card'; visible: false } "
                   "PlainText { objectName: 'quiet'; visible: false; color: Theme.mutedInk } }");
        QList<QRgb> grounds = opaqueColours(stage.finishedFrame()).keys();
        grounds.append(colourOf(stage, "card").rgb());
        const std::pair<QString, QColor> letterings[] = {
            {"quiet ink", colourOf(stage, "quiet")},
            {"icon_Loginlater.svg", fillOf("icon_Loginlater.svg", "text")},
            {"title_Connectvia.svg", fillOf("title_Connectvia.svg", "text")},
        };
        for (const auto &[lettering, colour] : letterings) {
            const QColor worst = worstGround(colour, grounds);
            EXPECT_GE(contrast(colour, worst), textContrast)
                << lettering.toStdString() << ' ' << colour.name().toStdString() << " on "
                << worst.name().toStdString();
        }
    }
}

// A mark of the result screen's rows carries the result: the mark stands out from its row, plain or marked as
// the caret row, and its symbol from the mark. The symbol is the colour of the mark's picture that stands out
// most from its most common one.
TEST(ContrastTest, RightAndWrongMarksShowOnTheResultRows)
{
    Stage stage;
    QQuickItem *list =
        stage.show("ListView { width: 375; height: 300; delegate: RecTestResultListIconItemRen {} "
                   "model: [{ queNum: '0', icon: 'correct', correctStr: '1', ansStr: '1' }, "
                   "{ queNum: '1', icon: 'incorrect', correctStr: '1', ansStr: '2' }] }");
    const QList marks = stage.findAll("recTestResultListIconItemRen/iconDisplay");
    ASSERT_EQ(marks.size(), 2);
    for (const int caret : {-1, 0, 1}) {
        list->setProperty("currentIndex", caret);
        for (const QQuickItem *mark : marks) {
            const QString source = mark->property("source").toUrl().path();
            SCOPED_TRACE(source.toStdString());
            const auto [disc, symbol] = discAndSymbol(QImage(':' + source));
            const QColor row = mark->parentItem()->property("color").value<QColor>();
            EXPECT_GE(contrast(disc, row), markContrast)
                << disc.name().toStdString() << " on " << row.name().toStdString();
            EXPECT_GE(contrast(symbol, disc), markContrast)
                << symbol.name().toStdString() << " on " << disc.name().toStdString();
        }
    }
}

// The tick of a selected book stands inside a white rim of its own, over any cover; the empty box is that rim
// with an outline. The tick of a finished task stands on the popup's white card.
TEST(ContrastTest, TicksForSelectedAndDoneShowOnTheirGround)
{
    const QColor white = Qt::white;
    for (const QString picture : {"thumb_checkSelected.png", "thumb_checkUp.png", "icon_checkmark.png"}) {
        SCOPED_TRACE(picture.toStdString());
        const auto [disc, symbol] =
            discAndSymbol(QImage(":/Brelo/components/parva/assets/images/" + picture));
        if (disc != white) {
            EXPECT_GE(contrast(disc, white), markContrast) << disc.name().toStdString();
        }
        EXPECT_GE(contrast(symbol, disc), markContrast)
            << symbol.name().toStdString() << " on " << disc.name().toStdString();
    }
}
