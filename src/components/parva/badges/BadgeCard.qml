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
            width: Theme.badgeGlowWidth
            height: card.wide ? Theme.badgeGlowHeight : Theme.lowBadgeGlowHeight

            Picture {
                anchors.fill: parent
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
            width: card.width - 2 * Theme.rowInset - (card.wide ? Theme.badgeGlowWidth + Theme.margin : 0)
            model: card.model
            alignment: card.wide ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
