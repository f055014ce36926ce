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
    readonly property real ringMiddle: tileViews.itemAt(0)?.ringMiddle ?? height / 2

    // Over an edge beyond which more tiles lie: the tiles fade out, and an arrow beside the rings points on.
    component MoreTiles: Item {
        id: edge

        required property bool before

        x: before ? 0 : card.width - width
        y: Theme.radius
        width: Theme.touchSize
        height: card.height - 2 * Theme.radius
        z: 1

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(Theme.card, edge.before ? 1 : 0)
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(Theme.card, edge.before ? 0 : 1)
                }
            }
        }
        Picture {
            objectName: "picture"
            x: edge.before ? Theme.gap / 2 : parent.width - width - Theme.gap / 2
            y: card.ringMiddle - height / 2 - edge.y
            width: Theme.iconSize + Theme.gap
            height: width
            mirror: edge.before
            source: Theme.image("icon_more.svg")
        }
    }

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
                id: tileViews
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
    MoreTiles {
        objectName: "moreTilesBefore"
        before: true
        visible: scroller.interactive && !scroller.atXBeginning
    }
    MoreTiles {
        objectName: "moreTilesAfter"
        before: false
        visible: scroller.interactive && !scroller.atXEnd
    }
    // The card's border, again over the tiles that scroll beneath it.
    Rectangle {
        anchors.fill: parent
        visible: scroller.interactive
        z: 1
        color: "transparent"
        radius: card.radius
        border.color: card.border.color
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
