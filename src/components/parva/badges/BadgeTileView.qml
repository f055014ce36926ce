pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// A badge, or up to four of a series, above its titles.
Item {
    id: view

    required property BadgeTile modelData
    readonly property bool series: modelData.series

    objectName: modelData.objectName
    height: content.height

    component Caption: PlainText {
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Column {
        id: content
        spacing: Theme.gap / 2

        Card {
            width: view.width
            height: width
            color: view.series ? Theme.seriesGround : Theme.card

            Grid {
                id: pictures
                anchors.fill: parent
                anchors.margins: view.series ? Theme.gap : 0
                columns: view.series ? 2 : 1

                Repeater {
                    model: view.modelData.pictures()

                    Picture {
                        required property url modelData
                        required property int index

                        objectName: view.series ? "seriesBtn" + (index + 1) : "badgeIconImage"
                        width: pictures.width / pictures.columns
                        height: width
                        source: modelData
                    }
                }
            }
        }
        Caption {
            objectName: "BookTitle"
            text: view.modelData.BookTitle
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
        Caption {
            objectName: "SubTitle"
            text: view.modelData.SubTitle
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
        }
    }
    SkinButton {
        anchors.fill: parent
        control: view.modelData.thumb_Btn
        accessibleName: view.modelData.BookTitle
        skin: ImageButtonSkinBadgelistThumbnail {
        }
    }
    SkinCheckBox {
        x: view.width - width
        y: view.width - height
        control: view.modelData.thumb_chkBox
        accessibleName: view.modelData.BookTitle
        skin: ImageCheckButtonSkinMybookThumbnail {
        }
    }
}
