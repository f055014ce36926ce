import Brelo
import QtQuick

// A row of a settings card.
FlatButtonSkin {
    fillColor: currentState === "down" ? Theme.switchedOff : Theme.card
    labelColor: currentState === "disabled" ? Theme.switchedOff : Theme.deepBlue
    labelAlignment: Text.AlignLeft
}
