import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// One client device: an existing one is renamed and enabled or disabled; a new one gets a pairing
// code that the user enters on the device, with a bar that shows how long the code holds.
PrefStack_Template_List {
    id: _clientDetail

    property int _maxTries: 3
    property int _expirey: 120
    property string _user_key: ""
    property string _user_name: ""
    property bool _user_enabled: false
    property bool _addNewClient: false
    property bool _validPairingCode: false
    property string _pair_code: ""
    // The share of the code's time still left, from 1 down to 0.
    property real _codeTimeLeft: 0

    readonly property string _titleAddClient: qsTr("Add client",
        "PrefStack_Config_ClientMan_Detail: Add new client title")
    readonly property string _msgNameRequiredTitle: qsTr("Name required!",
        "PrefStack_Config_ClientMan_Detail: Name required msg title")
    readonly property string _msgNameRequiredDescription: qsTr("Please enter a valid name",
        "PrefStack_Config_ClientMan_Detail: Name required msg description")
    readonly property string _pairingFailedTitle: qsTr("Pairing failed!", "Pairing failed title")
    readonly property string _pairingFailedTimeout: qsTr("Code confirmation timeout reached",
        "Pairing failed: timeout reached")
    readonly property string _pairingFailedRequestCode: qsTr("Request pairing code failed",
        "Pairing failed: request pairing code failed")
    readonly property string _pairingFailedTooMuchTries: qsTr("Wrong code entered %1 times; max %1 tries allowed",
        "Pairing failed: wrong code entered too often").arg(_maxTries)
    readonly property string _pairingFailedUnknown: qsTr("Unknown error", "Pairing failed: unknown error")
    readonly property string _pairingFailedGeneric: qsTr("Please retry", "Pairing failed: generic failure, retry")
    readonly property string _pairingSuccessTitle: qsTr("Pairing Success!", "Pairing success title")
    readonly property string _pairingSuccessDescription: qsTr("Succesfully paired: ", "Pairing success description")

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _users: database ? database.modelusers : null

    function _client() {
        return _users && _user_key !== "" ? _users.getInstanceByKey(_user_key) : null
    }

    function _dialog(title, description) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function init() {
        var client = _client()
        if (client) {
            _addNewClient = false
            _user_name = client.description
            _user_enabled = client.enabled
            if (prefStack)
                prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        } else {
            _addNewClient = true
            _user_name = ""
            _user_enabled = true
            _validPairingCode = false
            if (prefStack)
                prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        }
        _refreshEntries()
        // The stack shows a page before it tells the page it was pushed: the title chosen then
        // knew no client yet.
        if (visible)
            _show()
    }

    function _refreshEntries() {
        if (_validPairingCode) {
            _countdown.stop()
            _countdown.duration = Math.max(0, _expirey) * 1000
            _codeTimeLeft = 1
            _countdown.start()
        } else {
            _countdown.stop()
            _codeTimeLeft = 0
        }
        // The entries show the page's values as they were when last refreshed.
        mainListModel.updateData()
        mainListFilter.update()
    }

    function _clearCode() {
        _validPairingCode = false
        _pair_code = ""
        _refreshEntries()
    }

    function aboutToGenerateCode() {
        if (_validPairingCode)
            return
        if (_user_name === "") {
            _dialog(_msgNameRequiredTitle, _msgNameRequiredDescription)
            return
        }
        if (application) {
            application.showLoadingScreen(AppCore.LSLID_NOLOCK)
            application.generatePairingCode(_user_name)
        }
    }

    function aboutToSave() {
        if (_user_name === "") {
            _dialog(_msgNameRequiredTitle, _msgNameRequiredDescription)
            return
        }
        var client = _client()
        if (client) {
            if (database && _user_name !== client.description)
                database.requestSetRtUserDescription(_user_key, _user_name)
            if (database && _user_enabled !== client.enabled)
                database.requestSetRtUserEnabled(_user_key, _user_enabled)
            if (prefStack)
                prefStack.prefStackPop(null, false)
        }
        // A new client comes into being with its pairing: saving it requests nothing.
    }

    function aboutToClose() {
        if (application)
            application.abortPairing()
        _clearCode()
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function _show() {
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        preftitle = _user_name !== "" ? _user_name : _titleAddClient
    }

    headerTitle: ""

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPushed: init()
    onPopped: {
        _user_key = ""
        _user_name = ""
        _pair_code = ""
        _user_enabled = false
        _addNewClient = false
        _validPairingCode = false
        _refreshEntries()
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    NumberAnimation {
        id: _countdown
        target: _clientDetail
        property: "_codeTimeLeft"
        from: 1
        to: 0
    }

    Connections {
        target: _clientDetail.application
        ignoreUnknownSignals: true

        function onProcessUiPairingCode(code, expirey, max_tries) {
            if (_clientDetail.application)
                _clientDetail.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            if (code === "") {
                _clientDetail._dialog(_clientDetail._pairingFailedTitle, _clientDetail._pairingFailedRequestCode)
                return
            }
            _clientDetail._pair_code = code
            _clientDetail._expirey = expirey
            _clientDetail._maxTries = max_tries
            _clientDetail._validPairingCode = true
            _clientDetail._refreshEntries()
        }

        function onProcessUiPairingFailed(error_code) {
            var description
            switch (error_code) {
            case PairMan.PAIRING_ERROR_TIMEOUT:
                description = _clientDetail._pairingFailedTimeout
                break
            case PairMan.PAIRING_ERROR_FAILED_REQUEST_CODE:
                description = _clientDetail._pairingFailedRequestCode
                break
            case PairMan.PAIRING_ERROR_FAILED_TOO_MUCH_TRIES:
                description = _clientDetail._pairingFailedTooMuchTries
                break
            case PairMan.PAIRING_ERROR_FAILED_GENERIC:
                description = _clientDetail._pairingFailedGeneric
                break
            default:
                description = _clientDetail._pairingFailedUnknown
                break
            }
            if (_clientDetail.application)
                _clientDetail.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            _clientDetail._dialog(_clientDetail._pairingFailedTitle, description)
            _clientDetail._clearCode()
        }

        function onProcessUiPairingSuccess(name) {
            _clientDetail._clearCode()
            if (_clientDetail.prefStack)
                _clientDetail.prefStack.prefStackPopWizard()
            _clientDetail._dialog(_clientDetail._pairingSuccessTitle,
                                  _clientDetail._pairingSuccessDescription + " " + name)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "client_name"
                entryTitle: qsTr("Name", "PrefStack_Config_ClientMan_Detail: Name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter client name",
                    "PrefStack_Config_ClientMan_Detail: Client name placeholder")
                entryInputFieldText: _clientDetail._user_name
                entryDisabled: _clientDetail._validPairingCode
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionTextinputChanged: _clientDetail._user_name = value
            },
            PrefModelElement {
                entryTag: "client_enable"
                entryTitle: qsTr("Enable", "PrefStack_Config_ClientMan_Detail: Enable client title")
                entrySubtitle: qsTr("Enable access for this client",
                    "PrefStack_Config_ClientMan_Detail: Enable client description")
                entryEnableSwitch: true
                entrySwitchChecked: _clientDetail._user_enabled
                entryVisible: !_clientDetail._addNewClient
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionSwitch: _clientDetail._user_enabled = value
            },
            PrefModelElement {
                entryTag: "client_code"
                entryTitle: _clientDetail._validPairingCode
                            ? qsTr("Pairing code", "PrefStack_Config_ClientMan_Detail: Valid pairing code title")
                            : qsTr("Generate pairing code",
                                   "PrefStack_Config_ClientMan_Detail: Generate pairing code title")
                entrySubtitle: _clientDetail._validPairingCode
                               ? qsTr("Enter this code on the target device",
                                      "PrefStack_Config_ClientMan_Detail: Valid pairing code description title")
                               : qsTr("Click to generate pairing code",
                                      "PrefStack_Config_ClientMan_Detail: Generate pairing code description title")
                entryEnableIcon: true
                entryIconPic: ThemeMan.iconPathWithPrefix + "_ico_connection_off"
                entryEnableSelectionText: true
                entrySelectionText: _clientDetail._pair_code
                entryVisible: _clientDetail._addNewClient
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _clientDetail.aboutToGenerateCode()
            }
        ]
    }

    // The template's cell with what this page adds: the pairing code drawn large and the bar
    // under it that runs down while the code holds.
    mainList.delegate: Control_TableCell {
        id: _cell

        readonly property bool isCodeCell: entryTag === "client_code"

        width: _clientDetail.mainList.width
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        leftIconControl: entryEnableIcon
        leftIconPic: entryIconPic
        leftIconPicColor: ThemeMan.colorPrefTableCellTitle
        selectionControl: entryEnableSelectionText
        selectionText: entrySelectionText
        selectionTextPixelSize: isCodeCell ? Math.round(cellHeight * 0.7) : ThemeMan.sizePrefTableCellTitle
        disabled: entryDisabled
        visible: entryVisible
        switchControl: entryEnableSwitch
        setSwitchChecked: entrySwitchChecked
        inputFieldPlaceholder: entryInputPlaceholder
        inputFieldControl: entryEnableInputField
        setInputFieldText: entryInputFieldText
        tag: entryTag

        onEntryClicked: {
            var entry = _clientDetail.entryAt(index)
            if (entry)
                entry.emitActionEntryClicked()
        }
        onSwitchChanged: {
            var entry = _clientDetail.entryAt(index)
            if (entry)
                entry.emitActionSwitch(switchStatus)
        }
        onInputFieldTextChanged: {
            var entry = _clientDetail.entryAt(index)
            if (entry)
                entry.emitActionTextinputChanged(inputText)
        }

        Rectangle {
            objectName: "codeCountdownBar"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            height: 4
            width: parent.width * _clientDetail._codeTimeLeft
            visible: _cell.isCodeCell && _clientDetail._validPairingCode
            color: _clientDetail._codeTimeLeft > 0.25 ? "green" : "red"
        }
    }
}
