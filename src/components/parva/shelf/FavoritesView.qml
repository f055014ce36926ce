import Brelo
import QtQuick

ScreenView {
    required property FavoritesScreen model

    screen: model
}
