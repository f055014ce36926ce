pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// A soft shadow that needs no shader: faint rectangles, each a little larger than the one before.
Item {
    id: shadow

    property real topRadius
    property real bottomRadius
    property real alpha
    property real distance
    readonly property int steps: 10

    Repeater {
        model: shadow.steps

        CornerRect {
            required property int index

            x: -index
            y: shadow.distance - index
            width: shadow.width + 2 * index
            height: shadow.height + 2 * index
            topRadius: shadow.topRadius + index
            bottomRadius: shadow.bottomRadius + index
            color: Qt.alpha(Theme.shadow, shadow.alpha / shadow.steps)
        }
    }
}
