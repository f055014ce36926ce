import Brelo
import QtQuick

// A picture with the button's label beside it.
ButtonSkin {
    id: skin

    required property string picture
    property bool showsLabel: true
    property alias fillColor: fill.color
    property alias labelColor: labelDisplay.color

    showsOnlyPicture: !labelDisplay.visible
    implicitWidth: Math.max(Theme.touchSize, face.width + Theme.gap * (fill.color.a > 0 && labelDisplay.visible ? 3 : 2))
    implicitHeight: headerButtonHeight

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
    }
    Row {
        id: face
        anchors.centerIn: parent
        spacing: Theme.gap / 2

        Picture {
            objectName: "picture"
            width: Theme.iconSize
            height: Theme.iconSize
            source: Theme.image(skin.picture)
        }
        SkinLabel {
            id: labelDisplay
            height: Theme.iconSize
            visible: skin.showsLabel && text !== ""
            text: skin.label
            color: Theme.onBlue
        }
    }
}
