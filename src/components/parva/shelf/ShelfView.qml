import Brelo
import QtQuick

ScreenView {
    id: view

    required property ShelfScreen model

    screen: model

    ShelfHeader {
        model: view.model
    }
    HeaderBar {
        objectName: view.model.header_myBook_series.objectName
        visible: view.model.header_myBook_series.visible
        title: view.model.header_myBook_series.text
        leading: SkinButton {
            control: view.model.myBook_series_backtoMybookBtn
            accessibleName: "Back to My Books"
            skin: ImageButtonSkinHdBacktoMybook {
            }
        }
    }
    ShelfGrid {
        id: grid
        anchors.fill: parent
        anchors.topMargin: Metrics.setHdHeight
        anchors.bottomMargin: Metrics.setFtHeight
        listing: view.model.shelf
        gap: view.model.setShelfHGap
    }
    Column {
        anchors.centerIn: grid
        width: Math.min(grid.width - 4 * Theme.margin, Theme.popupWidth - 4 * Theme.margin)
        visible: view.model.mybook_cautionText.visible
        spacing: Theme.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(Theme.illustrationHeight, grid.height / 2)
            source: Theme.image("empty_shelf.svg")
        }
        ControlText {
            width: parent.width
            control: view.model.mybook_cautionText
            color: Theme.mutedInk
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.25
            wrapMode: Text.Wrap
        }
    }
}
