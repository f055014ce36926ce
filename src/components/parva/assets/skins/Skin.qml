import QtQuick

// Draws one host and follows its state. The host sets both properties.
Item {
    property Item hostComponent
    property string currentState

    z: -1
    width: hostComponent?.width ?? implicitWidth
    height: hostComponent?.height ?? implicitHeight
    onHostComponentChanged: parent = hostComponent
}
