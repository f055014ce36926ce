import Brelo
import QtQuick

// The skin of a popup window. Its states are "normal", "inactive" and "disabled", each also "…WithControlBar".
Skin {
    id: skin

    property string title
    property real contentHeight
    property real cornerRadius: Theme.popupRadius
    property color borderColor: Theme.line
    property real borderAlpha: 1
    property color backgroundColor: Theme.card
    property real backgroundAlpha: 1
    property bool dropShadowVisible: true
    // What the skins of the family differ in.
    property bool showsTitle: true
    property int inset: 0
    property var inactiveTitleBar: Theme.inactiveAlertTitleBar
    property alias headerPicture: topGroup.picture
    readonly property alias topGroup: topGroup
    readonly property alias contentGroup: contentGroup
    readonly property alias controlBarGroup: controlBarGroup
    readonly property bool inactive: currentState.startsWith("inactive")
    readonly property var shadow: inactive ? Theme.inactiveWindowShadow : Theme.windowShadow
    readonly property bool withControls: currentState.endsWith("WithControlBar")
    readonly property int padding: Theme.margin + inset
    readonly property real controlBarHeight: withControls ? controlBarGroup.height + Theme.margin : 0

    signal closeRequested

    // The corners change with the radius alone, not when a control bar comes or goes.
    function applyCorners() {
        background.topRadius = cornerRadius;
        background.bottomRadius = withControls ? cornerRadius : 0;
    }

    currentState: "normal"
    opacity: currentState.startsWith("disabled") ? Theme.disabledOpacity : 1
    implicitHeight: Math.ceil(contentGroup.y + contentHeight + padding + Theme.gap + controlBarHeight)
    onCornerRadiusChanged: applyCorners()
    Component.onCompleted: applyCorners()

    WindowShadow {
        objectName: "dropShadow"
        anchors.fill: parent
        visible: skin.dropShadowVisible
        topRadius: background.topRadius
        bottomRadius: background.bottomRadius
        alpha: skin.shadow.alpha
        distance: skin.shadow.distance
    }
    CornerRect {
        objectName: "border"
        anchors.fill: parent
        visible: skin.inset > 0
        topRadius: background.topRadius
        bottomRadius: background.bottomRadius
        strokeColor: Qt.alpha(skin.borderColor, skin.borderAlpha)
        strokeWidth: skin.inset + 1
    }
    CornerRect {
        id: background
        objectName: "background"
        anchors.fill: parent
        anchors.margins: skin.inset
        color: Qt.alpha(skin.backgroundColor, skin.backgroundAlpha)
    }
    WindowTitleBar {
        id: topGroup
        objectName: "topGroup"
        x: skin.inset
        y: skin.inset
        width: background.width
        topRadius: background.topRadius
        colors: skin.inactive ? skin.inactiveTitleBar : Theme.titleBar
        title: skin.showsTitle ? skin.title : ""
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        x: skin.padding
        y: topGroup.height + skin.padding + Theme.gap
        width: skin.width - 2 * x
        height: skin.height - y - skin.padding - skin.controlBarHeight
    }
    Item {
        id: controlBarGroup
        objectName: "controlBarGroup"
        x: skin.padding
        y: skin.height - height - skin.padding
        width: contentGroup.width
        height: Theme.touchSize
        visible: skin.withControls
    }
}
