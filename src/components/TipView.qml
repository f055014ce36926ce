import Brelo
import QtQuick

// The window's tip, above the web views too. The model says where it stands.
Item {
    id: layer

    required property TipModel tip

    anchors.fill: parent

    Rectangle {
        id: box
        objectName: "tip"
        // Worked out anew at each showing, for the anchor of that one.
        readonly property point place: layer.tip.shown ? layer.tip.place(Qt.size(width, height), Qt.size(layer.width, layer.height)) : Qt.point(0, 0)

        x: place.x
        y: place.y
        width: Math.min(label.implicitWidth, layer.width - 2 * Theme.gap) + 2 * Theme.gap
        height: label.implicitHeight + Theme.gap
        visible: layer.tip.shown
        radius: Theme.gap / 2
        color: Theme.ink

        PlainText {
            id: label
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: Theme.card
            font.pixelSize: Theme.smallSize
            text: layer.tip.text
        }
    }
}
