import Brelo
import QtQuick

Picture {
    required property Control control

    objectName: control.objectName
    anchors.fill: parent
    visible: control.visible
    fillMode: Image.PreserveAspectCrop
    source: visible ? Theme.image("splash.svg") : ""
}
