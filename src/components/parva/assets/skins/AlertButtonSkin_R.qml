import Brelo

// The confirming button of a popup.
AlertButtonSkin_L {
    fillColor: Theme.blue
    labelColor: Theme.onBlue
}
