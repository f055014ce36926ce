import Brelo

// The confirming button of a popup.
AlertButtonSkin_L {
    fillColor: Theme.deepBlue
    labelColor: Theme.onBlue
}
