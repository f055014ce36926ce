import Brelo
import QtQuick

// A row that shows a control's text under a caption.
SkinButton {
    id: row

    property string caption

    width: parent.width
    height: Theme.touchSize + Theme.margin
    accessibleName: caption + ": " + label
    skin: ImageButtonSkinMybookThumbnail {
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        width: parent.width - 2 * x

        PlainText {
            text: row.caption
        }
        PlainText {
            width: parent.width
            text: row.label || "–"
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
    }
}
