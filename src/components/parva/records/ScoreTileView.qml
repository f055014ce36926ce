import Brelo
import QtQuick

// One test on the badge screen. Its facts stand beside the ring where there is room, else beneath it.
Item {
    id: view

    required property ScoreTile tile
    readonly property alias detailButton: detailButton
    readonly property real ringMiddle: body.y + ring.y + ring.height / 2

    objectName: tile.objectName
    implicitHeight: body.y + body.height + Theme.margin

    ControlText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: detailButton.left
        anchors.verticalCenter: detailButton.verticalCenter
        control: view.tile.testidLabel
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    SkinButton {
        id: detailButton
        x: parent.width - width - Theme.gap / 2
        y: Theme.gap / 2
        control: view.tile.testDetail1Btn
        accessibleName: label + ": " + view.tile.testidLabel.text
        skin: ImageButtonSkinBadgeInfoDetail {
        }
    }
    Grid {
        id: body
        anchors.top: detailButton.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        columns: view.width >= 2 * Theme.tileRingWidth ? 2 : 1
        spacing: Theme.gap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        RingArea {
            id: ring
            width: Theme.tileRingWidth
            height: 2 * outerRadius
            score: view.tile
            outerRadius: Theme.tileRingRadius
            background: Theme.tileRingGrey
        }
        ScoreFacts {
            width: Theme.scoreFactsWidth
            score: view.tile
        }
    }
}
