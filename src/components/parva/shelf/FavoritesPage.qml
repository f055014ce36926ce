pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// What the favourites screen shows; it exists only while the screen is shown.
Item {
    id: page

    required property FavoritesScreen model

    FavoritesHeader {
        id: header
        width: page.model.GroupFavoriteWidth
        model: page.model
    }
    Flickable {
        id: scroller
        objectName: "listview"
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.bottomMargin: Metrics.setFtHeight
        contentHeight: rows.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows
            objectName: "main_favorite"
            x: Math.round((scroller.width - width) / 2)
            y: Theme.margin
            width: Math.min(scroller.width - 2 * Theme.margin, Theme.readingWidth)
            spacing: Theme.gap

            Repeater {
                model: page.model.main_favorite

                FavoriteRow {
                    width: rows.width
                    height: Math.max(implicitHeight, Math.round(page.model.itemHeight))
                }
            }
        }
    }
    ScrollHint {
        flickable: scroller
    }
}
