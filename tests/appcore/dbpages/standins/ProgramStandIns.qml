import QtQuick 2.15

// What the project-database pages use of the application object and the preference window,
// recording what they call. The runner sets each as the context property of its name; reset()
// starts a test afresh.
QtObject {
    property QtObject appcore: QtObject {
        property bool adminOnPanel: false
        property bool adminOnSmartDevice: false
        property bool isBrandDevice: false
        property bool isBrandClient: false
        property bool baosMode: true
        property bool discardEnabled: true
        property bool terminalSupport: false
        property string terminalSuffix: ""
        property var calls: []
        property var dialogs: []
        property var fileDialogs: []
        // Work waiting for the window's next frame, run when a test draws one.
        property var frameWaits: []

        signal languageChanged(string lang)
        signal appGuiStatusChanged(int value)
        signal mainFileDialogAccepted(string tag, string file)

        function _record(name, args) {
            calls = calls.concat([{ name: name, args: args }])
        }
        function callsNamed(name) {
            return calls.filter(function (c) { return c.name === name })
        }
        function getAppConfFileSuffix() { return "tvd" }
        function getAppTerminalSupport() { return terminalSupport }
        function getAppTerminalSuffix() { return terminalSuffix }
        function getAppKnxBaosMode() { return baosMode }
        function getAppKnxBaosWriteBackEnableDiscard() { return discardEnabled }
        function getAppKnxBaosMemLimitDatabase() { return 40 }
        function getAppKnxBaosMemLimitSchedulers() { return 10 }
        function getAppKnxBaosMemLimitScenary() { return 10 }
        function getAppInfoProduct() { return "KNX Quillon" }
        function getVersionInfoAt(index) { return ["1", "0", "22"][index] }
        function getStandardLocation(kind) { return "/documents" }
        // The program's own file browser lists nothing here; the tests answer for it.
        function getFolderContent(path, filters) { return null }
        function getDrives() { return null }
        function getLocalizedInternalMemoryString() { return "Internal memory" }
        function showLoadingScreen(lock) { _record("showLoadingScreen", [lock]) }
        function hideLoadingScreen(lock) { _record("hideLoadingScreen", [lock]) }
        function onDbShowLoadingscreen() { _record("showLoadingScreen", [-1]) }
        function afterNextFrame(callback) { frameWaits = frameWaits.concat([callback]) }
        function drawFrame() {
            var waiting = frameWaits
            frameWaits = []
            for (var i = 0; i < waiting.length; ++i)
                waiting[i]()
        }
        function fileDialog(mode, title, suffix, defaultName, folder, filters, tag, dir) {
            fileDialogs = fileDialogs.concat([{ save: mode, title: title, suffix: suffix, defaultName: defaultName,
                                                folder: folder, filters: filters, tag: tag, dir: dir }])
        }
        function dlgBox(text, description, level, buttons, tag, nativeDialog, callback) {
            dialogs = dialogs.concat([{ text: text, description: description, level: level, buttons: buttons,
                                        tag: tag, callback: callback === undefined ? null : callback }])
        }
        // The user's answer to the last dialog.
        function answer(result) {
            var last = dialogs[dialogs.length - 1]
            last.callback.dlgCallback(last.tag, result)
        }
        // What the loading screen went through: "+" shown, "-" hidden, with the lock.
        function loadingScreen() {
            return calls.filter(function (c) {
                return c.name === "showLoadingScreen" || c.name === "hideLoadingScreen"
            }).map(function (c) {
                return (c.name === "showLoadingScreen" ? "+" : "-") + c.args[0]
            })
        }
    }

    property QtObject prefWindow: QtObject {
        property int navBarToolBtnType: -1
        property int prefWizardMode: 0
        property var pushes: []
        property int pops: 0
        property int popWizards: 0

        // The pages the tested pages reach by the window's ids; a test sets those it needs.
        property var prefStackConfigPluginsSmartbuttons: null
        property var prefStackConfigPluginsSmartbuttonstimeout: null
        property QtObject prefStackConfigVisuItems: QtObject {
            readonly property int listModeEdit: 0
            readonly property int listModeSelect: 1
            property string preftitle: ""
            property string selected_id: ""
            property string selection_tag: ""
            property int listMode: 0

            signal didSelection(string value, string tag)
            signal popped()
        }
        property QtObject prefStackConfigClientMan: QtObject {
            property string preftitle: ""
        }

        function setTitle(title) { }
        function prefStackPush(name, immed) { pushes = pushes.concat([name]) }
        function prefStackPop(index, immed) { ++pops }
        function prefStackPopWizard() { ++popWizards }
    }

    function reset() {
        appcore.adminOnPanel = false
        appcore.adminOnSmartDevice = false
        appcore.isBrandDevice = false
        appcore.isBrandClient = false
        appcore.baosMode = true
        appcore.discardEnabled = true
        appcore.terminalSupport = false
        appcore.terminalSuffix = ""
        appcore.calls = []
        appcore.dialogs = []
        appcore.fileDialogs = []
        appcore.frameWaits = []
        prefWindow.navBarToolBtnType = -1
        prefWindow.prefWizardMode = 0
        prefWindow.pushes = []
        prefWindow.pops = 0
        prefWindow.popWizards = 0
        prefWindow.prefStackConfigPluginsSmartbuttons = null
        prefWindow.prefStackConfigPluginsSmartbuttonstimeout = null
        var items = prefWindow.prefStackConfigVisuItems
        items.preftitle = ""
        items.selected_id = ""
        items.selection_tag = ""
        items.listMode = 0
        prefWindow.prefStackConfigClientMan.preftitle = ""
    }
}
