/*
 * Fills a shelf with badge tiles, one for each ungrouped badge and one for each series, and lets
 * ticked badges be joined into a new series. The database is the source: showIcon() builds a fresh
 * set of tiles when the screen becomes visible, on cancel and after grouping, and showTiles()
 * swaps it for the old set. What a click on a tile does depends on selectState(): it ticks the
 * tile, or else opens its series or the badge's page. The test badge is the exception, put on the
 * shelf without a database row.
 */
#include "components/parva/badges/brelo_badgeList.h"

#include "components/parva/badges/Assertion.h"
#include "components/parva/badges/BadgePng.h"
#include "components/parva/badges/BadgeSupport.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Logger.h"
#include "platform/Pictures.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

namespace {

constexpr qsizetype picturesPerSeries = 4;
const QString plainTestPicture = "/badge.png";
const QString bakedTestPicture = "/badge2.png";

} // namespace

brelo_badgeList::brelo_badgeList(QObject *owner) : Screen(owner, "brelo_badgeList")
{
    badge_selectBtn.onClick(this, [this] { showSelectMode(true); });
    badge_cancelBtn.onClick(this, &brelo_badgeList::showIcon);
    badge_seriesBtn.onClick(this, &brelo_badgeList::badge_seriesBtn_clickHandler);
    badge_sendBtn.onClick(this, [this] {
        openBadgeSetup(m_app, SharedData::getReturnPage(), Text::javascriptCall("alert", {"test"}));
    });
    badge_popupShowBtn.onClick(this, &brelo_badgeList::badge_popupShowBtn_clickHandler);
    badge_deleteBtn.setVisible(false); // it has no action
    // A badge may have been baked while another page was open, so the shelf is built again each
    // time it appears.
    connect(this, &Screen::visibleChanged, this, [this] {
        if (visible())
            showIcon();
    });
    showIcon();
}

void brelo_badgeList::showIcon()
{
    QVariantList tiles;
    for (const Row &series : SqliteBrelo::getInstance().getBadgeSeriesId()) {
        // A row whose SeriesId is missing is left out; an empty one stands for the ungrouped
        // badges and yields a tile for each of them.
        if (Text::isMissing(series.value("SeriesId")))
            continue;
        const QString seriesId = series.value("SeriesId").toString();
        tiles += seriesId.isEmpty() ? makeSingleTiles("") : QVariantList{makeSeriesTile(seriesId)};
    }
    showTiles(tiles);
    brelo_badgeList::resized();
}

void brelo_badgeList::showSeriesIcon(const QString &seriesId)
{
    // This leaves select mode and hides the cancel button, so the button has to be shown
    // afterwards.
    showTiles(makeSingleTiles(seriesId));
    badge_cancelBtn.setVisible(true); // the way back to the whole shelf
}

void brelo_badgeList::resized()
{
    const int width = int(m_app.size().width());
    // A width of 1000 leaves 1000 - 800 = 200, and a fifth of that gives a gap of 40. Integer
    // division drops fractions.
    setGap((width - width * 4 / 5) / 5);
}

void brelo_badgeList::doPopup()
{
    m_app.http().get(m_app.loopbackAddress(bakedTestPicture), this, [](const std::optional<QByteArray> &png) {
        for (const auto &[keyword, text] : BadgePng::getMetaData(png.value_or("")))
            Logger::plain().debug(keyword, text);
    });
}

QList<BadgeTile *> brelo_badgeList::singleTiles() const
{
    QList<BadgeTile *> singles;
    for (const QVariant &entry : shelf()) {
        if (auto *tile = entry.value<BadgeTile *>(); !tile->isSeries())
            singles << tile;
    }
    return singles;
}

/// All at once, since the view decodes every picture again at each change of the shelf.
void brelo_badgeList::showTiles(const QVariantList &tiles)
{
    // Runs while the shelf still holds the old tiles; the new ones start with their tick boxes
    // hidden.
    showSelectMode(false);
    const QVariantList replaced = shelf();
    setShelf(tiles);
    dropTiles(replaced);
}

QVariantList brelo_badgeList::makeSingleTiles(const QString &seriesId)
{
    QVariantList tiles;
    for (const Row &badge : SqliteBrelo::getInstance().getBadgeBySeriesId(seriesId)) {
        BadgeTile *tile = makeTile(BadgeTile::Single);
        tile->contentID = badge.value("contentID").toString();
        tile->SeriesId = seriesId;
        tile->BookTitle = badge.value("TitleName").toString();
        tile->SubTitle = badge.value("ChapName").toString();
        tile->initScreen({picturePath(badge)});
        tiles << QVariant::fromValue(tile);
    }
    return tiles;
}

QVariant brelo_badgeList::makeSeriesTile(const QString &seriesId)
{
    const Rows badges = SqliteBrelo::getInstance().getBadgeBySeriesId(seriesId);
    BadgeTile *tile = makeTile(BadgeTile::Series);
    tile->SeriesId = seriesId;
    tile->BookTitle = "Series";
    QStringList paths;
    // Six badges give the first four pictures; two give two.
    for (const Row &badge : badges.mid(0, picturesPerSeries))
        paths << picturePath(badge);
    tile->initScreen(paths);
    return QVariant::fromValue(tile);
}

BadgeTile *brelo_badgeList::makeTile(BadgeTile::Kind kind)
{
    auto *tile = new BadgeTile(this, kind);
    tile->thumb_Btn.onClick(this, [this, tile] { thumb_Btn_clickHandler(*tile); });
    return tile;
}

QString brelo_badgeList::picturePath(const Row &badge) const
{
    // Stricter than the badge's own page: a badge that is passed but not yet baked still shows its
    // blank picture here.
    return badgePicturePath(m_app.storage(), badge, badge.value("status") == "baked");
}

void brelo_badgeList::thumb_Btn_clickHandler(BadgeTile &tile)
{
    if (!tile.isSeries())
        SharedData::setContentID(tile.contentID);
    if (selectState()) {
        tile.toggle();
    } else if (tile.isSeries()) {
        // This replaces the shelf and drops the clicked tile while its click is still being
        // handled. That works because dropTiles() only schedules the deletion, which also keeps
        // SeriesId valid during the call.
        showSeriesIcon(tile.SeriesId);
    } else {
        SharedData::setReturnPage("FtBadgeBtn");
        SharedData::setReturnBadgeInfoPage("FtBadgeBtn");
        m_app.router().pageSelect("FtBadgeInfo");
    }
}

void brelo_badgeList::showSelectMode(bool selecting)
{
    setSelectState(selecting);
    badge_selectBtn.setVisible(false);
    for (Control *button : {&badge_seriesBtn, &badge_sendBtn, &badge_cancelBtn})
        button->setVisible(selecting);
    for (BadgeTile *tile : singleTiles())
        tile->thumb_chkBox.setVisible(selecting);
}

void brelo_badgeList::badge_seriesBtn_clickHandler()
{
    const QString seriesId = Text::getDateString();
    int grouped = 0;
    // One transaction, so that a kill or a failure cannot leave a series of some of the ticked badges.
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const bool saved = db.transaction([&] {
        for (const BadgeTile *tile : singleTiles()) {
            if (!tile->thumb_chkBox.selected())
                continue;
            ++grouped;
            if (!db.update("badge", {{"SeriesId", seriesId}}, {{"contentID", tile->contentID}}))
                return false;
        }
        return true;
    });
    // After a failed save the number is 0, though grouped has already counted the tiles up to the
    // failure. With none ticked, nothing is updated and it is 0 as well.
    seriesNumLength = saved ? grouped : 0;
    // Rebuilt from the database in both cases, so after a failure the shelf shows what is really
    // stored.
    showIcon();
    if (!saved)
        badge_notice.tell("The badges could not be grouped into a series. The device may be out of space.");
}

void brelo_badgeList::badge_popupShowBtn_clickHandler()
{
    m_app.http().get(BreloData::getProxyUrlPath() + "testbadge.png", this,
                     [this](const std::optional<QByteArray> &picture) {
                         if (picture)
                             bakeTestPicture(*picture);
                     });
}

void brelo_badgeList::bakeTestPicture(const QByteArray &picture)
{
    const Assertion sample{"sample", "learner", "learner@example.org", "2015-01-26T00:28:17.068Z"};
    const QByteArray baked = sample.bakedInto(Pictures::decode(picture));
    const QString docRoot = m_app.storage().docRoot();
    // The plain picture is written first and stays even when it cannot be decoded; a tile appears
    // only if both files were written.
    if (!Files::write(docRoot + plainTestPicture, picture) || baked.isEmpty() ||
        !Files::write(docRoot + bakedTestPicture, baked))
        return;
    BadgeTile *tile = makeTile(BadgeTile::Single);
    tile->BookTitle = "Test badge";
    tile->initScreen({m_app.loopbackAddress(bakedTestPicture)});
    // Appended without showTiles(), which would drop the tiles already there. The next rebuild of
    // the shelf removes it, as no row stands behind it.
    setShelf(shelf() << QVariant::fromValue(tile));
}
