import QtQuick 2.15

// The application object as the element pages see it: the build switches a test sets, the room
// being shown, and the dialogs the pages open.
QtObject {
    property bool knxBaosMode: false
    property bool featureLockUi: true
    property string brand: "TAVODESK"
    property string currentRoomId: "1"
    property bool pluginPresSimEnabled: true

    property var dialogs: []

    function reset() {
        knxBaosMode = false
        featureLockUi = true
        brand = "TAVODESK"
        currentRoomId = "1"
        pluginPresSimEnabled = true
        dialogs = []
    }

    function getAppKnxBaosMode() { return knxBaosMode }
    function getFeatureLockUi() { return featureLockUi }
    function getAppBrand() { return brand }
    function getCurrentRoomId() { return currentRoomId }
    function lockRuntime() { }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag }])
    }
}
