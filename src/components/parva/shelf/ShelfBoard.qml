import Brelo
import QtQuick

// The board on which a row of tiles stands.
Item {
    id: board

    Rectangle {
        x: board.height / 2
        y: board.height
        width: board.width - 2 * x
        height: Theme.gap
        opacity: 0.1
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.focusRing
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.board
    }
}
