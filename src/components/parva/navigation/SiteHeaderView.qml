import Brelo
import QtQuick

ScreenView {
    id: view

    required property SiteHeader model

    screen: model

    HeaderBar {
        objectName: "header_library"
        title: view.model.libraryTitleText.text
        leading: [
            SkinButton {
                control: view.model.library_backBtn
                accessibleName: "Back"
                skin: ImageButtonSkinHdBack {
                }
            },
            SkinButton {
                control: view.model.library_forwardBtn
                accessibleName: "Forward"
                skin: ImageButtonSkinHdForward {
                }
            }
        ]
        trailing: SkinButton {
            control: view.model.library_homeBtn
            accessibleName: "Home"
            skin: ImageButtonSkinHdHome {
            }
        }
    }
}
