import QtQuick 2.15

// The application object as tiles and detail views see it, recording what
// they ask for. Its PIN check knows two codes: "1234" is user "5", who may
// operate, and "7777" user "6", who may only look.
QtObject {
    property int roomMode: 0
    property bool adminOnPanel: false
    property bool adminOnSmartDevice: false
    property bool ideConfigMode: true
    property int limitElements: 300
    property QtObject frame: null

    property var pinLocks: []
    property var detailViews: []
    property var tempLogins: []
    property var calls: []
    property var dialogs: []

    function reset() {
        roomMode = 0
        adminOnPanel = false
        adminOnSmartDevice = false
        ideConfigMode = true
        limitElements = 300
        frame = null
        pinLocks = []
        detailViews = []
        tempLogins = []
        calls = []
        dialogs = []
    }

    function _record(name, args) {
        calls = calls.concat([{ name: name, args: args }])
    }

    function dlgBox(title, text, icon, buttons, tag, modal, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, buttons: buttons, tag: tag, callback: callback }])
    }
    function getAppKnxBaosMode() { return false }
    function getAppKnxBaosWriteBack() { return false }
    function getAppIdeOnlyMode() { return false }
    function getAppFrame() { return frame }
    function showPinLock(title, tag, callback, permission) {
        pinLocks = pinLocks.concat([{ title: title, tag: tag, callback: callback, permission: permission }])
    }
    function pinCheck(code, permission, auth) {
        var bits = code === "1234" ? 3 : (code === "7777" ? 1 : -1)
        if (bits < 0)
            return { match: false, user: "" }
        var user = code === "1234" ? "5" : "6"
        return { match: (bits & permission) === permission, user: user }
    }
    function tempLoginWithUser(key) { tempLogins = tempLogins.concat([key]) }
    function showDetailView(element, origin) {
        detailViews = detailViews.concat([{ element: element, origin: origin }])
    }
    function showElementAdvancedPref(key) { _record("showElementAdvancedPref", [key]) }
    function showElementFunctionPref(key) { _record("showElementFunctionPref", [key]) }
    function copyElement(key, room) { _record("copyElement", [key, room]); return "" }
    function deleteUiObject(object) { _record("deleteUiObject", []) }
    function favoritesAdd(object) { _record("favoritesAdd", [object]) }
    function favoritesRemove(object) { _record("favoritesRemove", [object]) }
    function showScenarioEdtiorView(element, view) { _record("showScenarioEdtiorView", [view]) }
    function showTimeScheduleView(element, view) { _record("showTimeScheduleView", [view]) }
}
