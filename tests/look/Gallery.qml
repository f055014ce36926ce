import Brelo
import QtQuick

// The control sheet: every skin in every state, each state named beneath it, and the artwork.
Rectangle {
    id: gallery

    readonly property var toggleStates: ["up", "over", "down", "disabled", "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]
    readonly property var windowStates: ["normal", "inactive", "disabled", "normalWithControlBar", "inactiveWithControlBar", "disabledWithControlBar"]
    readonly property url defaultCover: Qt.resolvedUrl("../../data/epub_cover/tempbookicon.svg")
    // What a window holds in the gallery: a line of text and, in the control-bar states, a pair of buttons.
    readonly property string windowContent: `title: "Download"
        contentHeight: message.implicitHeight
        PlainText {
            id: message; parent: skin.contentGroup; width: parent.width
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "The Night Sky is on your shelf."
        }
        Row {
            parent: skin.controlBarGroup; spacing: Theme.gap
            AlertButtonSkin_L { currentState: "up"; label: "Cancel"; width: (skin.controlBarGroup.width - Theme.gap) / 2 }
            AlertButtonSkin_R { currentState: "up"; label: "OK"; width: (skin.controlBarGroup.width - Theme.gap) / 2 }
        }`

    anchors.fill: parent
    color: Theme.ground

    // Each of `skins` once for each of `skinStates`, with the name of the state beneath it.
    component Family: Repeater {
        id: family

        property var skinStates: ["up", "over", "down", "disabled"]
        property var captions: skinStates
        property color ground: Theme.card
        property color captionColor: Theme.mutedInk
        property string settings: 'label: "Label"'
        property real zoom: 1
        property int columns: skinStates.length
        // Room for what a skin draws beyond its bounds, such as a shadow.
        property real captionGap: Theme.gap / 2

        delegate: Component {
            Column {
                id: entry

                required property string modelData

                spacing: Theme.gap / 2
                Component.onCompleted: {
                    family.skinStates.forEach((state, index) => {
                            Qt.createQmlObject(`import Brelo; import QtQuick
                            Column {
                                spacing: ${family.captionGap}
                                Item {
                                    width: skin.width * skin.scale; height: skin.height * skin.scale
                                    ${modelData} {
                                        id: skin; currentState: "${state}"; ${family.settings}
                                        scale: ${family.zoom}; transformOrigin: Item.TopLeft
                                    }
                                }
                                PlainText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: "${family.captions[index]}"; color: "${family.captionColor}"
                                    font.pixelSize: Theme.captionSize
                                }
                            }`, grid);
                        });
                }

                PlainText {
                    text: entry.modelData
                    color: Theme.ink
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.DemiBold
                }
                Card {
                    width: grid.width
                    height: grid.height
                    color: family.ground

                    Grid {
                        id: grid
                        columns: family.columns
                        padding: Theme.gap
                        spacing: Theme.gap
                        verticalItemAlignment: Grid.AlignBottom
                    }
                }
            }
        }
    }

    Flow {
        objectName: "sheet"
        anchors.fill: parent
        padding: Theme.margin
        spacing: Theme.margin

        Family {
            ground: Theme.blue
            captionColor: Theme.paleBlue
            model: ["Close", "Back_white", "Forward_white", "Home", "Back", "Forward", "BacktoMybook", "Send", "Synchro", "Badge"].map(name => "ImageButtonSkinHd" + name).concat(["TextButtonSkinDefault", "TextButtonSkinHdDataUpload", "TextButtonSkinHdDataClear"])
        }
        Family {
            model: ["ImageButtonSkinBadgeInfoDetail", "ImageButtonSkinFvRead", "ImageButtonSkinFvDownload", "SettingButtonSkinDefault", "ButtonSkinGray", "AlertButtonSkin_L", "AlertButtonSkin_R", "TextButtonSkinLoginLater"]
        }
        // A tap area over a tile draws nothing of its own: the cover beneath it shows in every state.
        Family {
            settings: `width: 72; height: 96
                Picture { z: -1; anchors.fill: parent; fillMode: Image.Stretch; source: "${gallery.defaultCover}" }`
            model: ["ImageButtonSkinMybookThumbnail", "ImageButtonSkinBadgelistThumbnail"]
        }
        Family {
            skinStates: gallery.toggleStates
            settings: ""
            model: ["Setting", "Library", "Mybook", "Badge"].map(name => "ImageToggleButtonSkinFt" + name).concat(["ImageCheckButtonSkinMybookThumbnail", "ImageCheckButtonSkinFavoriteList"])
        }
        // A login button follows its face, not its state.
        Family {
            skinStates: ["up", "down"]
            captions: ["frame 1", "frame 2"]
            settings: 'face: currentState === "up" ? frame1 : frame2'
            model: ["Brelo", "Facebook", "Google", "Create"].map(name => "IconButtonSkinLogin" + name)
        }
        Column {
            spacing: Theme.gap / 2

            PlainText {
                text: "BackGroundRect"
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
            Card {
                width: panels.width
                height: panels.height

                Row {
                    id: panels
                    padding: Theme.gap
                    spacing: Theme.gap

                    Repeater {
                        model: [false, true]

                        Column {
                            required property bool modelData

                            spacing: Theme.gap / 2

                            BackGroundRect {
                                width: 120
                                height: 80
                                radius: Theme.radius
                                fillColor: 0xE8F5FC
                                strokeColor: 0x2CA6E0
                                weight: 2
                                highlight: parent.modelData
                            }
                            PlainText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: parent.modelData ? "highlight" : "plain"
                                color: Theme.mutedInk
                                font.pixelSize: Theme.captionSize
                            }
                        }
                    }
                }
            }
        }
        Family {
            skinStates: gallery.windowStates
            columns: 3
            captionGap: Theme.margin + Theme.gap
            ground: Theme.line
            settings: gallery.windowContent
            model: ["AlertDefaultWindowSkin", "AlertConfirmWindowSkin"]
        }
        Family {
            skinStates: gallery.windowStates
            columns: 3
            captionGap: Theme.gap
            ground: Theme.line
            settings: gallery.windowContent.replace('"Download"', '"Badge"') + `
                Picture {
                    parent: skin.contentGroup; anchors.centerIn: parent
                    height: Theme.badgeSize; source: Theme.image("badgeInfo/recordGraf1.png")
                }`
            zoom: 0.4
            model: ["PopupBadgeWindowSkin"]
        }
        Repeater {
            model: ["splash.svg", "background.svg", "logo.svg", "brelo.svg", gallery.defaultCover, "title_Connectvia.svg", "empty_shelf.svg", "avatar.svg", "badge_glow.svg", "favorite_title.svg", "spinner.svg", "window_close.svg", "icon_checkmark.png", "badgeInfo/recordGraf1.png", "badgeInfo/recordGraf2.png", "correctClass_160.png", "incorrectClass_240.png", "notattendClass_320.png"]

            Column {
                id: art

                required property string modelData
                readonly property bool small: /Class|title|checkmark|close|spinner/.test(modelData)

                spacing: Theme.gap / 2

                Card {
                    width: Math.max(picture.width + Theme.margin, 2 * Theme.touchSize)
                    height: 128
                    color: art.modelData.startsWith("favorite_title") ? Theme.blue : Theme.card

                    Picture {
                        id: picture
                        anchors.centerIn: parent
                        height: art.small ? 28 : 112
                        source: art.modelData.includes(":") ? art.modelData : Theme.image(art.modelData)
                    }
                }
                PlainText {
                    text: art.modelData.replace(/.*\//, "")
                    color: Theme.mutedInk
                    font.pixelSize: Theme.captionSize
                }
            }
        }
    }
}
