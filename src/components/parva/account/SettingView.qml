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

        // Side by side where two columns fit, so that a desktop window shows every row at once.
        Item {
            id: sections

            readonly property bool wide: scroller.width >= 2 * Theme.readingWidth + 3 * Theme.margin

            x: Math.round((scroller.width - width) / 2)
            y: Theme.margin
            width: wide ? 2 * Theme.readingWidth + Theme.margin : Math.min(scroller.width - 2 * Theme.margin, Theme.readingWidth)
            height: wide ? Math.max(first.height, second.height) : second.y + second.height

            Column {
                id: first
                width: sections.wide ? Theme.readingWidth : parent.width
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
            }
            Column {
                id: second
                x: sections.wide ? first.width + Theme.margin : 0
                y: sections.wide ? 0 : first.height + Theme.margin
                width: first.width
                spacing: Theme.margin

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
    }
    ScrollHint {
        flickable: scroller
    }
}
