import Brelo
import QtQuick

// The header of the top level, in and out of select mode.
HeaderBar {
    id: header

    required property ShelfScreen model

    component TextButton: SkinButton {
        skin: TextButtonSkinDefault {
        }
    }

    objectName: model.header_myBook.objectName
    visible: model.header_myBook.visible
    title: model.mybooksTitleText.text
    titleDisplay.objectName: model.mybooksTitleText.objectName
    titleDisplay.visible: model.mybooksTitleText.visible
    leading: [
        TextButton {
            control: header.model.mybook_selectBtn
        },
        TextButton {
            control: header.model.mybook_cancelBtn
        }
    ]
    trailing: [
        TextButton {
            control: header.model.mybook_seriesBtn
        },
        TextButton {
            control: header.model.mybook_seriesBtn2
        },
        TextButton {
            control: header.model.mybook_deleteBtn
        },
        SkinButton {
            control: header.model.mybook_synchroBtn
            skin: ImageButtonSkinHdSynchro {
            }
        }
    ]
}
