import Brelo
import QtQuick

// One question: its number, the correct and the given answer, and how they compare.
RecordRow {
    readonly property string status: modelData.icon === "correct" || modelData.icon === "incorrect" ? modelData.icon : "notattend"
    readonly property int density: Metrics.densityClass <= 160 ? 160 : Metrics.densityClass <= 240 ? 240 : 320

    objectName: "recTestResultListIconItemRen"
    label: "【 Question " + modelData.queNum + " 】"
    message: "正解：" + modelData.correctStr + " , 解答：" + modelData.ansStr
    icon: Theme.image(status + "Class_" + density + ".png")
    Accessible.name: label + " " + (status === "notattend" ? "not attempted" : status)
}
