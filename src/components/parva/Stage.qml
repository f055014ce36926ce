import Brelo
import QtQuick

// Everything that the window shows beneath the web views, from back to front.
Backdrop {
    id: stage

    required property Screens screens
    required property PopupManager popups

    objectName: "brelo_bg"
    anchors.fill: parent

    // Behind the system's status bar, where no header covers it.
    Rectangle {
        width: parent.width
        height: Metrics.getStatusBarHeight
        color: Theme.deepBlue
    }
    Item {
        anchors.fill: parent
        enabled: !stage.popups.blocking || stage.popups.buried

        LoginView {
            model: stage.screens.brelo_login
        }
        ShelfView {
            model: stage.screens.brelo_mybook
        }
        FavoritesView {
            model: stage.screens.brelo_favorite
        }
        RecordView {
            model: stage.screens.brelo_record
        }
        BadgeInfoView {
            model: stage.screens.brelo_badgeInfo
        }
        BadgeListView {
            model: stage.screens.brelo_badgeList
        }
        SettingView {
            model: stage.screens.brelo_setting
            login: stage.screens.brelo_login
        }
        SiteHeaderView {
            model: stage.screens.brelo_library
        }
        SiteHeaderView {
            model: stage.screens.brelo_badgeUrl
        }
        WebLinkHeaderView {
            model: stage.screens.brelo_hdbreloweb
        }
        CloseHeaderView {
            model: stage.screens.brelo_hdclose
        }
        DebugHeaderView {
            model: stage.screens.brelo_viewMode
        }
        FooterView {
            model: stage.screens.brelo_FtPageChange
        }
        SkinButton {
            anchors.centerIn: parent
            control: stage.screens.homeToMybook
            skin: ButtonSkinGray {
            }
        }
    }
    PopupLayer {
        manager: stage.popups
    }
    SyncLoginHeaderView {
        model: stage.screens.syncLoginHeader
    }
}
