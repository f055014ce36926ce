import Brelo
import QtQuick

// The ring and its facts on the result screen, side by side or stacked.
Card {
    id: card

    required property ScoreDisplay score
    required property bool stacked
    required property real ringSize

    visible: score.testResultbase.visible
    height: content.height + 2 * Theme.margin

    Grid {
        id: content
        anchors.centerIn: parent
        columns: card.stacked ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Math.min(Theme.touchSize, (card.width - ring.width - Theme.scoreFactsWidth) / 4)
        bottomPadding: card.stacked ? Theme.gap : 0
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        RingArea {
            id: ring
            width: Math.round(Math.min(card.ringSize, card.width - Theme.margin - (card.stacked ? 0 : Theme.scoreFactsWidth)))
            height: width
            score: card.score
            outerRadius: height * 0.9 / 2
            background: Theme.ringGrey
        }
        ScoreFacts {
            width: Theme.scoreFactsWidth
            score: card.score
        }
    }
}
