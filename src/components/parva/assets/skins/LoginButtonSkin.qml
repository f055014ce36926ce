import Brelo
import QtQuick

// A login button: a picture with two frames under lettering of its own. The frame belongs to `face`, not to
// the button's state, so all the buttons that share a face change together. The picture grows with the
// window; the lettering keeps the size of the other text.
ButtonSkin {
    id: skin

    required property LoginButtonFace face
    // The frames are the files login_<provider>_1.svg and login_<provider>_2.svg.
    required property string provider
    required property string lettering
    property color letteringColor: Theme.ink

    implicitWidth: picture.width
    implicitHeight: picture.height
    onPointerEntered: face?.pointerEntered()
    onPointerLeft: face?.pointerLeft()
    onPointerPressed: face?.pointerPressed()
    onPointerReleased: face?.pointerReleased()

    Picture {
        id: picture
        objectName: "picture"
        anchors.centerIn: parent
        width: Math.floor(skin.face?.buttonWidth ?? 0)
        height: Math.floor(skin.face?.buttonHeight ?? 0)
        fillMode: Image.Stretch
        source: Theme.image("login_" + skin.provider + "_" + (skin.face?.frame ?? 1) + ".svg")
    }
    SkinLabel {
        anchors.fill: picture
        anchors.margins: Theme.gap
        text: skin.lettering
        color: skin.letteringColor
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
    }
}
