import QtQuick

// Fills its parent with a gradient from top to bottom.
Rectangle {
    id: rect

    property color first
    property color last
    property color middle: Qt.rgba((first.r + last.r) / 2, (first.g + last.g) / 2, (first.b + last.b) / 2, (first.a + last.a) / 2)

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: rect.first
        }
        GradientStop {
            position: 0.5
            color: rect.middle
        }
        GradientStop {
            position: 1
            color: rect.last
        }
    }
}
