import Brelo

TextButtonSkinDefault {
}
