import Brelo
import QtQuick

// A shaded grey button.
ButtonSkin {
    id: skin

    property real cornerRadius: 2
    readonly property bool down: currentState === "down"
    readonly property var fillColors: Theme.grayFill[currentState] ?? Theme.grayFill.up
    readonly property real highlightAlpha: down ? 0 : currentState === "over" ? 0.2 : 0.12

    currentState: "up"
    opacity: currentState === "disabled" ? Theme.disabledOpacity : 1
    implicitWidth: Math.max(Theme.smallestButton, Math.ceil(labelDisplay.implicitWidth) + 20)
    implicitHeight: Math.max(Theme.smallestButton, Math.ceil(labelDisplay.implicitHeight) + 4)

    ShadedRect {
        objectName: "shadow"
        anchors.margins: -1
        radius: skin.cornerRadius
        first: Qt.alpha(skin.down ? Theme.card : Theme.shadow, 0)
        last: skin.down ? Qt.alpha(Theme.card, 0.5) : Qt.alpha(Theme.shadow, 0.15)
    }
    ShadedRect {
        objectName: "fill"
        radius: skin.cornerRadius
        first: skin.fillColors[0]
        last: skin.fillColors[1]
    }
    ShadedRect {
        objectName: "lowlight"
        radius: skin.cornerRadius
        first: Qt.alpha(Theme.shadow, 0)
        middle: first
        last: Qt.alpha(Theme.shadow, 0.08)
    }
    ShadedRect {
        objectName: "highlight"
        radius: skin.cornerRadius
        first: Qt.alpha(Theme.card, skin.highlightAlpha)
        middle: first
        last: Qt.alpha(Theme.card, 0)
    }
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: "transparent"
        border.color: Qt.alpha(Theme.ink, skin.down ? 0.5 : 0.35)
    }
    SkinLabel {
        id: labelDisplay
        anchors.centerIn: parent
        width: skin.width - 20
        height: skin.height - 4
        text: skin.label
        color: Theme.card
        font.pixelSize: Theme.titleSize
    }
}
