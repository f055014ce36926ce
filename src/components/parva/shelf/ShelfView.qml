import Brelo
import QtQuick

ScreenView {
    required property ShelfScreen model

    screen: model
}
