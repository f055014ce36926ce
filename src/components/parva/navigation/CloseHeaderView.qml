import Brelo
import QtQuick

ScreenView {
    id: view

    required property CloseHeader model

    screen: model

    HeaderBar {
        objectName: "header_HdClose"
        trailing: SkinButton {
            control: view.model.HdClose_closeBtn
            accessibleName: "Close"
            skin: ImageButtonSkinHdClose {
            }
        }
    }
}
