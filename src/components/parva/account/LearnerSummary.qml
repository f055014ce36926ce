import Brelo
import QtQuick
import QtQuick.Layouts

// Who is logged in, and with which provider.
RowLayout {
    id: summary

    required property SettingScreen model

    objectName: model.setting_login_hgroup.objectName
    visible: model.setting_login_hgroup.visible
    spacing: 0

    component Line: ControlText {
        Layout.fillWidth: true
        font.pixelSize: Theme.smallSize
        color: Theme.deepBlue
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Picture {
        objectName: summary.model.userPhotoImg.objectName
        visible: summary.model.userPhotoImg.visible
        Layout.leftMargin: Theme.margin
        Layout.preferredWidth: Theme.photoSize
        Layout.preferredHeight: Theme.photoSize
        source: String(summary.model.photo) || Theme.image("avatar.svg")
    }
    ColumnLayout {
        Layout.margins: Theme.margin
        spacing: Theme.gap / 4

        Line {
            control: summary.model.userNameTxt
            color: Theme.ink
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
        Line {
            control: summary.model.loginEmailTxt
            color: Theme.mutedInk
        }
        Line {
            control: summary.model.setting_breloBtn_login
        }
        Line {
            control: summary.model.setting_facebookBtn_login
        }
        Line {
            control: summary.model.setting_googleBtn_login
        }
    }
}
