import Brelo
import QtQuick

// What lies on the placeholder cover of a book that is not downloaded: its title, its chapter and the sign
// that a tap fetches it.
Item {
    id: face

    required property BookTile book
    readonly property int padding: Math.round(width / 12)
    readonly property int letterSize: Math.max(Theme.tinySize, Math.min(Theme.headingSize, width / 7.5))

    // The letters shrink before a word is broken. Japanese has no words to keep whole.
    TextMetrics {
        id: longestWord
        text: (title.text.match(/[!-\u052F]+/g) ?? []).reduce((longest, word) => word.length > longest.length ? word : longest, "")
        font.family: Theme.fontFamily
        font.pixelSize: face.letterSize
        font.weight: Font.DemiBold
    }
    PlainText {
        id: title
        objectName: "booktitle"
        x: face.padding
        y: face.padding
        width: face.width - 1.5 * face.padding
        height: sign.y - y
        text: face.book?.booktitleName ?? ""
        font.pixelSize: Math.max(Theme.tinySize, Math.floor(face.letterSize * Math.min(1, (width - 2) / Math.max(1, longestWord.advanceWidth))))
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    PlainText {
        objectName: "bookchapnum"
        anchors.verticalCenter: sign.verticalCenter
        x: face.padding * 1.5
        width: sign.x - x - face.padding
        text: face.book?.bookchapterid ?? ""
        color: Theme.deepBlue
        font.pixelSize: face.letterSize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Rectangle {
        id: sign
        x: face.width - width - Math.round(face.padding / 2)
        y: face.height - height - Math.round(face.padding / 2)
        width: 2 * Math.round(face.width / 8)
        height: width
        radius: width / 2
        color: Theme.card
        visible: !face.book?.thumb_chkBox.visible

        Picture {
            anchors.centerIn: parent
            width: 2 * Math.round(sign.width / 3)
            height: width
            source: Theme.image("list_icon_downloadBtn.png")
        }
    }
}
