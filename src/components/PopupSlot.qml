import Brelo
import QtQuick

// One popup of the popup layer, with the dimming beneath it when it is modal.
FocusScope {
    id: slot

    required property PopupModel popup
    readonly property bool modal: popup?.modal ?? false
    readonly property bool covered: popup?.covered ?? false
    readonly property bool holdsKeyboard: modal && enabled

    function takeKeyboard() {
        if (holdsKeyboard)
            forceActiveFocus();
    }

    anchors.fill: parent
    enabled: !covered
    onHoldsKeyboardChanged: takeKeyboard()
    Component.onCompleted: {
        view.setSource(popup.view, {
                "popup": popup
            });
        takeKeyboard();
    }

    Rectangle {
        anchors.fill: parent
        visible: slot.modal
        color: Theme.dimming
    }
    // Swallows the pointer: everywhere for a modal popup, else only under the popup.
    MouseArea {
        anchors.fill: slot.modal ? slot : view
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    Loader {
        id: view
        objectName: slot.popup?.objectName ?? ""
        anchors.centerIn: parent
        focus: true
        // The first Tab has to be led in, since nothing in the popup has the focus yet.
        Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    }
}
