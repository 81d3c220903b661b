import QtQuick 2.15

// The application object as the driver pages see it: the build switches and
// limits a test sets, and the dialogs and calls the pages make.
QtObject {
    property bool knxBaosMode: false
    property bool ideOnlyMode: false
    property int limitDriverKnx: 1
    property int limitEnabledDriverKnx: 1
    property bool adminOnPanel: false
    property bool adminOnSmartDevice: false
    property bool ideConfigMode: true

    property var calls: []
    property var dialogs: []

    function reset() {
        knxBaosMode = false
        ideOnlyMode = false
        limitDriverKnx = 1
        limitEnabledDriverKnx = 1
        calls = []
        dialogs = []
    }

    function getAppKnxBaosMode() { return knxBaosMode }
    function getAppIdeOnlyMode() { return ideOnlyMode }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag,
                                    callback: callback }])
    }
    // The user's answer to the last dialog.
    function answerDialog(accepted) {
        var dialog = dialogs[dialogs.length - 1]
        dialog.callback.dlgCallback(dialog.tag, accepted)
    }
    function showDriverKnxPref(key) {
        calls = calls.concat([{ name: "showDriverKnxPref", args: [key] }])
    }
}
