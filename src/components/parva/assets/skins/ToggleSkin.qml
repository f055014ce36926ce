import Brelo

// The skin of a toggle or a check box: each button state also comes with "AndSelected" after it.
ButtonSkin {
    currentState: "up"
    opacity: currentState.startsWith("disabled") ? Theme.disabledOpacity : 1
}
