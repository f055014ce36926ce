import Brelo
import QtQuick

// The badge itself and how far the learner has come. An earned badge shines on a dark ground.
Card {
    id: card

    required property BadgeInfoScreen model
    readonly property bool earned: model.badgeEarnedText.visible
    readonly property bool wide: width >= Theme.readingWidth

    height: content.height
    color: earned ? Theme.night : Theme.card
    border.width: earned ? 0 : 1

    Grid {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        columns: card.wide ? 2 : 1
        columnSpacing: Theme.margin
        bottomPadding: card.wide ? 0 : Theme.rowInset
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Item {
            width: Theme.badgeSize * 1.8
            height: Theme.badgeSize * (card.wide ? 1.5 : 1.3)

            Picture {
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                visible: card.earned
                source: Theme.image("badge_glow.svg")
            }
            Picture {
                objectName: "badgeTarget"
                anchors.centerIn: parent
                width: Theme.badgeSize
                height: width
                source: card.model.badgeTarget
                Accessible.role: Accessible.Graphic
                Accessible.name: "Badge"
            }
        }
        BadgeCaption {
            width: card.width - 2 * Theme.rowInset - (card.wide ? Theme.badgeSize * 1.8 + Theme.margin : 0)
            model: card.model
            alignment: card.wide ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
