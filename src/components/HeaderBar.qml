import Brelo
import QtQuick

// The blue bar at the top of a screen: buttons at either end and a title between them.
Rectangle {
    id: bar

    property string title
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    // For a title that belongs to a control: its objectName and visibility.
    readonly property alias titleDisplay: titleDisplay
    readonly property real middle: (Metrics.getStatusBarHeight + height) / 2

    width: parent?.width ?? 0
    height: Metrics.setHdHeight
    implicitHeight: Metrics.setHdHeight
    color: Theme.deepBlue

    Row {
        id: leadingRow
        x: Metrics.setHdLeftSpace
        y: Math.round(bar.middle - height / 2)
    }
    PlainText {
        id: titleDisplay

        readonly property real from: leadingRow.x + leadingRow.width + Theme.gap
        readonly property real to: trailingRow.x - Theme.gap

        objectName: "headerTitle"
        readonly property real centred: (bar.width - width) / 2

        // Centred on the bar while that leaves the buttons free, else in the space between them.
        x: Math.round(centred >= from && centred + width <= to ? centred : (from + to - width) / 2)
        y: Math.round(bar.middle - height / 2)
        width: Math.max(0, Math.min(Math.ceil(implicitWidth), to - from))
        text: bar.title
        color: Theme.onBlue
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.Heading
    }
    Row {
        id: trailingRow
        x: bar.width - width - Metrics.setHdRightSpace
        y: Math.round(bar.middle - height / 2)
    }
}
