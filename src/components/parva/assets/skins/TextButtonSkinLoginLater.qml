import Brelo

ButtonSkin {
    implicitWidth: holder.width + 2 * Theme.margin
    implicitHeight: Theme.touchSize

    Picture {
        id: holder
        objectName: "icon_Loginlater"
        anchors.centerIn: parent
        source: Theme.image("icon_Loginlater.svg")
    }
}
