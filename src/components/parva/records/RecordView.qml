import Brelo
import QtQuick

ScreenView {
    required property RecordScreen model

    screen: model
}
