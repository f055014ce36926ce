#pragma once

#include "components/NoticePopup.h"
#include "components/Screen.h"
#include "components/parva/badges/BadgeTile.h"
#include "store/Rows.h"

/// The native badge shelf: a tile for each badge or series of badges. No page shows it.
class brelo_badgeList : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgeListScreen)
    BRELO_CONTROL(libraryTitleText, "Badges")
    BRELO_CONTROL(badge_selectBtn, "Select")
    BRELO_CONTROL(badge_cancelBtn, "Cancel")
    BRELO_CONTROL(badge_seriesBtn, "Series")
    BRELO_CONTROL(badge_sendBtn, "Send")
    BRELO_CONTROL(badge_popupShowBtn, "Test")
    BRELO_CONTROL(badge_deleteBtn, "Delete")
    BRELO_PROPERTY(QVariantList, shelf, setShelf)
    BRELO_PROPERTY(int, gap, setGap, 0)
    /// Whether a press ticks a tile instead of opening it.
    BRELO_PROPERTY(bool, selectState, setSelectState, false)
    /// Says that a series could not be saved.
    BRELO_PART(NoticePopup, badge_notice, m_app.popups())

public:
    explicit brelo_badgeList(QObject *owner);

    /// The number of badges that the last series action grouped.
    int seriesNumLength = 0;

    void showIcon();
    void showSeriesIcon(const QString &seriesId = "");
    void resized() override;
    /// Logs the keywords and texts of the test action's picture. No control calls this.
    void doPopup();

private:
    QList<BadgeTile *> singleTiles() const;
    void showTiles(const QVariantList &tiles);
    QVariantList makeSingleTiles(const QString &seriesId);
    QVariant makeSeriesTile(const QString &seriesId);
    BadgeTile *makeTile(BadgeTile::Kind kind);
    QString picturePath(const Row &badge) const;
    void thumb_Btn_clickHandler(BadgeTile &tile);
    void showSelectMode(bool selecting);
    void badge_seriesBtn_clickHandler();
    void badge_popupShowBtn_clickHandler();
    void bakeTestPicture(const QByteArray &picture);
};
