import Brelo
import QtQuick

// The lettering of a button. The button itself speaks to a screen reader.
PlainText {
    objectName: "labelDisplay"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.weight: Font.Medium
    elide: Text.ElideRight
    Accessible.ignored: true
}
