import Brelo

// The text of a control.
PlainText {
    required property Control control

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? false
    text: control?.text ?? ""
}
