import Brelo
import QtQuick
import QtQuick.Layouts

TitledWindow {
    id: view

    required property MessagePopup popup

    control: popup?.titleWin ?? null
    active: popup?.active ?? false
    onCloseRequested: popup?.dismiss()
    skin: AlertDefaultWindowSkin {
        id: frame

        WindowCloseButton {
            window: frame
            visible: !(view.popup?.modal ?? true)
        }
    }
    controlBar: [
        SkinButton {
            Layout.fillWidth: true
            control: view.popup?.btn_no ?? null
            skin: AlertButtonSkin_L {
            }
        },
        SkinButton {
            Layout.fillWidth: true
            control: view.popup?.btn_yes ?? null
            skin: AlertButtonSkin_R {
            }
        },
        SkinButton {
            Layout.fillWidth: true
            control: view.popup?.btn_ok ?? null
            skin: AlertButtonSkin_L {
            }
        }
    ]

    PopupMessage {
        control: view.popup?.labelText ?? null
    }
}
