import Brelo

// The close control at the end of a window skin's title bar.
SkinButton {
    required property WindowSkin window

    objectName: "closeButton"
    anchors.right: window.topGroup.right
    anchors.rightMargin: Theme.gap / 2
    anchors.verticalCenter: window.topGroup.verticalCenter
    accessibleName: "Close"
    onClicked: window.closeRequested()
    skin: PictureLabelSkin {
        picture: "window_close.svg"
    }
}
