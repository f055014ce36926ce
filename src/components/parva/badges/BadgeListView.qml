import Brelo
import QtQuick

ScreenView {
    required property BadgeListScreen model

    screen: model
}
