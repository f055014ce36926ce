import Brelo
import QtQuick

// A button that also shows whether its control is selected. Selecting it is up to the screen.
SkinButton {
    skinState: pointerState + (selected ? "AndSelected" : "")
    Accessible.checkable: true
    Accessible.checked: selected
}
