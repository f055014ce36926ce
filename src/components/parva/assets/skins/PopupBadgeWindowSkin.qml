import Brelo

WindowSkin {
    id: skin
    implicitWidth: 650
    implicitHeight: 500
    inset: 2
    inactiveTitleBar: Theme.inactiveBadgeTitleBar

    WindowCloseButton {
        window: skin
    }
}
