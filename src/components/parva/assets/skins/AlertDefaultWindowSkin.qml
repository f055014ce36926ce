import Brelo

WindowSkin {
    implicitWidth: Theme.popupWidth
    headerPicture: Theme.image("alert_header_bg.png")
}
