import Brelo
import QtQuick

ScreenView {
    id: view

    required property BadgeListScreen model

    screen: model

    // By its address, so that the page is not even compiled at start-up.
    Loader {
        anchors.fill: parent
        active: view.model.visible
        Component.onCompleted: setSource("BadgeListPage.qml", {
                "model": view.model
            })
    }
}
