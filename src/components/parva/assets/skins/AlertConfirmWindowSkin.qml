import Brelo

AlertDefaultWindowSkin {
    id: skin
    showsTitle: false

    Picture {
        objectName: "historyTitleText"
        anchors.centerIn: skin.topGroup
        height: Theme.iconSize
        source: Theme.image("alert_confirm_text.png")
    }
}
