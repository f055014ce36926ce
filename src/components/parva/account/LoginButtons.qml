import Brelo
import QtQuick

// The title and the four ways in, as the login screen and the settings screen both offer them.
Column {
    id: buttons

    required property LoginScreen faces
    required property Control email
    required property Control facebook
    required property Control google
    required property Control signUp
    property alias columns: grid.columns

    spacing: Theme.margin

    Picture {
        objectName: "title_Connectvia"
        anchors.horizontalCenter: parent.horizontalCenter
        source: Theme.image("title_Connectvia.svg")
    }
    Grid {
        id: grid
        objectName: "login_tilegroup"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: buttons.faces.loginBtnGap

        SkinButton {
            control: buttons.email
            skin: IconButtonSkinLoginBrelo {
                face: buttons.faces.breloFace
            }
        }
        SkinButton {
            control: buttons.facebook
            skin: IconButtonSkinLoginFacebook {
                face: buttons.faces.facebookFace
            }
        }
        SkinButton {
            control: buttons.google
            skin: IconButtonSkinLoginGoogle {
                face: buttons.faces.googleFace
            }
        }
        SkinButton {
            control: buttons.signUp
            skin: IconButtonSkinLoginCreate {
                face: buttons.faces.createFace
            }
        }
    }
}
