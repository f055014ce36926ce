pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// The score tiles share the width. None is narrower than its ring; the row scrolls instead.
Card {
    id: card

    required property var tiles
    readonly property real room: width / Theme.tileRingWidth
    // In a row that scrolls half a tile peeks in, to show that there is more.
    readonly property real tilesInSight: tiles.length <= room ? tiles.length : Math.round(room) - 0.5
    readonly property int tileWidth: Math.max(Theme.tileRingWidth, Math.floor(width / Math.max(1, tilesInSight)))

    objectName: "record_badgeInfo"
    height: row.height
    onTilesChanged: scroller.contentX = 0

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: row.width
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            objectName: "resultChartArea"

            Repeater {
                model: card.tiles

                ScoreTileView {
                    id: tileView

                    required property ScoreTile modelData
                    readonly property bool focused: detailButton.activeFocus

                    width: card.tileWidth
                    tile: modelData
                    onFocusedChanged: {
                        if (focused)
                            scroller.contentX = Math.min(x, Math.max(scroller.contentX, x + width - scroller.width));
                    }

                    Rectangle {
                        y: Theme.margin
                        width: 1
                        height: card.height - 2 * Theme.margin
                        visible: tileView.x > 0
                        color: Theme.line
                    }
                }
            }
        }
    }
    Rectangle {
        x: Theme.margin + (card.width - 2 * Theme.margin) * scroller.visibleArea.xPosition
        y: card.height - 2 * height
        width: (card.width - 2 * Theme.margin) * scroller.visibleArea.widthRatio
        height: Theme.gap / 2
        visible: scroller.interactive
        radius: height / 2
        color: Theme.switchedOff
    }
}
