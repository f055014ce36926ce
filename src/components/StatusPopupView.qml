import Brelo
import QtQuick.Layouts

TitledWindow {
    id: view

    required property StatusPopup popup

    control: popup?.alertWin ?? null
    active: popup?.active ?? false
    skin: AlertDefaultWindowSkin {
    }
    controlBar: SkinButton {
        Layout.fillWidth: true
        control: view.popup?.alertTextButtonId ?? null
        skin: AlertButtonSkin_L {
        }
    }

    Spinner {
        objectName: "mybook_busy"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: view.popup?.mybook_busy.visible ?? false
    }
    Picture {
        objectName: "mybook_checkmark"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.statusIconSize
        height: Theme.statusIconSize
        visible: view.popup?.mybook_checkmark.visible ?? false
        source: Theme.image("icon_checkmark.png")
    }
    PopupMessage {
        control: view.popup?.alertText ?? null
    }
}
