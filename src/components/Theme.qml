pragma Singleton
import QtQuick

// Every colour, font and size of the application.
QtObject {
    id: theme

    readonly property color ground: "#F7F8FA"
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#333333"
    readonly property color mutedInk: "#676F7B"
    readonly property color line: "#E3E7EC"
    readonly property color blue: "#2CA6E0" // right answers and accents, never under lettering
    // Blue lettering on a light ground, and the ground of white lettering: headers and filled buttons.
    readonly property color deepBlue: "#0F6A9A"
    readonly property color paleBlue: "#E8F5FC"
    readonly property color orange: "#F5AC03"
    // An alias, because a value given to a name that starts with "on" is taken for a signal handler.
    readonly property alias onBlue: theme.card
    readonly property color pressedLabel: "#F5AC3C"
    readonly property color fadedOnBlue: "#A7C8DB" // a header button that does nothing, still legible
    readonly property color switchedOff: "#CCCCCC"
    readonly property color shadow: "#000000"
    readonly property color dimming: "#6614283C"
    // The focus ring's two tones: the dark one shows on light grounds, the light one on the deep blue.
    readonly property color focusRing: "#0B4A6B"
    readonly property color focusRingInside: "#FFFFFF"
    readonly property color board: "#D3DDE6"
    readonly property color seriesGround: "#D5EAF7"
    readonly property color coverEdge: "#2214283C"
    readonly property color tickedVeil: "#332CA6E0"
    readonly property color night: "#0F4C75" // behind an earned badge
    readonly property color ringGrey: "#999999"
    readonly property color tileRingGrey: "#DDDDDD"
    readonly property color row: "#E6F1D4"
    readonly property color markedRow: "#F6B857"
    readonly property color rowBorder: "#D3E3BA"
    readonly property color logInk: "#666666"
    readonly property var titleBar: ["#F4FAFE", "#ECF6FC"]
    readonly property var inactiveAlertTitleBar: ["#EAEAEA", "#CECECE"]
    readonly property var inactiveBadgeTitleBar: ["#EAEAEA", "#F2F2F2"]
    readonly property var grayFill: ({
            "up": ["#8C8C8C", "#737373"],
            "over": ["#666666", "#999999"],
            "down": ["#999999", "#999999"]
        })
    readonly property string fontFamily: "Inter"
    readonly property int tinySize: 8 // only on the smallest tiles
    readonly property int captionSize: 11
    readonly property int smallSize: 13
    readonly property int bodySize: 15
    readonly property int headingSize: 17
    readonly property int titleSize: 22
    readonly property int rowTextSize: 18
    readonly property font myFontStyle: Qt.font({
            "family": fontFamily,
            "pixelSize": rowTextSize
        })
    readonly property real scoreSizePerRadius: 0.3
    readonly property int radius: 10
    readonly property int coverRadius: 7
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int touchSize: 44 // the least that a finger hits with ease
    readonly property int smallestButton: 21
    readonly property int iconSize: 24
    readonly property int statusIconSize: 40
    readonly property int tabCaptionWidth: 72
    readonly property int photoSize: 64
    readonly property int illustrationHeight: 150
    readonly property int listCoverSize: 100
    readonly property int readingWidth: 560 // the widest that a column of rows or text grows
    readonly property int dotSize: 12
    readonly property int rowInset: 20
    readonly property int rowIconSize: 32
    readonly property int tileRingRadius: 80
    readonly property int tileRingWidth: 180
    readonly property int largestRing: 260
    readonly property int scoreFactsWidth: 132
    readonly property int scoreCardWidth: 320
    readonly property int badgeSize: 160
    readonly property int badgeGlowWidth: 288
    readonly property int badgeGlowHeight: 240
    readonly property int lowBadgeGlowHeight: 208
    readonly property int badgePageWidth: 760
    readonly property size badgePopupSize: Qt.size(650, 500)
    readonly property int tipCharacters: 40 // the widest that a tip's line grows, in average characters
    readonly property int tipLines: 4
    readonly property int popupWidth: 360
    readonly property int popupRadius: 14
    readonly property int titleBarHeight: 52
    readonly property var windowShadow: ({
            "alpha": 0.12,
            "distance": 4
        })
    readonly property var inactiveWindowShadow: ({
            "alpha": 0.22,
            "distance": 7
        })
    readonly property real disabledOpacity: 0.5

    // The address of a file in components/parva/assets/images/.
    function image(name: string): url {
        return "qrc:/Brelo/components/parva/assets/images/" + name;
    }
}
