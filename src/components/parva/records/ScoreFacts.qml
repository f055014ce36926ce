pragma ComponentBehavior: Bound
import Brelo
import QtQuick

// Passed or not, and the figures behind that as the legend of the ring.
Column {
    id: facts

    required property ScoreDisplay score

    objectName: score.testResultFeedback.objectName
    visible: score.testResultFeedback.visible
    spacing: Theme.gap / 2

    component Verdict: Row {
        id: verdict

        required property Control control
        required property string picture

        objectName: control.objectName
        visible: control.visible
        spacing: Theme.gap
        bottomPadding: Theme.gap / 2

        Picture {
            width: Theme.statusIconSize
            height: width
            source: Theme.image(verdict.picture)
        }
        PlainText {
            height: Theme.statusIconSize
            verticalAlignment: Text.AlignVCenter
            text: verdict.control.text
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
    }
    component Figure: ControlText {
        property alias dotColor: dot.color

        leftPadding: Theme.statusIconSize + Theme.gap / 2

        Rectangle {
            id: dot
            x: (Theme.statusIconSize - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.dotSize
            height: width
            radius: width / 2
        }
    }

    Verdict {
        control: facts.score.passImage
        picture: "badgeInfo/recordGraf1.png"
    }
    Verdict {
        control: facts.score.failImage
        picture: "badgeInfo/recordGraf2.png"
    }
    Figure {
        control: facts.score.scoreLB2
        dotColor: Theme.blue
    }
    Figure {
        control: facts.score.scoreLB4
        dotColor: Theme.orange
    }
    ControlText {
        control: facts.score.scoreLB5
        leftPadding: Theme.statusIconSize + Theme.gap
        color: Theme.mutedInk
    }
}
