import Brelo
import QtQuick

// It has no window: its parts stand on the dimmed screen.
Column {
    id: view

    required property BusyPopup popup

    spacing: Theme.gap

    Spinner {
        objectName: "Busy"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: view.popup?.Busy.visible ?? false
    }
    ControlText {
        anchors.horizontalCenter: parent.horizontalCenter
        control: view.popup?.labelText ?? null
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
    }
}
