import Brelo
import QtQuick

// A label on a rectangle. What a skin adds lies between the two.
ButtonSkin {
    id: skin

    property int padding: Theme.margin
    property alias fillColor: fill.color
    property alias labelColor: labelDisplay.color
    property alias labelAlignment: labelDisplay.horizontalAlignment

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(labelDisplay.implicitWidth) + 2 * padding)
    implicitHeight: Theme.touchSize

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
    }
    SkinLabel {
        id: labelDisplay
        z: 1
        anchors.fill: parent
        anchors.leftMargin: skin.padding
        anchors.rightMargin: skin.padding
        text: skin.label
    }
}
