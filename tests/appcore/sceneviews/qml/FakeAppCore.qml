import QtQuick 2.15

// The application object as the scene views see it, recording the dialogs
// and the editor levels they open.
QtObject {
    property bool ideConfigMode: true
    property int limitElements: 300
    property int limitRoomElements: 25
    property var dialogs: []
    property var opened: []
    // The runtime view's frame, whose mainStackView the views walk; none unless a test sets one.
    property var appFrame: null

    function reset() {
        ideConfigMode = true
        dialogs = []
        opened = []
        appFrame = null
    }

    function dlgBox(header, body, level, buttons, tag, nativeDlg, callback) {
        dialogs = dialogs.concat([{ body: body, level: level, buttons: buttons, tag: tag, callback: callback }])
    }
    function showScenarioEdtiorView(data, view) { opened = opened.concat([{ data: data, view: view }]) }
    function getAppKnxBaosMode() { return false }
    function getAppKnxBaosWriteBack() { return false }
    function getCurrentRoomId() { return "1" }
    function getAppFrame() { return appFrame }
}
