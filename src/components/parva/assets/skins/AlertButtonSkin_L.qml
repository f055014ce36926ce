import Brelo
import QtQuick

// The quiet button of a popup.
FlatButtonSkin {
    // The same for any short label, so that a pair shares its row evenly.
    implicitWidth: 3 * Theme.touchSize
    fillColor: Theme.paleBlue
    labelColor: Theme.deepBlue

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.color: Qt.alpha(Theme.blue, 0.2)
    }
}
