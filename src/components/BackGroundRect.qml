import Brelo
import QtQuick

// A background panel. Its colours are 24-bit numbers.
MouseArea {
    id: panel

    property real radius: 0
    property real fillColor: 0x000000
    property real fillAlpha: 1
    property real strokeColor: 0xFFFFFF
    property real strokeAlpha: 1
    property real weight: 1
    property bool highlight: false

    function colorOf(rgb: int): color {
        return "#" + rgb.toString(16).padStart(6, "0");
    }

    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.colorOf(panel.fillColor)
        opacity: panel.fillAlpha
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: "transparent"
        border.color: panel.highlight ? Theme.orange : panel.colorOf(panel.strokeColor)
        border.width: panel.weight
        opacity: panel.strokeAlpha
    }
}
