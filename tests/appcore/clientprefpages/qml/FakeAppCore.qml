import QtQuick 2.15

// The application object as the client preference and date/time pages see it: the build switches
// a test sets, and the dialogs and calls the pages make. A language load records what the
// preferences file held at that moment.
QtObject {
    property bool knxBaosMode: false
    property bool knxBaosSoftwareProgSwitch: false
    property bool isBrandDevice: false
    property bool isBrandClient: false
    property bool autostartEnable: false
    property bool logEnable: true
    property bool demoModeAvailable: true
    property string appLang: "en_EN"

    property var calls: []
    property var dialogs: []

    function reset() {
        knxBaosMode = false
        knxBaosSoftwareProgSwitch = false
        isBrandDevice = false
        isBrandClient = false
        autostartEnable = false
        logEnable = true
        demoModeAvailable = true
        calls = []
        dialogs = []
    }

    function _record(name, args) {
        calls = calls.concat([{ name: name, args: args }])
    }
    function callsNamed(name) {
        return calls.filter(function (call) { return call.name === name })
    }

    function getAppKnxBaosMode() { return knxBaosMode }
    function getAppKnxBaosSoftwareProgSwitch() { return knxBaosSoftwareProgSwitch }
    function getAppAutostartEnable() { return autostartEnable }
    function getAppLogEnable() { return logEnable }
    function getAppDemoModeAvailable() { return demoModeAvailable }
    function getAppInfoAppname() { return "Tavodesk" }

    function showLoadingScreen(lockId) { _record("showLoadingScreen", [lockId]) }
    function hideLoadingScreen(lockId) { _record("hideLoadingScreen", [lockId]) }
    function setLanguage() { _record("setLanguage", [clientPrefFixture.userPrefFile().language]) }
    function demo_modeChanged(value) { _record("demo_modeChanged", [value]) }
    function lockRuntime() { _record("lockRuntime", []) }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag }])
    }
}
