import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The platform's message box for dialogs asked for as native. A file of its
// own so that the dialogs module loads with the first native dialog, not at
// every start.
MessageDialog {
    id: nativeBox
    objectName: "mainModalBox"

    property int tag: 0
    property var callback: null

    signal answered(bool result)

    width: 400
    modality: Qt.WindowModal

    onAccepted: answered(true)
    onYes: answered(true)
    onRejected: answered(false)
    onNo: answered(false)
    onVisibleChanged: if (!visible) nativeBox.destroy()
}
