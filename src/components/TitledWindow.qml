import Brelo
import QtQuick
import QtQuick.Layouts

// The window of a popup, drawn by one of the window skins. Its children form a column that is as wide as the
// content area; the items of `controlBar` form a row beneath it, in which they may set Layout.fillWidth.
Item {
    id: host

    property Control control
    property WindowSkin skin
    property string title: control?.text ?? ""
    property bool active: true
    default property alias content: column.data
    property alias controlBar: row.data
    readonly property string skinState: (control && !control.enabled ? "disabled" : active ? "normal" : "inactive") + (row.children.length > 0 ? "WithControlBar" : "")

    signal closeRequested

    objectName: control?.objectName ?? ""
    implicitWidth: Math.min(skin.implicitWidth, Window.width - 2 * Theme.margin)
    implicitHeight: Math.min(skin.implicitHeight, Window.height - 2 * Theme.margin)
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Component.onCompleted: skin.closeRequested.connect(closeRequested)

    data: [
        Binding {
            target: host.skin
            property: "hostComponent"
            value: host
        },
        Binding {
            target: host.skin
            property: "currentState"
            value: host.skinState
        },
        Binding {
            target: host.skin
            property: "title"
            value: host.title
        },
        Binding {
            target: host.skin
            property: "contentHeight"
            value: column.height
        },
        Column {
            id: column
            parent: host.skin.contentGroup
            width: parent.width
            spacing: Theme.margin
        },
        RowLayout {
            id: row
            parent: host.skin.controlBarGroup
            width: parent.width
            spacing: Theme.gap
        }
    ]
}
