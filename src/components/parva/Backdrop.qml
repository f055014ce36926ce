import Brelo
import QtQuick

// The ground with its pale bands, behind every screen.
Rectangle {
    color: Theme.ground

    Picture {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Theme.image("background.svg")
    }
}
