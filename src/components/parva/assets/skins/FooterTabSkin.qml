import Brelo
import QtQuick

// A tab of the footer: one of two pictures and a caption. A picture leaves its lowest third free for the
// caption; in a low footer the caption stands beside it, if the tab is wide enough.
ToggleSkin {
    id: skin

    // The holders and their files are named icon_Ft_<icon>_up and icon_Ft_<icon>_selected.
    required property string icon
    required property string caption
    // The tab of the page shown keeps its look under the pointer; a tab that is pressed takes the other look.
    readonly property bool showsSelected: currentState === "upAndSelected" || currentState === "overAndSelected" || currentState === "down"
    readonly property real pictureScale: Metrics.setFtButtonHeight / Metrics.originalSwfIconHeight
    readonly property int side: Math.round(Metrics.originalSwfIconHeight * pictureScale)
    readonly property bool tall: side / 3 > Theme.captionSize
    readonly property bool stacked: tall || width < side + Theme.tabCaptionWidth
    readonly property real faceWidth: stacked ? Math.max(side, labelDisplay.width) : side + labelDisplay.width

    implicitWidth: tall ? side + Theme.margin : side + Theme.tabCaptionWidth
    implicitHeight: Math.max(Theme.smallestButton, side)
    onCurrentStateChanged: log.write(["footer tab", icon, currentState, "height", side, "of", Metrics.originalSwfIconHeight, "at", Metrics.setFtButtonHeight])

    DebugLog {
        id: log
    }

    Item {
        id: holders
        x: Math.round((skin.width - (skin.stacked ? width : skin.faceWidth)) / 2)
        y: Math.round((skin.height - height) / 2 + (skin.stacked ? 0 : height / 6))
        width: skin.side
        height: skin.side

        Picture {
            objectName: "icon_Ft_" + skin.icon + "_up"
            anchors.fill: parent
            visible: !skin.showsSelected
            source: Theme.image("icon_Ft_" + skin.icon + "_up.svg")
        }
        Picture {
            objectName: "icon_Ft_" + skin.icon + "_selected"
            anchors.fill: parent
            visible: skin.showsSelected
            source: Theme.image("icon_Ft_" + skin.icon + "_selected.svg")
        }
    }
    SkinLabel {
        id: labelDisplay
        x: skin.stacked ? Math.round((skin.width - width) / 2) : holders.x + holders.width
        y: Math.round((skin.stacked ? holders.y + holders.height * 5 / 6 : skin.height / 2) - height / 2)
        text: skin.label || skin.caption
        color: skin.showsSelected ? Theme.deepBlue : Theme.mutedInk
        font.pixelSize: skin.stacked ? Theme.captionSize : Theme.smallSize
    }
}
