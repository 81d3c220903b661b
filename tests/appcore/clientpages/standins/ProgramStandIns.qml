import QtQuick 2.15
import Core.Models 1.0
import Core.Stores 1.0

// What the client, cloud and scan pages use of the program, recording what they call: the
// application object, the database manager with a real client model and cloud store, and the
// preference window. The runner sets each as the context property of its name; reset() starts a
// test afresh.
QtObject {
    property QtObject appcore: QtObject {
        property int maxClients: 10
        property var calls: []
        property var dialogs: []
        property var dialogCallbacks: []

        signal processUiPairingCode(string code, int expirey, int max_tries)
        signal processUiPairingFailed(int error_code)
        signal processUiPairingSuccess(string name)
        signal processUiRequestCloudTokenSuccess(string token)
        signal processUiRequestCloudTokenFailed(int error_code)
        signal processScanDevicesResult(var scanModel, bool running)

        function _record(name, args) {
            calls = calls.concat([{ name: name, args: args }])
        }
        function getAppPairingMaxClients() { return maxClients }
        function getAppCloudRegisterUrl() { return "https://register.example" }
        function showClientPref(key) { _record("showClientPref", [key]) }
        function generatePairingCode(name) { _record("generatePairingCode", [name]) }
        function abortPairing() { _record("abortPairing", []) }
        function requestCloudToken(user, password, id, description) {
            _record("requestCloudToken", [user, password, id, description])
        }
        function startDeviceScan() { _record("startDeviceScan", []) }
        function showLoadingScreen(lock) { _record("showLoadingScreen", [lock]) }
        function hideLoadingScreen(lock) { _record("hideLoadingScreen", [lock]) }
        function dlgBox(text, description, level, buttons, tag, nativeDialog, callback) {
            dialogs = dialogs.concat([{ text: text, description: description, level: level, buttons: buttons,
                                        tag: tag, nativeDialog: nativeDialog }])
            dialogCallbacks = dialogCallbacks.concat([callback === undefined ? null : callback])
        }
        function callsNamed(name) {
            return calls.filter(function (c) { return c.name === name })
        }
    }

    property QtObject dbman: QtObject {
        property string installationmaster: ""
        property string installationid: "inst-7"
        property string installationdescription: "Villa"
        property UsersModel modelusers: UsersModel {
        }
        property CloudStore cloud_store: CloudStore {
        }
        property var calls: []

        signal timeoutDeleteRtUser()
        signal dbRequestSetEnableCloud(bool enabled)
        signal dbRequestSetCloudApiToken(string token)

        function _record(name, args) {
            calls = calls.concat([{ name: name, args: args }])
        }
        function requestRtUsers() { _record("requestRtUsers", []) }
        function requestDeleteRtUser(key) { _record("requestDeleteRtUser", [key]) }
        function requestSetRtUserDescription(key, description) { _record("requestSetRtUserDescription", [key, description]) }
        function requestSetRtUserEnabled(key, enabled) { _record("requestSetRtUserEnabled", [key, enabled]) }
        function requestGetInstallationId() { _record("requestGetInstallationId", []) }
        function requestGetInstallationDescription() { _record("requestGetInstallationDescription", []) }
        function requestSetInstallationDescription(text) { _record("requestSetInstallationDescription", [text]) }
        function callsNamed(name) {
            return calls.filter(function (c) { return c.name === name })
        }
    }

    property QtObject prefWindow: QtObject {
        property int navBarToolBtnType: -1
        property bool visibleToolBtnAdd: false
        property bool disableToolBtnAdd: false
        property var pushes: []
        property int pops: 0
        property int popWizards: 0
        // The window's own pages, by file name, as the window hands them out.
        property var pages: ({})

        signal addItem()

        function ensurePages() { }
        function page(name) { return pages[name] === undefined ? null : pages[name] }
        function setTitle(title) { }
        function prefStackPush(name, immed) { pushes = pushes.concat([name]) }
        function prefStackPop(index, immed) { ++pops }
        function prefStackPopWizard() { ++popWizards }
    }

    function reset() {
        appcore.maxClients = 10
        appcore.calls = []
        appcore.dialogs = []
        appcore.dialogCallbacks = []
        dbman.installationmaster = ""
        dbman.installationdescription = "Villa"
        dbman.modelusers.clear()
        dbman.cloud_store.token = ""
        dbman.cloud_store.enabled = false
        dbman.cloud_store.status = CloudStore.NOT_CONNECTED
        dbman.calls = []
        prefWindow.navBarToolBtnType = -1
        prefWindow.visibleToolBtnAdd = false
        prefWindow.disableToolBtnAdd = false
        prefWindow.pushes = []
        prefWindow.pops = 0
        prefWindow.popWizards = 0
        prefWindow.pages = ({})
    }
}
