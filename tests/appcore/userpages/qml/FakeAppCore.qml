import QtQuick 2.15

// The application object as the user pages see it: the user limit and PIN
// lengths, and the dialogs the pages show.
QtObject {
    property int limitUsers: 10
    property bool adminOnPanel: false
    property bool adminOnSmartDevice: false
    property bool ideConfigMode: true

    property var dialogs: []

    function reset() {
        limitUsers = 10
        dialogs = []
    }

    function getAdminPinMinLength() { return 5 }
    function getAdminPinMaxLength() { return 8 }
    function getUserPinMinLength() { return 4 }
    function getUserPinMaxLength() { return 8 }
    function getAppInfoCompany() { return "Velko" }
    function lockRuntime() {}

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag,
                                    callback: callback }])
    }
    // The user's answer to the last dialog.
    function answerDialog(accepted) {
        var dialog = dialogs[dialogs.length - 1]
        dialog.callback.dlgCallback(dialog.tag, accepted)
    }
}
