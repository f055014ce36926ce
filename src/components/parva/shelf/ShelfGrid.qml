pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// The tiles in rows, each row standing on a board. Tab reaches one tile, and the arrow keys the others.
GridView {
    id: grid

    required property ShelfListing listing
    required property int gap
    readonly property int columns: Math.max(1, Math.floor(width / cellWidth))
    readonly property int rowWidth: columns * cellWidth - gap
    // The grid spans the window, so that it scrolls anywhere; each cell moves its content in by this much.
    readonly property int inset: (width - rowWidth) / 2
    readonly property int boardHeight: Math.max(Theme.gap * 0.75, gap / 5)
    readonly property int boardY: Math.max(Theme.margin * 1.5, gap * 0.7) + listing.tileSize.height

    objectName: listing.objectName
    model: listing
    currentIndex: 0
    highlightFollowsCurrentItem: false
    cellWidth: Math.max(1, listing.tileSize.width + gap)
    cellHeight: boardY + boardHeight + Theme.gap
    bottomMargin: Theme.margin
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onVisibleChanged: focus = focus && visible
    delegate: Item {
        id: cell

        required property ShelfTile tile
        required property int index

        width: grid.cellWidth
        height: grid.cellHeight
        // The first cell of a row carries the board, which lies behind the others.
        z: board.visible ? 0 : 1
        GridView.onIsCurrentItemChanged: {
            if (GridView.isCurrentItem && grid.activeFocus)
                tileView.button.forceActiveFocus();
        }

        ShelfBoard {
            id: board
            x: Math.round(grid.inset / 2)
            y: grid.boardY
            width: grid.width - 2 * x
            height: grid.boardHeight
            visible: cell.index % grid.columns === 0
        }
        ShelfTileView {
            id: tileView
            x: grid.inset
            y: grid.boardY - Math.floor(height)
            tile: cell.tile
            button.activeFocusOnTab: cell.GridView.isCurrentItem || button.activeFocus
            button.onActiveFocusChanged: {
                if (button.activeFocus)
                    reveal.restart();
            }
        }
    }

    // Not at once: a view that is scrolled while it makes its cells loses track of one.
    Timer {
        id: reveal
        interval: 0
        onTriggered: grid.positionViewAtIndex(grid.currentIndex, GridView.Contain)
    }
    Connections {
        function onModelAboutToBeReset() {
            grid.currentIndex = 0;
        }

        target: grid.listing
    }
    ScrollHint {
        flickable: grid
    }
}
