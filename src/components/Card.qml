import Brelo
import QtQuick

// A white panel on the ground.
Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
}
