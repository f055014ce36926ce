import Brelo
import QtQuick

// The window's tip, above the web views too. The model says where it stands; it wraps at a readable width and
// cuts only what its lines cannot hold.
Item {
    id: layer

    anchors.fill: parent

    FontMetrics {
        id: metrics
        font: label.font
    }
    Rectangle {
        id: box
        objectName: "tip"
        // Worked out anew at each showing, for the anchor of that one.
        readonly property point place: Tips.shown ? Tips.place(Qt.size(width, height), Qt.size(layer.width, layer.height)) : Qt.point(0, 0)
        // The letters of running text, on average; a font's own average counts its capitals and wide signs.
        readonly property real letter: metrics.advanceWidth("abcdefghijklmnopqrstuvwxyz ") / 27
        readonly property real widest: Math.min(Math.ceil(letter * Theme.tipCharacters), layer.width - 4 * Theme.gap)

        x: place.x
        y: place.y
        width: Math.ceil(Math.min(label.implicitWidth, widest)) + 2 * Theme.gap
        height: label.height + Theme.gap
        visible: Tips.shown
        radius: Theme.gap / 2
        color: Theme.ink

        PlainText {
            id: label
            objectName: "tipText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: Theme.tipLines
            color: Theme.card
            font.pixelSize: Theme.smallSize
            text: Tips.text
        }
    }
}
