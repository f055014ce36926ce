import Brelo
import QtQuick

ScreenView {
    required property BadgeInfoScreen model

    screen: model
}
