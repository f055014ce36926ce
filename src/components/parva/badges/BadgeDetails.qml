pragma ComponentBehavior: Bound
import Brelo
import QtQuick
import QtQuick.Layouts

// To whom, by whom, when and for what a baked badge was issued.
Card {
    id: card

    required property BadgeInfoScreen model

    visible: model.passed
    height: grid.height + 2 * Theme.margin

    component Detail: Column {
        id: detail

        property alias caption: captionDisplay.text
        required property Control control

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap / 4

        PlainText {
            id: captionDisplay
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
        }
        ControlText {
            control: detail.control
            width: parent.width
            wrapMode: Text.Wrap
        }
    }

    GridLayout {
        id: grid
        x: Theme.margin
        y: Theme.margin
        width: card.width - 2 * Theme.margin
        columns: card.width >= Theme.readingWidth ? 2 : 1
        rowSpacing: Theme.gap * 1.5
        columnSpacing: 2 * Theme.margin

        Detail {
            caption: "Learner"
            control: card.model.learnerID
        }
        Detail {
            caption: "Issued by"
            control: card.model.issueOrg
        }
        Detail {
            caption: "Issued on"
            control: card.model.issueDate
        }
        Detail {
            caption: "Criteria"
            control: card.model.badgeDetailInfo
        }
    }
}
