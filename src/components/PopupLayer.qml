import Brelo
import QtQuick

// Shows the open popups, each in the middle. It is made of plain items, so whatever is stacked above the layer
// still takes input. The window disables its screens while `manager.blocking` holds; that keeps Tab in here.
Item {
    id: popupLayer

    required property PopupManager manager
    property Item focusBefore: null

    function returnFocus() {
        if (stack.count === 0 && focusBefore?.visible)
            focusBefore.forceActiveFocus();
    }

    anchors.fill: parent
    visible: !manager.buried
    enabled: visible
    Window.onActiveFocusItemChanged: {
        if (stack.count === 0 && !emptied.running)
            focusBefore = Window.activeFocusItem;
    }

    // The screens are enabled again only after the last popup has gone.
    Timer {
        id: emptied
        interval: 0
        onTriggered: popupLayer.returnFocus()
    }
    Rectangle {
        anchors.fill: parent
        visible: popupLayer.manager.dimmedBetween && !popupLayer.manager.blocking
        color: Theme.dimming
    }
    Repeater {
        id: stack
        model: popupLayer.manager
        onItemRemoved: emptied.restart()

        PopupSlot {
        }
    }
}
