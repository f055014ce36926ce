import Brelo
import QtQuick

// A thin, draggable scroll bar along the right edge of a flickable. It may be declared inside it or beside it.
MouseArea {
    id: bar

    required property Flickable flickable
    readonly property real range: flickable.contentHeight + flickable.topMargin + flickable.bottomMargin - flickable.height
    readonly property real start: flickable.originY - flickable.topMargin
    readonly property real travel: height - thumb.height
    property real grip: 0

    function dragTo(pointerY: real) {
        flickable.contentY = start + range * Math.max(0, Math.min(1, (pointerY - grip) / Math.max(1, travel)));
    }

    parent: flickable
    x: flickable.width - width
    y: Theme.gap / 2
    z: 1
    width: Theme.gap * 1.5
    height: flickable.height - Theme.gap
    visible: range > 1
    hoverEnabled: true
    preventStealing: true
    onPressed: mouse => {
        const onThumb = mouse.y >= thumb.y && mouse.y <= thumb.y + thumb.height;
        grip = onThumb ? mouse.y - thumb.y : thumb.height / 2;
        flickable.cancelFlick();
        dragTo(mouse.y);
    }
    onPositionChanged: mouse => {
        if (pressed)
            dragTo(mouse.y);
    }

    Rectangle {
        id: thumb
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.visible ? bar.travel * Math.max(0, Math.min(1, (bar.flickable.contentY - bar.start) / bar.range)) : 0
        width: Theme.gap * (bar.containsMouse || bar.pressed ? 0.75 : 0.5)
        height: Math.max(Theme.touchSize, bar.height * bar.flickable.visibleArea.heightRatio)
        radius: width / 2
        color: Theme.mutedInk
        opacity: bar.containsMouse || bar.pressed || bar.flickable.moving ? 0.7 : 0.35
    }
}
