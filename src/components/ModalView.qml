import Brelo
import QtQuick

// A card as the other popups have, without a title: only the spinner and the progress text.
Item {
    id: view

    required property BusyPopup popup

    implicitWidth: Math.max(Theme.popupWidth / 2, parts.width + 2 * Theme.margin)
    implicitHeight: parts.height + 2 * Theme.margin

    WindowShadow {
        anchors.fill: parent
        topRadius: Theme.popupRadius
        bottomRadius: Theme.popupRadius
        alpha: Theme.windowShadow.alpha
        distance: Theme.windowShadow.distance
    }
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: Theme.popupRadius
        color: Theme.card
    }
    Column {
        id: parts
        anchors.centerIn: parent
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
}
