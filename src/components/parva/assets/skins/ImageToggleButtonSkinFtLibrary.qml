import Brelo

FooterTabSkin {
    icon: "Library"
    caption: "Library"
}
