import Brelo
import QtQuick

ScreenView {
    id: view

    required property LoginScreen model

    screen: model

    Grid {
        objectName: "main_login"
        anchors.centerIn: parent
        columns: view.model.portrait ? 1 : 2

        // In portrait the first group stands below the logo; in landscape it holds it.
        Item {
            width: view.model.login_vgroup1.width
            height: view.model.login_vgroup1.height + (view.model.portrait ? view.model.logoHeight : 0)

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.margin

                Picture {
                    objectName: "logoImg"
                    width: parent.width
                    height: view.model.logoHeight
                    source: Theme.image("logo.svg")
                }
                PlainText {
                    width: parent.width
                    text: "Read, take the tests, earn your badge."
                    color: Theme.mutedInk
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
        Item {
            width: view.model.login_vgroup2.width
            height: view.model.login_vgroup2.height

            Column {
                anchors.centerIn: parent
                spacing: view.model.loginBtnGap

                LoginButtons {
                    faces: view.model
                    email: view.model.login_breloBtn
                    facebook: view.model.login_facebookBtn
                    google: view.model.login_googleBtn
                    signUp: view.model.login_signupBtn
                    columns: view.model.buttonColumns
                }
                SkinButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    control: view.model.login_laterBtn
                    skin: TextButtonSkinLoginLater {
                    }
                }
                SkinButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    control: view.model.login_testBtn
                    skin: ButtonSkinGray {
                    }
                }
            }
        }
    }
}
