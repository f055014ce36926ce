import Brelo
import QtQuick
import QtQuick.Layouts

Card {
    id: row

    required property FavoriteItem modelData

    component Line: ControlText {
        Layout.fillWidth: true
        color: Theme.mutedInk
        font.pixelSize: Theme.smallSize
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    objectName: modelData.objectName
    implicitHeight: Math.max(cover.height, facts.height) + 2 * Theme.margin
    Component.onCompleted: modelData.loadCover()

    Rectangle {
        id: cover
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.listCoverSize
        height: Theme.listCoverSize
        radius: Theme.radius
        color: picture.status === Image.Ready ? "transparent" : Theme.ground

        Picture {
            id: picture
            objectName: "cover"
            anchors.fill: parent
            source: row.modelData.cover
        }
    }
    ColumnLayout {
        id: facts
        anchors.left: cover.right
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2

        Line {
            control: row.modelData.favTitleName
            color: Theme.ink
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }
        Line {
            control: row.modelData.favChapName
        }
        Line {
            control: row.modelData.favCreateDate
        }
        RowLayout {
            Layout.topMargin: Theme.gap / 2

            SkinButton {
                control: row.modelData.FvReadBtn
                skin: ImageButtonSkinFvRead {
                }
            }
            SkinButton {
                control: row.modelData.FvDownloadBtn
                skin: ImageButtonSkinFvDownload {
                }
            }
            SkinCheckBox {
                control: row.modelData.FvList_chkBox
                accessibleName: "Select " + row.modelData.favTitleName.text
                skin: ImageCheckButtonSkinFavoriteList {
                }
            }
        }
    }
}
