import Brelo

FooterTabSkin {
    icon: "Mybook"
    caption: "My Books"
}
