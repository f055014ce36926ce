import Brelo
import QtQuick

ScreenView {
    id: view

    required property WebLinkHeader model

    screen: model

    HeaderBar {
        objectName: "header_HdBreloWeb"
        title: view.model.brelowebTitleText.text
        leading: [
            SkinButton {
                control: view.model.breloweb_backBtn
                accessibleName: "Back"
                skin: ImageButtonSkinHdBack_white {
                }
            },
            SkinButton {
                control: view.model.breloweb_forwardBtn
                accessibleName: "Forward"
                skin: ImageButtonSkinHdForward_white {
                }
            }
        ]
        trailing: SkinButton {
            control: view.model.breloweb_closeBtn
            accessibleName: "Close"
            skin: ImageButtonSkinHdClose {
            }
        }
    }
}
