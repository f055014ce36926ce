import Brelo
import QtQuick

// The base of every screen's view: it fills the window while its screen is shown.
Item {
    required property ScreenModel screen

    anchors.fill: parent
    objectName: screen.objectName
    visible: screen.visible
}
