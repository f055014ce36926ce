import Brelo
import QtQuick

// One popup of the popup layer, with the dimming beneath it when it is modal.
FocusScope {
    id: slot

    required property PopupModel popup
    readonly property bool modal: popup?.modal ?? false
    readonly property bool covered: popup?.covered ?? false
    readonly property bool holdsKeyboard: enabled && (modal || !led)
    // Whether the popup's first button has been given the focus within the popup.
    property bool led: false

    // The button that shows `control`, among the descendants of `item`.
    function buttonOf(item, control) {
        const children = item?.children ?? [];
        for (let index = 0; index < children.length; ++index) {
            const child = children[index];
            const found = child.control === control && child.activeFocusOnTab ? child : buttonOf(child, control);
            if (found)
                return found;
        }
        return null;
    }
    function takeKeyboard() {
        if (!holdsKeyboard || !view.item)
            return;
        if (!led) {
            const first = buttonOf(view.item, popup.firstFocus());
            if (first)
                first.focus = true;
            led = true;
        }
        forceActiveFocus();
    }

    anchors.fill: parent
    enabled: !covered
    onHoldsKeyboardChanged: takeKeyboard()
    // Hidden, as beneath a web view, its buttons give their focus up: the first one takes it again.
    onVisibleChanged: led = led && visible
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
        // Without a button of its own to start on, the first Tab has to be led in.
        Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        Keys.onEscapePressed: event => {
            if (!event.isAutoRepeat)
                slot.popup.escape();
        }
    }
}
