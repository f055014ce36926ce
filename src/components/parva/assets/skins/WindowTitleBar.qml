import Brelo
import QtQuick

// The title bar of a window skin. Its children lie over the fill and the title.
Item {
    id: bar

    property real topRadius
    property var colors: Theme.titleBar
    property alias title: titleDisplay.text
    property alias picture: headerPicture.source

    height: Theme.titleBarHeight
    clip: true

    // It reaches below the bar, which cuts its bottom corners off.
    ShadedRect {
        objectName: "tbFill"
        anchors.bottomMargin: -radius
        radius: bar.topRadius
        first: bar.colors[0]
        last: bar.colors[1]
    }
    Picture {
        id: headerPicture
        anchors.fill: parent
        anchors.topMargin: bar.topRadius
        fillMode: Image.Stretch
    }
    Rectangle {
        objectName: "tbDiv"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }
    SkinLabel {
        id: titleDisplay
        objectName: "titleDisplay"
        anchors.fill: parent
        anchors.leftMargin: Theme.titleBarHeight
        anchors.rightMargin: Theme.titleBarHeight
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
    }
}
