import QtQuick

// A rectangle whose top and bottom corners have a radius each: the halves of two rounded rectangles.
Item {
    id: rect

    property real topRadius
    property real bottomRadius
    property color color: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: 0

    Item {
        id: upper
        width: rect.width
        height: Math.round(rect.height / 2)
        clip: true

        Rectangle {
            width: rect.width
            height: rect.height
            radius: rect.topRadius
            color: rect.color
            border.color: rect.strokeColor
            border.width: rect.strokeWidth
        }
    }
    Item {
        y: upper.height
        width: rect.width
        height: rect.height - y
        clip: true

        Rectangle {
            y: -upper.height
            width: rect.width
            height: rect.height
            radius: rect.bottomRadius
            color: rect.color
            border.color: rect.strokeColor
            border.width: rect.strokeWidth
        }
    }
}
