import QtQuick 2.15
import Core.Elements 1.0

// What the log pages use of the program, recording what they call: the application object, the
// database manager with real user preferences, and the preference window. The runner sets each
// as the context property of its name; reset() starts a test afresh.
QtObject {
    property QtObject appcore: QtObject {
        property bool isBrandDevice: false
        property string shareMode: ""
        property string appLang: ""
        property var calls: []

        function _record(name, args) {
            calls = calls.concat([{ name: name, args: args }])
        }
        function getAppLogShareMode() { return shareMode }
        function enableLocalLog(enable, level) { _record("enableLocalLog", [enable, level]) }
        function localLogSetLevel(level) { _record("localLogSetLevel", [level]) }
        function clearLocalLog() { _record("clearLocalLog", []) }
        function sendLocalLog() { _record("sendLocalLog", []) }
        function shareLocalLog() { _record("shareLocalLog", []) }
        function callNames() {
            return calls.map(function (c) { return c.name })
        }
    }

    property QtObject dbman: QtObject {
        property UserPref user_pref: UserPref {
        }
        // The preferences as they were at each write.
        property var writes: []

        function writeUserPref() {
            writes = writes.concat([{ log_enabled: user_pref.log_enabled, log_level: user_pref.log_level }])
        }
    }

    property QtObject prefWindow: QtObject {
        property int navBarToolBtnType: -1
        property bool visibleToolBtnAdd: true
        property var pushes: []
        property int pops: 0
        property var prefStackClientLogLevel: null

        signal addItem()

        function setTitle(title) { }
        function prefStackPush(name, immed) { pushes = pushes.concat([name]) }
        function prefStackPop(index, immed) { ++pops }
    }

    function reset() {
        appcore.isBrandDevice = false
        appcore.shareMode = ""
        appcore.calls = []
        dbman.user_pref.log_enabled = true
        dbman.user_pref.log_level = 4
        dbman.writes = []
        prefWindow.navBarToolBtnType = -1
        prefWindow.visibleToolBtnAdd = true
        prefWindow.pushes = []
        prefWindow.pops = 0
        prefWindow.prefStackClientLogLevel = null
    }
}
