import Brelo
import QtQuick

ScreenView {
    id: view

    required property BadgeInfoScreen model

    screen: model
    onVisibleChanged: scroller.contentY = 0

    HeaderBar {
        id: header
        objectName: "header_badgeInfo"
        title: "Badge"
        leading: SkinButton {
            control: view.model.badgeInfo_sendBtn
            skin: ImageButtonSkinHdSend {
            }
        }
        trailing: SkinButton {
            control: view.model.badgeInfo_closeBtn
            skin: ImageButtonSkinHdClose {
            }
        }
    }
    ControlText {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        control: view.model.noBadgeText
        color: Theme.mutedInk
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.topMargin: header.height
        visible: !view.model.noBadgeText.visible
        contentHeight: page.height + 2 * page.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            x: Math.round((scroller.width - width) / 2)
            y: spacing
            // On a phone the margins give way, so that two tiles fit.
            width: Math.min(scroller.width, Theme.badgePageWidth, Math.max(scroller.width - 2 * Theme.margin, 2 * Theme.tileRingWidth))
            spacing: Math.max(Theme.gap, Math.min(Theme.margin, x))

            BadgeCard {
                width: parent.width
                model: view.model
            }
            BadgeDetails {
                width: parent.width
                model: view.model
            }
            ScoreTileRow {
                width: parent.width
                tiles: view.model.tiles
            }
        }
        ScrollHint {
            flickable: scroller
        }
    }
}
