import Brelo
import QtQuick

// The score stands above the questions in an upright window, and beside them in a wide one.
ScreenView {
    id: view

    required property RecordScreen model
    readonly property bool wide: width > height && width >= 2 * Theme.scoreCardWidth
    readonly property real pageWidth: Math.min(width - 2 * Theme.margin, Theme.readingWidth + (wide ? Theme.scoreCardWidth : 0))

    screen: model

    HeaderBar {
        id: header
        objectName: "header_record"
        title: view.model.record_headerTxt.text
        titleDisplay.objectName: view.model.record_headerTxt.objectName
        leading: [
            SkinButton {
                control: view.model.record_clearBtn
                skin: TextButtonSkinHdDataClear {
                }
            },
            SkinButton {
                control: view.model.record_uploadBtn
                skin: TextButtonSkinHdDataUpload {
                }
            }
        ]
        trailing: SkinButton {
            control: view.model.record_closeBtn
            skin: ImageButtonSkinHdClose {
            }
        }
    }
    ScoreCard {
        id: card
        x: Math.round((view.width - view.pageWidth) / 2)
        y: header.height + Theme.margin
        width: view.wide ? Theme.scoreCardWidth : view.pageWidth
        score: view.model.score
        stacked: view.wide && view.height >= Theme.readingWidth
        ringSize: Math.max(Theme.tileRingWidth, Math.min(view.height * 0.3, Theme.largestRing))
    }
    PlainText {
        objectName: "record_noResults"
        anchors.centerIn: parent
        visible: !card.visible
        text: "This test has no results."
        color: Theme.mutedInk
    }
    // It reaches into the right margin, where the scroll bar runs.
    Item {
        x: view.wide ? card.x + card.width + Theme.margin : card.x
        y: view.wide ? card.y : card.y + card.height + Theme.margin
        width: card.x + view.pageWidth + Theme.margin - x
        height: view.height - y

        Item {
            objectName: view.model.questionArea.objectName
            visible: view.model.questionArea.visible
            anchors.fill: parent

            RecordList {
                control: view.model.testResult_record
                model: view.model.questions
                delegate: RecTestResultListIconItemRen {
                }
            }
        }
        RecordList {
            control: view.model.operationLog_record
            model: view.model.recordOperationLogArray
            delegate: RecOperationLogListIconItemRen {
            }
        }
    }
}
