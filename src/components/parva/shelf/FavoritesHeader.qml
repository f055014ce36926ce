import Brelo
import QtQuick

// Two lines, since a phone has no room for the title between four buttons.
Column {
    id: header

    required property FavoritesScreen model

    objectName: "header_favorite"

    HeaderBar {
        id: bar
        leading: SkinButton {
            control: header.model.favorite_selectBtn
            skin: TextButtonSkinDefault {
            }
        }
        trailing: SkinButton {
            control: header.model.favorite_synchroBtn
            skin: ImageButtonSkinHdSynchro {
            }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(bar.middle - height / 2)
            source: Theme.image("favorite_title.svg")
            Accessible.role: Accessible.Heading
            Accessible.name: "Favourites"
        }
    }
    Rectangle {
        width: parent.width
        height: deleteButton.height
        color: Theme.deepBlue

        SkinButton {
            id: deleteButton
            x: Metrics.setHdLeftSpace
            control: header.model.favorite_deleteBtn
            skin: TextButtonSkinDefault {
            }
        }
        SkinButton {
            x: parent.width - width - Metrics.setHdRightSpace
            control: header.model.favorite_downloadBtn
            skin: TextButtonSkinDefault {
            }
        }
    }
}
