import Brelo
import QtQuick

ScreenView {
    id: view

    required property DebugHeader model

    screen: model

    HeaderBar {
        id: header
        objectName: "header_viewMode"
        title: view.model.titleLabel.text
        leading: SkinButton {
            control: view.model.viewMode_backtoMybookBtn
            accessibleName: "My Books"
            skin: ImageButtonSkinHdBacktoMybook {
            }
        }
        trailing: [
            SkinButton {
                control: view.model.viewMode_badgeBtn
                skin: ImageButtonSkinHdBadge {
                }
            },
            SkinButton {
                control: view.model.viewMode_reloadBtn
                skin: TextButtonSkinDefault {
                }
            }
        ]
    }
    Rectangle {
        anchors.top: header.bottom
        width: parent.width
        height: view.model.logHeight
        color: Theme.paleBlue
        clip: true

        // The newest lines stay in sight. The log is long, so it is not laid out while hidden.
        PlainText {
            objectName: view.model.titleLabel2.objectName
            anchors.bottom: parent.bottom
            width: parent.width
            padding: Theme.gap
            text: view.visible ? view.model.titleLabel2.text.trim() : ""
            font.pixelSize: Theme.captionSize
            wrapMode: Text.WrapAnywhere
        }
    }
}
