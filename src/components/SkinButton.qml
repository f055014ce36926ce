import Brelo
import QtQuick

// Shows a control as a button. The skin draws it; the button tells the skin its state and reports presses.
Item {
    id: host

    // Null for a button that is part of a skin; that one listens to `clicked`.
    property Control control
    property ButtonSkin skin
    property string accessibleName: label
    // How far the focus ring stands off, for a button over a picture on which it would be lost.
    property real focusMargin: 0
    readonly property string label: control?.text ?? ""
    readonly property bool selected: control?.selected ?? false
    readonly property bool hovered: enabled && pointer.containsMouse
    readonly property bool down: pointer.containsPress
    // The control decides, not Item.enabled: a screen looks the same while a modal popup disables it.
    readonly property string pointerState: control && !control.enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    property string skinState: pointerState
    // A button that shows only a picture names itself in a tip while the pointer rests on it.
    readonly property bool pointedAt: hovered && visible && !down && (skin?.showsOnlyPicture ?? false) && accessibleName !== ""

    signal clicked

    function press() {
        clicked();
        control?.press();
    }

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    enabled: control?.enabled ?? true
    implicitWidth: skin?.implicitWidth ?? 0
    implicitHeight: skin?.implicitHeight ?? 0
    activeFocusOnTab: true
    // A hidden item would keep the focus and go on taking keys.
    onVisibleChanged: focus = focus && visible
    onHoveredChanged: hovered ? skin?.pointerEntered() : skin?.pointerLeft()
    onPointedAtChanged: pointedAt ? Tips.point(host, accessibleName) : Tips.leave(host)
    Keys.onPressed: event => {
        event.accepted = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key);
        if (event.accepted && !event.isAutoRepeat)
            press();
    }
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: press()

    Binding {
        target: host.skin
        property: "hostComponent"
        value: host
    }
    Binding {
        target: host.skin
        property: "currentState"
        value: host.skinState
    }
    Binding {
        target: host.skin
        property: "label"
        value: host.label
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: host.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: host.skin?.pointerPressed()
        onCanceled: host.skin?.pointerLeft()
        onReleased: host.skin?.pointerReleased()
        onClicked: host.press()
        // The second of two quick taps arrives only as this.
        onDoubleClicked: host.press()
    }
    // A click does not take the focus, so only the keyboard brings the ring out.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -host.focusMargin
        visible: host.activeFocus
        color: "transparent"
        radius: Theme.radius
        border.color: Theme.focusRing
        border.width: 2

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.border.width
            color: "transparent"
            radius: parent.radius - anchors.margins
            border.color: Theme.focusRingInside
            border.width: parent.border.width
        }
    }
}
