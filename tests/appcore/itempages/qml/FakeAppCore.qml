import QtQuick 2.15

// The application object as the item pages see it: the BAOS build switch a test sets, the
// dialogs the pages show, and the item wizard the list opens (handed to the window as the real
// application object does).
QtObject {
    property bool knxBaosMode: false
    property var calls: []
    property var dialogs: []

    function reset() {
        knxBaosMode = false
        calls = []
        dialogs = []
    }

    function getAppKnxBaosMode() { return knxBaosMode }
    function getAppIdeOnlyMode() { return false }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag }])
    }
    function showItemPref(key) {
        calls = calls.concat([{ name: "showItemPref", args: [key] }])
        prefWindow.adminWizardItem(key)
    }
}
