import Brelo

// Faded, since the button does nothing.
TextButtonSkinDefault {
    labelColor: currentState === "down" ? Theme.pressedLabel : Theme.fadedOnBlue
}
