import Brelo

// The skin of a button, whose states are "disabled", "down", "over" and "up".
Skin {
    property string label
    // True for a skin that draws no lettering: its button then names itself in a tip.
    property bool showsOnlyPicture: false
    // One height for all that a header wears, so that a row of them lines up.
    readonly property int headerButtonHeight: Math.max(Theme.touchSize, Metrics.setHdButtonHeight)

    signal pointerEntered
    signal pointerLeft
    signal pointerPressed
    signal pointerReleased

    currentState: "disabled"
}
