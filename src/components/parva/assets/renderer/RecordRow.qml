import Brelo
import QtQuick

// A row of the result screen's lists: a card with a label line, a message line and perhaps an icon.
Rectangle {
    id: row

    required property var modelData
    required property int index
    property alias label: labelDisplay.text
    property alias message: messageDisplay.text
    property alias icon: iconDisplay.source
    property color textColor: Theme.ink

    width: (ListView.view?.width ?? 0) - Theme.margin
    height: lines.height + 2 * Theme.rowInset
    radius: Theme.radius
    color: pointer.pressed || ListView.isCurrentItem ? Theme.markedRow : Theme.row
    border.color: Theme.rowBorder
    Accessible.role: Accessible.ListItem

    Column {
        id: lines
        x: Theme.rowInset
        y: Theme.rowInset
        width: iconDisplay.x - Theme.gap - x
        spacing: Theme.gap / 2

        PlainText {
            id: labelDisplay
            objectName: "labelDisplay"
            width: parent.width
            color: row.textColor
            font.pixelSize: Theme.rowTextSize
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        PlainText {
            id: messageDisplay
            objectName: "messageDisplay"
            width: parent.width
            color: row.textColor
            font: Theme.myFontStyle
            wrapMode: Text.Wrap
        }
    }
    Picture {
        id: iconDisplay
        objectName: "iconDisplay"
        x: row.width - width - Theme.rowInset
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.rowIconSize
        height: width
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        onClicked: row.ListView.view.currentIndex = row.index
    }
}
