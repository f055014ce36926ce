pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// Four tiles to a row, each a fifth of the width, with five equal gaps.
Item {
    id: page

    required property BadgeListScreen model

    objectName: "main_badgeList"

    component TextButton: SkinButton {
        skin: TextButtonSkinDefault {
        }
    }

    HeaderBar {
        id: header
        objectName: "header_badgeList"
        title: page.model.libraryTitleText.text
        titleDisplay.objectName: page.model.libraryTitleText.objectName
        leading: [
            TextButton {
                control: page.model.badge_seriesBtn
            },
            SkinButton {
                control: page.model.badge_sendBtn
                skin: ImageButtonSkinHdSend {
                }
            },
            TextButton {
                control: page.model.badge_deleteBtn
            }
        ]
        trailing: [
            TextButton {
                control: page.model.badge_popupShowBtn
            },
            TextButton {
                control: page.model.badge_selectBtn
            },
            TextButton {
                control: page.model.badge_cancelBtn
            }
        ]
    }
    Flickable {
        id: scroller
        objectName: "badgeview"
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.bottomMargin: Metrics.setFtHeight
        contentHeight: shelf.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: shelf
            objectName: "shelf"
            columns: 4
            padding: page.model.gap
            spacing: page.model.gap

            Repeater {
                model: page.model.shelf

                BadgeTileView {
                    width: Math.floor(page.width / 5)
                }
            }
        }
        ScrollHint {
            flickable: scroller
        }
    }
}
