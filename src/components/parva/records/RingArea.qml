import Brelo
import QtQuick

// The score ring, which grows into place whenever it is shown, with the score in its middle.
Item {
    id: area

    required property ScoreDisplay score
    property alias outerRadius: ring.outerRadius
    property alias background: ring.background

    objectName: score.testResultbase.objectName
    visible: score.testResultbase.visible

    Column {
        anchors.centerIn: parent

        ControlText {
            width: area.width
            control: area.score.scoreLB
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Math.round(area.outerRadius * Theme.scoreSizePerRadius)
            font.weight: Font.Bold
        }
        ControlText {
            width: area.width
            control: area.score.scoreLB3
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
        }
    }
    ScoreRing {
        id: ring
        objectName: "scoreRing"
        anchors.fill: parent
        rightSweep: area.score.rightSweep
        wrongSweep: area.score.wrongSweep
        rightColor: Theme.blue
        wrongColor: Theme.orange
        transformOrigin: Item.TopLeft

        NumberAnimation on scale  {
            objectName: "zoom"
            running: ring.visible
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.InOutElastic
        }
    }
}
