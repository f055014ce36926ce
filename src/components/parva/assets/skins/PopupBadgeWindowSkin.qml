import Brelo

WindowSkin {
    id: skin
    implicitWidth: 650
    implicitHeight: 500
    inset: 2
    inactiveTitleBar: Theme.inactiveBadgeTitleBar

    SkinButton {
        objectName: "closeButton"
        anchors.right: skin.topGroup.right
        anchors.rightMargin: Theme.gap / 2
        anchors.verticalCenter: skin.topGroup.verticalCenter
        accessibleName: "Close"
        onClicked: skin.closeRequested()
        skin: PictureLabelSkin {
            picture: "window_close.svg"
        }
    }
}
