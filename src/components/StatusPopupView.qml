import Brelo
import QtQuick

Item {
    required property StatusPopup popup
}
