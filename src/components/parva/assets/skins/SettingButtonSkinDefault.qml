import Brelo
import QtQuick

// A row of a settings card. It is filled, so that the grey label of a row that is off still stands out.
FlatButtonSkin {
    fillColor: currentState === "down" ? Theme.switchedOff : Theme.deepBlue
    labelColor: currentState === "disabled" ? Theme.switchedOff : Theme.onBlue
    labelAlignment: Text.AlignLeft
}
