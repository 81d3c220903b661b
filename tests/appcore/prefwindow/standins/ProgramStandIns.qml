import QtQuick 2.15
import Core.AppCore 1.0
import Core.Elements 1.0

// What the preference window and its first pages use of the program, recording what they call:
// the application object with the build settings as properties, the database manager, the root
// window and, for pages tested alone, the preference window. The runner sets each as the context
// property of its name; reset() starts a test afresh.
QtObject {
    id: standIns

    property var calls: []
    // The folder of the stand-in pages (a file URL ending in "/"), and the page files in it.
    property string stubFolder: ""
    property var stubFiles: []
    // The picture tool uses the program's own views: every view in the resource exists then.
    property bool realViews: false

    function record(name, args) {
        calls = calls.concat([{ "name": name, "args": Array.prototype.slice.call(args) }])
    }
    function callsNamed(name) {
        return calls.filter(function (c) { return c.name === name })
    }

    function reset() {
        calls = []
        appcore.appGuiStatus = AppCore.APP_GUI_STATUS_INITIALIZED
        appcore.ideConfigMode = true
        appcore.adminOnPanel = false
        appcore.adminOnSmartDevice = false
        appcore.isBrandDevice = false
        appcore.version_core = ""
        appcore.ideOnly = true
        appcore.baosMode = true
        appcore.progSwitch = true
        appcore.pairing = true
        appcore.launcherLink = false
        appcore.cleanerLink = false
        appcore.writeBack = false
        appcore.demoAvailable = true
        appcore.cloud = false
        dbman.demo = false
        dbman.withDevices = false
        dbman.currentKey = ""
        dbman.astro = false
        dbman.baosEtsProgMode = false
    }

    property QtObject appcore: QtObject {
        property int appGuiStatus: AppCore.APP_GUI_STATUS_INITIALIZED
        property bool ideConfigMode: true
        property bool adminOnPanel: false
        property bool adminOnSmartDevice: false
        property bool isBrandDevice: false
        property string version_core: ""
        property bool ideOnly: true
        property bool baosMode: true
        property bool progSwitch: true
        property bool pairing: true
        property bool launcherLink: false
        property bool cleanerLink: false
        property bool writeBack: false
        property bool demoAvailable: true
        property bool cloud: false

        // The elements getElementById knows: a room and a switch.
        property QtObject room: QtObject {
            function getTypeIndex() { return Element.ELEMENT_TYPE_ROOM }
        }
        property QtObject light: QtObject {
            function getTypeIndex() { return Element.ELEMENT_TYPE_ONOFF }
        }

        function getRoot() { return standIns.root }
        function lockRuntime() { standIns.record("lockRuntime", arguments) }
        function getElementById(key) { return key === "room1" ? room : key === "light1" ? light : null }
        function showPinLock(title, tag, callback, permission) { standIns.record("showPinLock", arguments) }
        // The administrator's code is 12345; 54321 belongs to user 7, who holds the administration right too.
        function pinCheck(code, permission, auth) {
            standIns.record("pinCheck", arguments)
            if (code === "12345")
                return { "match": true, "user": "99" }
            if (code === "54321")
                return { "match": true, "user": "7" }
            return { "match": false, "user": "" }
        }
        function showLauncherPref(perm, master) { standIns.record("showLauncherPref", arguments) }
        function showNavigationBar(status, timeout) { standIns.record("showNavigationBar", arguments) }
        function startScreenCleaner() { standIns.record("startScreenCleaner", arguments) }
        function getAppInfoAppname() { return "Tavodesk" }
        function getAppInfoCompany() { return "Velko" }
        function getAppInfoVersion() { return "1.0.22" }
        function getAppInfoCopyright() { return "2026 Velko" }
        function getAppInfoWebsite() { return "www.velko.example" }
        function getAppInfoMail() { return "support@velko.example" }
        function getAppInfoPhone() { return "+49 761 000000" }
        function getAppBuildInfo() { return ["build 2026-12-17"] }
        function getAppDeviceBrowserLinkEnabled() { return true }
        function getAppDeviceMailLinkEnabled() { return true }
        function getAppIdeOnlyMode() { return ideOnly }
        function getAppKnxBaosMode() { return baosMode }
        function getAppKnxBaosSoftwareProgSwitch() { return progSwitch }
        function getAppKnxBaosWriteBack() { return writeBack }
        function getAppDemoModeAvailable() { return demoAvailable }
        function getAppPairingSupported() { return pairing }
        function getAppEnableLauncherPrefLink() { return launcherLink }
        function getAppEnableScreenCleanerLink() { return cleanerLink }
        function getAppFullscreenMode() { return false }
        function getAppCloudEnabled() { return cloud }
        function getPluginAstroclockEnabled() { return true }
        function getPluginDateTimeSynchEnabled() { return true }
        function getPluginPresenceSimulationEnabled() { return true }
        function getPluginScenarioSmartbuttonEnabled() { return true }
    }

    property QtObject dbman: QtObject {
        property bool demo: false
        property bool withDevices: false
        property string currentKey: ""
        property bool astro: false
        property bool baosEtsProgMode: false

        property QtObject user_pref: QtObject {
            property bool demo_mode: dbman.demo
        }
        property QtObject general: QtObject {
            property bool enable_astro: dbman.astro
        }
        property QtObject user_store: QtObject {
            property bool masterlogin: false
            function getLocalizedUserName(key) { return key === "99" ? "Administrator" : "User " + key }
        }
        property QtObject _devices: QtObject {
            property string currentKey: dbman.currentKey
            property QtObject panel: QtObject { property string name: "Living room panel" }
            function getInstanceByKey(key) { return key === "3" ? panel : null }
            function getLocalizedLabelNoDevice() { return "No device" }
        }
        readonly property QtObject device_store: withDevices ? _devices : null

        function requestSetBaosEtsProgrammingMode(value) { standIns.record("requestSetBaosEtsProgrammingMode", arguments) }
        // Only the stand-in pages exist, as files of the stand-in folder.
        function fileExists(path) {
            if (standIns.realViews && path.indexOf(":/") === 0)
                return true
            for (var i = 0; i < standIns.stubFiles.length; ++i) {
                if (path === standIns.stubFolder.substring(7) + standIns.stubFiles[i])
                    return true
            }
            return false
        }
    }

    property QtObject root: QtObject {
        function hidePrefs() { standIns.record("hidePrefs", arguments) }
        function _showPrefs() { standIns.record("_showPrefs", arguments) }
        function loginWithUser(key, timeout) { standIns.record("loginWithUser", arguments); return true }
        function logout() { standIns.record("logout", arguments) }
        function adminWizardDateTimeSynchronization() { standIns.record("adminWizardDateTimeSynchronization", arguments) }
        function adminWizardPluginsPresSim() { standIns.record("adminWizardPluginsPresSim", arguments) }
        function adminWizardPluginsSmartbuttons() { standIns.record("adminWizardPluginsSmartbuttons", arguments) }
    }

    // The preference window as a page tested alone sees it.
    property QtObject prefWindow: QtObject {
        property bool visibleToolBtnAdd: true
        property var prefStackConfigDateTimeAstroclock: QtObject { property string preftitle: "Astronomical clock" }
        property var prefStackConfigExportImport: null
        function prefStackPush(name, immed) { standIns.record("prefStackPush", arguments) }
        function prefStackPop(index, immed) { standIns.record("prefStackPop", arguments) }
        function setTitle(text) { }
    }
}
