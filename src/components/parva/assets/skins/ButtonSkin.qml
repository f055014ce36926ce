import Brelo

// The skin of a button, whose states are "disabled", "down", "over" and "up".
Skin {
    property string label

    signal pointerEntered
    signal pointerLeft
    signal pointerPressed
    signal pointerReleased

    currentState: "disabled"
}
