import Brelo
import QtQuick

// A list of the result screen. It opens at its top, with no caret row.
ListView {
    id: list

    required property Control control

    function rewind() {
        currentIndex = -1;
        positionViewAtBeginning();
    }

    objectName: control.objectName
    visible: control.visible
    anchors.fill: parent
    // The footer is there when a web page has asked for the screen.
    bottomMargin: Metrics.setFtHeight
    spacing: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    currentIndex: -1
    highlightMoveDuration: 0
    activeFocusOnTab: true
    onModelChanged: rewind()
    onVisibleChanged: rewind()
    onActiveFocusChanged: currentIndex = activeFocus ? Math.max(0, currentIndex) : -1

    ScrollHint {
        flickable: list
    }
}
