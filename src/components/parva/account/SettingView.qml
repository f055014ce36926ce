import Brelo
import QtQuick

ScreenView {
    id: view

    required property SettingScreen model
    required property LoginScreen login

    screen: model

    HeaderBar {
        id: header
        objectName: "header_setting"
        title: "Settings"
        trailing: SkinButton {
            control: view.model.setting_synchroBtn
            skin: ImageButtonSkinHdSynchro {
            }
        }
    }
    Flickable {
        id: scroller
        objectName: "main_setting"
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.bottomMargin: Metrics.setFtHeight
        contentHeight: sections.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: sections
            x: Math.round((scroller.width - width) / 2)
            y: Theme.margin
            width: Math.min(scroller.width - 2 * Theme.margin, Theme.readingWidth)
            spacing: Theme.margin

            SettingSection {
                title: "Account"

                LoginButtons {
                    objectName: view.model.setting_logout_group.objectName
                    visible: view.model.setting_logout_group.visible
                    width: parent.width
                    topPadding: Theme.margin
                    bottomPadding: Theme.margin
                    columns: width >= 2 * view.login.breloFace.buttonWidth + view.login.loginBtnGap ? 2 : 1
                    faces: view.login
                    email: view.model.setting_breloBtn_logout
                    facebook: view.model.setting_facebookBtn_logout
                    google: view.model.setting_googleBtn_logout
                    signUp: view.model.setting_createBtn_logout
                }
                LearnerSummary {
                    width: parent.width
                    model: view.model
                }
                SettingRow {
                    control: view.model.BtnSyncnow
                }
                SettingRow {
                    control: view.model.BtnLogout
                }
            }
            SettingSection {
                title: "About"

                SettingFact {
                    caption: "Learner ID (press to copy)"
                    control: view.model.congnitoidTxt
                }
                SettingFact {
                    caption: "Reader"
                    control: view.model.epubviewerTxt
                }
                SettingRow {
                    control: view.model.termsofuse
                }
                SettingRow {
                    control: view.model.privacypolicy
                }
            }
            SettingSection {
                title: "This device: asks no confirmation"

                SettingRow {
                    control: view.model.setting_removeData
                }
            }
        }
    }
    ScrollHint {
        flickable: scroller
    }
}
