import Brelo
import QtQuick

// The control sheet: every skin in every state, and the artwork.
Rectangle {
    id: gallery

    readonly property var toggleStates: ["up", "over", "down", "disabled", "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]
    readonly property var windowStates: ["normal", "inactive", "disabled", "normalWithControlBar", "inactiveWithControlBar", "disabledWithControlBar"]

    anchors.fill: parent
    color: Theme.ground

    // Each of `skins` once for each of `skinStates`.
    component Family: Repeater {
        id: family

        property var skinStates: ["up", "over", "down", "disabled"]
        property color ground: Theme.card
        property string settings: 'label: "Label"'
        property real zoom: 1

        delegate: Component {
            Column {
                id: entry

                required property string modelData

                spacing: Theme.gap / 2
                Component.onCompleted: {
                    for (const state of family.skinStates) {
                        Qt.createQmlObject(`import Brelo; import QtQuick
                        Item {
                            width: skin.width * skin.scale; height: skin.height * skin.scale
                            ${modelData} {
                                id: skin; currentState: "${state}"; ${family.settings}
                                scale: ${family.zoom}; transformOrigin: Item.TopLeft
                            }
                        }`, row);
                    }
                }

                PlainText {
                    text: entry.modelData
                    color: Theme.mutedInk
                    font.pixelSize: Theme.captionSize
                }
                Card {
                    width: row.width
                    height: row.height
                    color: family.ground

                    Row {
                        id: row
                        padding: Theme.gap
                        spacing: Theme.gap
                    }
                }
            }
        }
    }

    Flow {
        anchors.fill: parent
        padding: Theme.margin
        spacing: Theme.margin

        Family {
            ground: Theme.blue
            model: ["Close", "Back_white", "Forward_white", "Home", "Back", "Forward", "BacktoMybook", "Send", "Synchro", "Badge"].map(name => "ImageButtonSkinHd" + name).concat(["TextButtonSkinDefault", "TextButtonSkinHdDataUpload", "TextButtonSkinHdDataClear"])
        }
        Family {
            model: ["ImageButtonSkinBadgeInfoDetail", "ImageButtonSkinFvRead", "ImageButtonSkinFvDownload", "SettingButtonSkinDefault", "ButtonSkinGray", "AlertButtonSkin_L", "AlertButtonSkin_R", "TextButtonSkinLoginLater"]
        }
        Family {
            settings: "width: Theme.touchSize; height: width"
            model: ["ImageButtonSkinMybookThumbnail", "ImageButtonSkinBadgelistThumbnail"]
        }
        Family {
            skinStates: gallery.toggleStates
            settings: ""
            model: ["Setting", "Library", "Mybook", "Badge"].map(name => "ImageToggleButtonSkinFt" + name).concat(["ImageCheckButtonSkinMybookThumbnail", "ImageCheckButtonSkinFavoriteList"])
        }
        Family {
            skinStates: ["up", "down"]
            settings: 'face: currentState === "up" ? frame1 : frame2'
            model: ["Brelo", "Facebook", "Google", "Create"].map(name => "IconButtonSkinLogin" + name)
        }
        Family {
            skinStates: gallery.windowStates
            ground: Theme.line
            settings: 'title: "Title"'
            zoom: 0.6
            model: ["AlertDefaultWindowSkin", "AlertConfirmWindowSkin"]
        }
        Family {
            skinStates: gallery.windowStates
            ground: Theme.line
            settings: 'title: "Title"'
            zoom: 1 / 3
            model: ["PopupBadgeWindowSkin"]
        }
        Repeater {
            model: ["splash.svg", "background.svg", "logo.svg", "brelo.svg", "title_Connectvia.svg", "empty_shelf.svg", "avatar.svg", "favorite_title.svg", "icon_checkmark.png", "badgeInfo/recordGraf1.png", "badgeInfo/recordGraf2.png", "correctClass_160.png", "incorrectClass_240.png", "notattendClass_320.png"]

            Card {
                required property string modelData

                width: picture.width + Theme.margin
                height: 128
                color: modelData === "favorite_title.svg" ? Theme.blue : Theme.card

                Picture {
                    id: picture
                    anchors.centerIn: parent
                    height: /Class|title|checkmark/.test(parent.modelData) ? 28 : 112
                    source: Theme.image(parent.modelData)
                }
            }
        }
    }
}
