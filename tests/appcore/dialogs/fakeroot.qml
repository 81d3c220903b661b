import QtQuick 2.12

// Stands in for the root window and its runtime view: every function the
// application object invokes by name is recorded as {name, args}.
Item {
    id: root

    property var calls: []

    function record(name, args) {
        var list = calls;
        list.push({ "name": name, "args": Array.prototype.slice.call(args) });
        calls = list;
    }

    // Answers the last dialog the way the real modal box does.
    function answerLast(result) {
        for (var i = calls.length - 1; i >= 0; --i) {
            if (calls[i].name === "modalBox") {
                var callback = calls[i].args[6];
                if (callback && typeof callback.dlgCallback === "function")
                    callback.dlgCallback(calls[i].args[4], result);
                return;
            }
        }
    }

    function modalBox(text, description, msgType, buttons, tag, nativeDlg, callback) { record("modalBox", arguments) }
    function showPinLock(title, tag, callback, permission) { record("showPinLock", arguments) }
    function tempLoginWithUser(key) { record("tempLoginWithUser", arguments) }
    function close() { record("close", arguments) }

    Item {
        objectName: "appFrame"

        function showLoadingScreen(value, lockId) { root.record("showLoadingScreen", arguments) }
        function setLoadingScreenDescription(value) { root.record("setLoadingScreenDescription", arguments) }
        function setLock(value) { root.record("setLock", arguments) }
        function showNotificationsPopup() { root.record("showNotificationsPopup", arguments) }
    }
}
