import QtQuick 2.15

// The application object as the room and design pages see it: build switches a
// test sets, the data root, and the dialogs the pages open. Its root is the
// stand-in preference window, which holds the wizard openers.
QtObject {
    property bool gridSelection: true
    property bool colouredBackgrounds: true
    property string configRoot: "/data/Tavodesk/"
    property var dialogs: []

    function reset() {
        gridSelection = true
        colouredBackgrounds = true
        dialogs = []
    }

    function getRoot() { return prefWindow }
    function getConfigRootFolder() { return configRoot }
    function getProjectIndex() { return "1" }
    function getAppEnableVisuGridSelection() { return gridSelection }
    function getFeatureRoomBackgroundPicColored() { return colouredBackgrounds }
    function lockRuntime() {}
    function getElementById(key) { return dbman.element_store.model.getInstanceByKey(String(key)) }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag }])
    }
}
