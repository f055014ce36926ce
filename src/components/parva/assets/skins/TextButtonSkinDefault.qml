import Brelo

// The text button of the headers.
FlatButtonSkin {
    implicitHeight: headerButtonHeight
    padding: Theme.gap
    labelColor: currentState === "down" ? Theme.pressedLabel : Theme.onBlue
}
