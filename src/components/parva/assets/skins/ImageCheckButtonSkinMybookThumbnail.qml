import Brelo

ToggleSkin {
    id: skin
    objectName: "CustomCheckBoxSkin"
    showsOnlyPicture: true
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Picture {
        objectName: "picture"
        anchors.centerIn: parent
        width: Theme.iconSize + Theme.gap / 2
        height: width
        source: Theme.image(skin.currentState.endsWith("AndSelected") ? "thumb_checkSelected.png" : "thumb_checkUp.png")
    }
}
