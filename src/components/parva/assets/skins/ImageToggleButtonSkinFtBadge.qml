import Brelo

FooterTabSkin {
    icon: "Badge"
    caption: "Badges"
}
