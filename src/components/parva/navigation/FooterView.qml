import Brelo
import QtQuick

ScreenView {
    id: view

    required property FooterScreen model

    // A tab takes presses across its share of the gaps, and is centred on its place.
    component Tab: SkinToggle {
        required property FooterScreen footer
        required property int place

        x: place - footer.getFtGapSpace / 2
        width: footer.toggleWidth + footer.getFtGapSpace
        height: parent.height - Metrics.setFtBottomSpace
    }

    screen: model

    Rectangle {
        objectName: "group_pageChange"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Metrics.setFtHeight
        color: Theme.card

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        Tab {
            footer: view.model
            place: footer.btn1X
            control: footer.FtLibraryBtn
            skin: ImageToggleButtonSkinFtLibrary {
            }
        }
        Tab {
            footer: view.model
            place: footer.btn2X
            control: footer.FtMyBookBtn
            skin: ImageToggleButtonSkinFtMybook {
            }
        }
        Tab {
            footer: view.model
            place: footer.btn3X
            control: footer.FtBadgeBtn
            skin: ImageToggleButtonSkinFtBadge {
            }
        }
        Tab {
            footer: view.model
            place: footer.btn4X
            control: footer.FtSettingBtn
            skin: ImageToggleButtonSkinFtSetting {
            }
        }
    }
}
