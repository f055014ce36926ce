import Brelo
import QtQuick

// A book or a series, with the button that covers it and its check box.
Item {
    id: view

    required property ShelfTile tile
    readonly property alias button: button
    readonly property BookTile book: tile as BookTile
    readonly property SeriesTile series: tile as SeriesTile
    readonly property real radius: Math.min(Theme.coverRadius, Math.round(width / 16))

    objectName: tile.contentID
    width: tile.size.width
    height: tile.size.height

    Rectangle {
        objectName: "rectArea"
        anchors.fill: parent
        radius: view.radius
        color: view.series ? Theme.seriesGround : Theme.card
    }
    Cover {
        objectName: "bookIconImage"
        anchors.fill: parent
        visible: view.book !== null
        address: view.book?.covers[0] ?? ""
        radius: view.radius
    }
    PlaceholderFace {
        anchors.fill: parent
        visible: !(view.book?.downloadedEpub ?? true)
        book: view.book
    }
    SeriesFace {
        series: view.series
        radius: view.radius / 2
    }
    Rectangle {
        readonly property bool ticked: view.tile.thumb_chkBox.selected

        anchors.fill: parent
        radius: view.radius
        color: ticked ? Theme.tickedVeil : "transparent"
        border.color: ticked ? Theme.blue : Theme.coverEdge
        border.width: ticked ? 2 : 1
    }
    SkinButton {
        id: button
        anchors.fill: parent
        focusMargin: Theme.gap / 2
        control: view.tile.thumb_Btn
        accessibleName: view.tile.title
        skin: ImageButtonSkinMybookThumbnail {
        }
    }
    SkinCheckBox {
        // On a small tile it hangs over the corner, and so keeps clear of the title.
        readonly property real fromCorner: Math.min(width / 2, view.width / 7)

        x: Math.round(view.width - fromCorner - width / 2)
        y: Math.round(view.height - fromCorner - height / 2)
        activeFocusOnTab: false
        control: view.tile.thumb_chkBox
        accessibleName: view.tile.title
        skin: ImageCheckButtonSkinMybookThumbnail {
        }
    }
}
