import QtQuick 2.15
import Core.Models 1.0

// What the root window and the runtime view use of the program, recording what they call: the
// application object (with a PIN check that knows one user and backs off like the real one) and
// the database manager. The runner sets each as the context property of its name; reset() starts
// a test afresh.
QtObject {
    property QtObject appcore: QtObject {
        property QtObject mainSwipeView: null
        property bool favoritesVisible: false
        property bool homepageVisible: true
        property bool pluginspageVisible: false
        property int roomMode: 0
        property bool isBrandDevice: false
        property bool ideConfigMode: true
        property bool adminOnPanel: false
        property bool adminOnSmartDevice: false

        // "plugins", "favorites", "home", "single" or a room page.
        property string currentPage: "home"
        property var calls: []
        property var logins: []
        property var pinChecks: []

        // The PIN check: "1234" is user "5" with the view and operation rights; five wrong codes
        // in a row lock it for 30 s.
        property int wrongCodes: 0
        property int lockedFor: 0
        property string confirmedUser: ""

        signal globalMouseDown(int posX, int posY)
        signal mainSwipeViewCurrentIndexChanged(int index)
        signal languageChanged(string lang)

        function _record(name, args) {
            calls = calls.concat([{ name: name, args: args }])
        }
        function count(name) {
            var n = 0
            for (var i = 0; i < calls.length; ++i) {
                if (calls[i].name === name)
                    ++n
            }
            return n
        }

        function pinCheck(code, permission, auth) {
            pinChecks = pinChecks.concat([{ code: code, permission: permission }])
            if (lockedFor > 0)
                return { match: false, user: "", retryAfter: lockedFor }
            if (code === "1234" && (permission & 3) === permission) {
                wrongCodes = 0
                confirmedUser = "5"
                return { match: true, user: "5", retryAfter: 0 }
            }
            ++wrongCodes
            if (wrongCodes >= 5)
                lockedFor = 30
            return { match: false, user: "", retryAfter: lockedFor }
        }
        function pinLockSeconds() { return lockedFor }
        function loginUser(key, temporary) {
            var accepted = key === "0" || key === confirmedUser
            confirmedUser = ""
            logins = logins.concat([{ key: key, temporary: temporary, accepted: accepted }])
            return accepted
        }

        function getAppInfoVersion() { return "1.0.22" }
        function getAppInfoProduct() { return "KNX Quillon" }
        function getAppIdeWindowKeepRatio() { return false }
        function getAppKnxBaosMode() { return true }
        function getAppFullscreenMode() { return false }
        function appIsDebug() { return false }
        function showNavigationBar(status, timeout) { _record("showNavigationBar", [status, timeout]) }
        function exitApp() { _record("exitApp", []) }
        function onPreferenceLoaded() { _record("onPreferenceLoaded", []) }
        function lockRuntime() { _record("lockRuntime", []) }
        function unlockRuntime() { _record("unlockRuntime", []) }
        function dlgBox(text, description, level, buttons, tag, nativeDialog) {
            _record("dlgBox", [text, description, level, buttons, tag, nativeDialog])
        }
        function gotoPage(index) { _record("gotoPage", [index]) }
        function isCurrentPageVisible() { return true }
        function isCurrentHomepage() { return currentPage === "home" }
        function isCurrentFavoritepage() { return currentPage === "favorites" }
        function isCurrentPluginspage() { return currentPage === "plugins" }
        function isCurrentSingleRoomPage() { return currentPage === "single" }
        function setSingleRoomMode(mode) {
            _record("setSingleRoomMode", [mode])
            roomMode = mode ? 1 : 0
        }
        function checkMainAdminAddButton() { _record("checkMainAdminAddButton", []) }
        function adminAddBtnClicked() { _record("adminAddBtnClicked", []) }
        function getPrefWindow() { return null }
    }

    property QtObject dbman: QtObject {
        property ConnectivityModel connectivity: ConnectivityModel {
            status: ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE
        }
        property QtObject notify_store: QtObject {
            property bool enabled: true
            property bool hasUnreadSysNotifications: false
            property bool hasUnreadUserNotifications: false
            signal newSystemNotificationTriggered(var dateTime, var systemNotification)
            signal newUserNotificationTriggered(var dateTime, var userNotification)
        }
        property QtObject element_store: QtObject {
            property int optionFlags: 0
            function getOptionFlag(flag) { return (optionFlags & flag) === flag }
        }
        property QtObject user_pref: QtObject {
            property bool discl_update: false
        }
        property QtObject presence_simulation: null
        // The preference window's pages are not this suite's: none of their views exists here.
        function fileExists(path) { return false }
        property bool enableTemperatureIndoor: false
        property bool enableTemperatureOutdoor: false
        property int userPrefWrites: 0

        signal uiUpdateElementOptions(var options)
        signal mainIndoorTemperatureChanged(double value)
        signal mainOutdoorTemperatureChanged(double value)
        signal rtSystemDateTimeChanged(var datetime)
        signal processMigration(bool migration_running, string migration_type, string version_from,
                                string version_to, int migration_error)

        function writeUserPref() { ++userPrefWrites }
        // As the manager: an invalid moment stays invalid.
        function dateTimeAddSeconds(seconds, moment) {
            if (!(moment instanceof Date) || isNaN(moment.getTime()))
                return new Date(NaN)
            return new Date(moment.getTime() + seconds * 1000)
        }
    }

    function reset() {
        appcore.calls = []
        appcore.logins = []
        appcore.pinChecks = []
        appcore.wrongCodes = 0
        appcore.lockedFor = 0
        appcore.confirmedUser = ""
        appcore.currentPage = "home"
        appcore.roomMode = 0
        appcore.favoritesVisible = false
        appcore.pluginspageVisible = false
        appcore.homepageVisible = true
        appcore.isBrandDevice = false
        dbman.connectivity.status = ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE
        dbman.element_store.optionFlags = 0
        dbman.userPrefWrites = 0
    }
}
