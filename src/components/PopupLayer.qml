import Brelo
import QtQuick

// Shows the open popups, each in the middle. It is made of plain items, so whatever is stacked above the layer
// still takes input. The window disables its screens while `manager.blocking` holds; that keeps Tab in here.
Item {
    id: popupLayer

    required property PopupManager manager
    // The items that had the focus before the popups, latest first: the focus goes back to the latest that is
    // still in sight, since a web view may take it on the way and be hidden or parked below the window by then.
    property var focusBefore: []

    function returnFocus() {
        if (stack.count === 0)
            focusBefore.find(item => item?.visible && item.mapToItem(null, 0, 0).y < height)?.forceActiveFocus();
    }

    anchors.fill: parent
    visible: !manager.buried
    enabled: visible
    Window.onActiveFocusItemChanged: {
        // The window's root has the focus while none of its items has: nothing to go back to.
        const item = Window.activeFocusItem;
        if (stack.count === 0 && !emptied.running && item?.parent)
            focusBefore = [item].concat(focusBefore.filter(earlier => earlier && earlier !== item)).slice(0, 3);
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
