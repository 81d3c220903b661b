import QtQuick 2.15

// The application object as the notification and presence-simulation views
// see it, recording the dialogs and detail views they ask for. Every PIN is
// refused: the tests log the user in who may act.
QtObject {
    property string appLang: "en_EN"
    property QtObject frame: null
    property QtObject prefWindow: null
    property var dialogs: []
    property var detailViews: []
    property var pinLocks: []

    function reset() {
        frame = null
        prefWindow = null
        dialogs = []
        detailViews = []
        pinLocks = []
    }

    function dlgBox(text, description, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ text: text, description: description, level: level, buttons: buttons,
                                    tag: tag, callback: callback }])
    }
    // Answers the last dialog as the user would.
    function answerLast(result) {
        var dialog = dialogs[dialogs.length - 1]
        if (dialog.callback && typeof dialog.callback.dlgCallback === "function")
            dialog.callback.dlgCallback(dialog.tag, result)
    }
    function showDetailView(element, origin, name, parameters) {
        detailViews = detailViews.concat([{ element: element, name: name === undefined ? "none" : name,
                                            parameters: parameters === undefined ? [] : parameters }])
    }
    function showPinLock(title, tag, callback, permission) {
        pinLocks = pinLocks.concat([{ tag: tag, callback: callback, permission: permission }])
    }
    function pinCheck(code, permission, auth) { return { match: false, user: "" } }
    function tempLoginWithUser(key) { }
    function getAppFrame() { return frame }
    function getPrefWindow() { return prefWindow }
    function getAppKnxBaosMode() { return false }
    function getAppKnxBaosWriteBack() { return false }
    function getAppIdeOnlyMode() { return false }
    function showScenarioEdtiorView(element, view) { }
    function showTimeScheduleView(element, view) { }
    function showElementAdvancedPref(key) { }
    function showElementFunctionPref(key) { }
    function favoritesAdd(object) { }
    function favoritesRemove(object) { }
    property int roomMode: 0
    property bool adminOnPanel: false
    property bool adminOnSmartDevice: false
    property bool ideConfigMode: true
    property int limitElements: 300
}
