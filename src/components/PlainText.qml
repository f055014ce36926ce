import Brelo
import QtQuick

// Text in the theme's font that never reads markup, so it is safe for what comes from outside.
Text {
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
