import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The client devices the core admits, sorted by name, without the installation's own master
// device. The preference window's add button opens the detail page on a new client; a row opens
// its client, or slides open to delete it after the user confirmed.
PrefStack_Template_List {
    id: _clientList

    readonly property string headertitle: qsTr("Clients", "PrefStack_Config_ClientMan: Client management title")
    readonly property string _clientEnabledText: qsTr("ENABLED", "PrefStack_Config_ClientMan: Client enabled label")
    readonly property string _clientDisabledText: qsTr("DISABLED", "PrefStack_Config_ClientMan: Client disabled label")
    readonly property string _msgDeleteTitle: qsTr("Delete client?",
        "PrefStack_Config_ClientMan: Delete client confirmation title")
    readonly property string _msgDeleteDescription: qsTr("The client \"%1\" loses its access to the installation.",
        "PrefStack_Config_ClientMan: Delete client confirmation description")

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    // The client detail page that a row opens; set by the preference window, which owns both.
    // The detail page a row opens; by default the window's own.
    property var clientDetailPage: null

    readonly property var _users: database ? database.modelusers : null
    readonly property string _masterSerial: database && database.installationmaster ? database.installationmaster : ""
    // The preference window whose addItem is connected to addClient.
    property var _addSource: null
    // The client the user asked to delete, kept until the answer of the confirmation.
    property string _pendingDeleteKey: ""
    readonly property int _tagDeleteClient: 1

    // The master device is the installation itself: compared as plain text, so no serial the core
    // sends can widen or break the test.
    function isMasterRow(serial) {
        return _masterSerial !== "" && String(serial) === _masterSerial
    }

    function _roleAt(row, role) {
        return mainListFilter.data(mainListFilter.index(row, 0), role)
    }

    // The clients shown: every row but the master's.
    function clientCount() {
        var count = 0
        for (var row = 0; row < mainListFilter.rowCount(); ++row) {
            if (!isMasterRow(_roleAt(row, UsersModel.ROLE_SERIAL)))
                ++count
        }
        return count
    }

    function updateClientLimit() {
        var limit = application ? application.getAppPairingMaxClients() : 0
        var count = clientCount()
        var enable = count < limit
        if (prefStack)
            prefStack.disableToolBtnAdd = !enable
        console.log("Check client limits, already present: " + count + ", maximal possible: " + limit
                    + ", enable Add-button: " + enable)
    }

    function addClient() {
        if (application)
            application.showClientPref("")
    }

    function openClientAt(row) {
        if (row < 0 || row >= mainListFilter.rowCount())
            return
        var detail = clientDetailPage
        if (!detail && prefStack && typeof prefStack.page === "function") {
            prefStack.ensurePages()
            detail = prefStack.page("PrefStack_Config_ClientMan_Detail")
        }
        if (detail)
            detail._user_key = _roleAt(row, UsersModel.ROLE_KEY)
        if (prefStack)
            prefStack.prefStackPush("PrefStack_Config_ClientMan_Detail")
    }

    // Deleting takes a client's access away for good: the user confirms first, and the row is
    // named by its key, which is what the network manager looks the client up by.
    function askDeleteClientAt(row) {
        if (row < 0 || row >= mainListFilter.rowCount() || !application)
            return
        _pendingDeleteKey = _roleAt(row, UsersModel.ROLE_KEY)
        application.dlgBox(_msgDeleteTitle, _msgDeleteDescription.arg(_roleAt(row, UsersModel.ROLE_NAME)),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           _tagDeleteClient, false, _clientList)
    }

    function dlgCallback(tag, accepted) {
        if (tag !== _tagDeleteClient)
            return
        var key = _pendingDeleteKey
        _pendingDeleteKey = ""
        if (accepted && key !== "" && database)
            database.requestDeleteRtUser(key)
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = true
        }
        headerTitle = headertitle
        if (prefStack && _addSource !== prefStack) {
            _disconnectAdd()
            prefStack.addItem.connect(addClient)
            _addSource = prefStack
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        if (database)
            database.requestRtUsers()
        mainListFilter.sourceModel = _users
        mainListFilter.update()
        updateClientLimit()
    }

    function _hide() {
        _disconnectAdd()
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addClient)
        _addSource = null
    }

    Component.onCompleted: if (visible) _show()
    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()
    onPushed: {
        mainListFilter.sortRole = UsersModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
    }
    onPopped: {
        if (prefStack) {
            prefStack.visibleToolBtnAdd = false
            prefStack.disableToolBtnAdd = false
        }
        mainListFilter.sortRole = 0
    }

    Connections {
        target: _clientList.database
        ignoreUnknownSignals: true
        function onTimeoutDeleteRtUser() {
            _clientList.mainListFilter.update()
            if (_clientList.visible)
                _clientList.updateClientLimit()
        }
    }

    // Rows come and go with the core's answers while the page is shown.
    Connections {
        target: _clientList.mainListFilter
        function onRowsInserted() {
            if (_clientList.visible)
                _clientList.updateClientLimit()
        }
        function onRowsRemoved() {
            if (_clientList.visible)
                _clientList.updateClientLimit()
        }
        function onModelReset() {
            if (_clientList.visible)
                _clientList.updateClientLimit()
        }
    }

    mainList.delegate: Control_TableCell {
        readonly property bool isMaster: _clientList.isMasterRow(model.serial)

        width: _clientList.mainList.width
        height: isMaster ? 0 : cellHeight
        visible: !isMaster
        tcIndex: index
        title: model.name
        selectionControl: true
        selectionText: model.userenabled ? _clientList._clientEnabledText : _clientList._clientDisabledText
        arrow: true
        deleteControl: true

        onEntryClicked: _clientList.openClientAt(index)
        onDeleteClicked: _clientList.askDeleteClientAt(index)
    }
}
