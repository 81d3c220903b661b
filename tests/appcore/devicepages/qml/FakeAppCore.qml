import QtQuick 2.15

// The application object as the device pages see it: the build switches a test sets, the
// dialogs, code entries and calls the pages make, and the pairing answer a test plays back.
QtObject {
    property bool knxBaosMode: false
    property bool cloudEnabled: true

    property var calls: []
    property var dialogs: []
    property var pinLocks: []

    // The pairing manager's answer as AppCore relays it, its password already emptied.
    signal processUiSendCodeResponse(bool match, var pairingData)
    // A pairing request that ended without an answer to its code (the panel unreachable).
    signal processUiPairingError(string description, int err)
    signal processScanDevicesResult(var scanModel, bool running)

    function reset() {
        knxBaosMode = false
        cloudEnabled = true
        calls = []
        dialogs = []
        pinLocks = []
    }

    function _record(name, args) {
        calls = calls.concat([{ name: name, args: args }])
    }
    function callsOf(name) {
        return calls.filter(function (call) { return call.name === name })
    }

    function getAppKnxBaosMode() { return knxBaosMode }
    function getAppCloudEnabled() { return cloudEnabled }
    function getAppInfoCompany() { return "Velko" }
    function getAppInfoProduct() { return "Pavonis" }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag,
                                    callback: callback }])
    }
    // The user's answer to the last dialog.
    function answerDialog(accepted) {
        var dialog = dialogs[dialogs.length - 1]
        dialog.callback.dlgCallback(dialog.tag, accepted)
    }
    function showPinLock(title, tag, callback) {
        pinLocks = pinLocks.concat([{ title: title, tag: tag, callback: callback }])
    }
    function showDevicePref(key) { _record("showDevicePref", [key]) }
    function switchDevice(key) { _record("switchDevice", [key]) }
    function sendPairingCode(code, host, serial) { _record("sendPairingCode", [code, host, serial]) }
    function startDeviceScan() { _record("startDeviceScan", []) }
    function showLoadingScreen(id) { }
    function hideLoadingScreen(id) { }
}
