import Brelo

SkinButton {
    width: parent.width
    skin: SettingButtonSkinDefault {
    }
}
