import QtQuick

// A book's cover with rounded corners. A large one takes long to decode, so the shelf does not wait for it.
Image {
    required property string address
    required property real radius

    asynchronous: true
    source: address && width > 0 ? address + "/" + (radius / width).toFixed(3) : ""
    sourceSize.width: width
    sourceSize.height: height
}
