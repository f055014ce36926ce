import Brelo
import QtQuick

// The busy indicator. It turns only while it is on screen.
Item {
    id: spinner

    readonly property bool running: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    implicitWidth: Theme.statusIconSize
    implicitHeight: Theme.statusIconSize
    Accessible.role: Accessible.Animation
    Accessible.name: "Busy"

    Picture {
        anchors.fill: parent
        source: Theme.image("spinner.svg")

        NumberAnimation on rotation  {
            running: spinner.running
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
