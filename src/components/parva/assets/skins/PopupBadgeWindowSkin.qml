import Brelo

WindowSkin {
    id: skin
    implicitWidth: Theme.badgePopupSize.width
    implicitHeight: Theme.badgePopupSize.height
    inset: 2
    inactiveTitleBar: Theme.inactiveBadgeTitleBar

    WindowCloseButton {
        window: skin
    }
}
