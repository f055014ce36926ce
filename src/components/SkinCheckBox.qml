import Brelo
import QtQuick

SkinToggle {
    Accessible.role: Accessible.CheckBox
    Accessible.onToggleAction: press()
}
