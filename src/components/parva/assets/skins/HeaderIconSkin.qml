import Brelo
import QtQuick

// A white icon in a header, in the middle of an area that a finger can hit.
ButtonSkin {
    id: skin

    // The name of the holder and of its picture's file.
    required property string icon
    // The height at which the picture is drawn; one without it is not scaled to the header.
    property real designHeight: 0
    readonly property real pictureScale: designHeight > 0 ? Metrics.setHdButtonHeight / designHeight : 1

    showsOnlyPicture: true
    implicitWidth: Math.max(Theme.touchSize, holder.width + Theme.margin)
    implicitHeight: headerButtonHeight

    Picture {
        id: holder
        objectName: skin.icon
        anchors.centerIn: parent
        width: height
        height: Math.round((skin.designHeight || Theme.iconSize) * skin.pictureScale)
        source: Theme.image(skin.icon + ".svg")
        onStatusChanged: {
            if (status === Image.Ready)
                log.write(["header icon", skin.icon, "height", height, "scale", skin.pictureScale]);
        }
    }
    DebugLog {
        id: log
    }
}
