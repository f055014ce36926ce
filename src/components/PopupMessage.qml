import Brelo
import QtQuick

// The message of a popup window.
ControlText {
    width: parent.width
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.2
    maximumLineCount: 8
    elide: Text.ElideRight
}
