import Brelo

// The text button of the headers.
FlatButtonSkin {
    padding: Theme.gap
    labelColor: currentState === "down" ? Theme.pressedLabel : Theme.onBlue
}
