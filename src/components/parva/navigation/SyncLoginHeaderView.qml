import Brelo
import QtQuick

ScreenView {
    id: view

    required property SyncLoginHeader model

    screen: model

    HeaderBar {
        objectName: "header_syncLogin"
        title: "Synchronizing..."
        trailing: SkinButton {
            control: view.model.syncLogin_cancelBtn
            skin: TextButtonSkinDefault {
            }
        }
    }
}
