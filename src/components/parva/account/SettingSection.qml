import Brelo
import QtQuick

// A heading and a card of rows.
Column {
    property alias title: heading.text
    default property alias rows: body.data

    width: parent.width
    spacing: Theme.gap

    // Assigned, because the default property leads into the card.
    children: [
        PlainText {
            id: heading
            leftPadding: Theme.margin
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        },
        Card {
            width: parent.width
            height: body.height + 2 * body.y

            Column {
                id: body
                x: Theme.gap / 2
                y: x
                width: parent.width - 2 * x
                spacing: x // the filled rows stand apart as buttons
            }
        }
    ]
}
