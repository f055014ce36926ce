pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// The covers of a series, two by two.
Grid {
    id: face

    required property SeriesTile series
    required property real radius

    columns: 2
    leftPadding: series?.paddingValueX ?? 0
    topPadding: series?.paddingValueY ?? 0

    Repeater {
        model: face.series?.covers.length ?? 0

        Item {
            id: slot

            required property int index

            objectName: "seriesBtn" + (index + 1)
            width: face.series?.slotSize.width ?? 0
            height: face.series?.slotSize.height ?? 0

            Rectangle {
                anchors.fill: parent
                anchors.margins: Math.ceil(slot.width / 24)
                radius: face.radius
                color: Theme.card

                Cover {
                    anchors.fill: parent
                    address: face.series?.covers[slot.index] ?? ""
                    radius: face.radius
                }
            }
        }
    }
}
