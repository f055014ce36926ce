import Brelo

FooterTabSkin {
    icon: "Setting"
    caption: "Settings"
}
