import Brelo
import QtQuick

// The words beside the badge and, until it is earned, a bar of the tests passed so far.
Column {
    id: caption

    required property BadgeInfoScreen model
    required property int alignment
    readonly property bool earned: model.badgeEarnedText.visible

    spacing: Theme.gap

    PlainText {
        objectName: "badgeProgress"
        width: parent.width
        text: caption.earned ? "Badge earned" : caption.model.passedTests + " of " + caption.model.testCount + " passed"
        horizontalAlignment: caption.alignment
        color: caption.earned ? Theme.orange : Theme.deepBlue
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    ControlText {
        width: parent.width
        control: caption.model.badgeTitle
        horizontalAlignment: caption.alignment
        color: caption.earned ? Theme.onBlue : Theme.ink
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    ControlText {
        width: parent.width
        control: caption.model.badgeEarnedText
        horizontalAlignment: caption.alignment
        color: Theme.paleBlue
        wrapMode: Text.Wrap
    }
    ControlText {
        width: parent.width
        control: caption.model.badgeFailedText
        horizontalAlignment: caption.alignment
        bottomPadding: Theme.gap / 2
        color: Theme.mutedInk
        wrapMode: Text.Wrap
    }
    Rectangle {
        width: parent.width
        height: Theme.gap
        visible: !caption.earned
        radius: height / 2
        color: Theme.line

        Rectangle {
            width: parent.width * caption.model.passedTests / Math.max(1, caption.model.testCount)
            height: parent.height
            radius: parent.radius
            color: Theme.blue
        }
    }
}
