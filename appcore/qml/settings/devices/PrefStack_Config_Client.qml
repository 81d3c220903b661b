import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The installation's name as paired clients see it, and the way to the client list. The name is
// the core's: the page edits a pending copy and counts a save as done only when the core reports
// the new name back.
PrefStack_Template_List {
    id: _pairingPage
    objectName: "PrefStack_Config_Client"

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string pendingDescription: ""
    property bool _saveRunning: false
    // How long the core has to confirm a new name.
    property int saveTimeout: 10000

    readonly property string _msgRequiredTitle: qsTr("Device identification required!",
        "PrefStack_Config_Client: Client localhost description required title")
    readonly property string _msgRequiredDescription: qsTr("Please enter an identification name for this device and retry",
        "PrefStack_Config_Client: Client localhost description required description")
    readonly property string _msgSavedTitle: qsTr("Device identification saved correctly!",
        "PrefStack_Config_Client: Client localhost description saved success title")
    readonly property string _msgFailedTitle: qsTr("Save device identification failed!",
        "PrefStack_Config_Client: save client localhost description failed title")
    readonly property string _msgFailedDescription: qsTr("Please retry",
        "PrefStack_Config_Client: save client localhost description failed description")

    preftitle: qsTr("Pairing", "PrefStack_Config_Client: Client local settings title")

    function _dialog(text, description) {
        if (application)
            application.dlgBox(text, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _takeStored() {
        pendingDescription = database && database.installationdescription ? database.installationdescription : ""
        _clientsEntry.entryDisabled = pendingDescription === ""
        console.log("Displaying installation description: " + pendingDescription)
        mainListFilter.update()
    }

    function _show() {
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (database)
            database.requestGetInstallationDescription()
        _saveRunning = false
        _takeStored()
    }

    function _endSave() {
        _saveTimer.stop()
        _saveRunning = false
        if (application)
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
    }

    function aboutToSave() {
        if (pendingDescription === "") {
            _dialog(_msgRequiredTitle, _msgRequiredDescription)
            return
        }
        if (!database)
            return
        _saveRunning = true
        _saveTimer.restart()
        if (application)
            application.showLoadingScreen(AppCore.LSLID_NOLOCK)
        database.requestSetInstallationDescription(pendingDescription)
    }

    function openClients() {
        if (pendingDescription === "") {
            _dialog(_msgRequiredTitle, _msgRequiredDescription)
            return
        }
        if (!prefStack)
            return
        if (prefStack.prefStackConfigClientMan)
            prefStack.prefStackConfigClientMan.preftitle = preftitle
        prefStack.prefStackPush("PrefStack_Config_ClientMan")
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: {
        if (visible)
            _show()
        else
            pendingDescription = ""
    }
    onPopped: if (prefStack) prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE

    Timer {
        id: _saveTimer
        interval: _pairingPage.saveTimeout
        onTriggered: {
            _pairingPage._endSave()
            _pairingPage._dialog(_pairingPage._msgFailedTitle, _pairingPage._msgFailedDescription)
        }
    }

    Connections {
        target: _pairingPage.database
        ignoreUnknownSignals: true
        function onInstallationdescriptionChanged() {
            var stored = _pairingPage.database.installationdescription
            if (_pairingPage._saveRunning && stored === _pairingPage.pendingDescription) {
                _pairingPage._endSave()
                _pairingPage._dialog(_pairingPage._msgSavedTitle, "")
            }
            _pairingPage._takeStored()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "installation_id"
                entryTitle: qsTr("Device identification", "PrefStack_Config_Client: Localhost description title")
                entryInputPlaceholder: qsTr("Enter an identification name for this device",
                                            "PrefStack_Config_Client: Localhost description subtitle")
                entryEnableInputField: true
                entryInputFieldText: _pairingPage.pendingDescription
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionTextinputChanged: _pairingPage.pendingDescription = value
            },
            PrefModelElement {
                id: _clientsEntry
                entryTitle: qsTr("Clients", "PrefStack_Main: Client management title")
                entrySubtitle: qsTr("Manage %1 clients", "PrefStack_Main: Client management subtitle")
                               .arg(_pairingPage.application ? _pairingPage.application.getAppInfoProduct() : "")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _pairingPage.openClients()
            }
        ]
    }
}
