import Brelo

// One entry of the operation log.
RecordRow {
    objectName: "recOperationLogListIconItemRen"
    label: "【 操作時間 】：" + modelData.dateStr
    message: "【 操作内容 】：" + modelData.operationStr1 + " , " + modelData.operationStr2 + " , " + modelData.operationStr3 + " , " + modelData.operationStr4
    textColor: Theme.logInk
}
