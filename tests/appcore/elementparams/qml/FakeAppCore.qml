import QtQuick 2.15

// The application object as the element pages see it: the BAOS build switch a
// test sets, and the dialogs the pages open.
QtObject {
    property bool knxBaosMode: false
    property var dialogs: []

    function reset() {
        knxBaosMode = false
        dialogs = []
    }

    function getAppKnxBaosMode() { return knxBaosMode }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text }])
    }
}
