import Brelo
import QtQuick

TitledWindow {
    id: view

    required property BadgePopup popup

    control: popup?.badgeWin ?? null
    active: popup?.active ?? false
    onCloseRequested: popup.badgeWin_closeHandler()
    skin: PopupBadgeWindowSkin {
    }

    Repeater {
        model: view.popup ? [view.popup.badgeWin_name1, view.popup.badgeWin_namew2, view.popup.badgeWin_issued, view.popup.badgeWin_url, view.popup.badgeWin_description, view.popup.badgeWin_criteria] : []

        PopupMessage {
            required property Control modelData

            width: parent?.width ?? 0
            control: modelData
        }
    }
}
