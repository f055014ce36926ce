import Brelo
import QtQuick
import QtQuick.Layouts

TitledWindow {
    id: view

    required property ConfirmPopup popup

    control: popup?.alertWin ?? null
    active: popup?.active ?? false
    Accessible.name: "Confirm"
    skin: AlertConfirmWindowSkin {
    }
    controlBar: [
        SkinButton {
            Layout.fillWidth: true
            control: view.popup?.cancelBtn ?? null
            skin: AlertButtonSkin_L {
            }
        },
        SkinButton {
            Layout.fillWidth: true
            control: view.popup?.yesBtn ?? null
            skin: AlertButtonSkin_R {
            }
        }
    ]

    PopupMessage {
        control: view.popup?.alertText ?? null
    }
}
