import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// One panel: its name and address, pairing and unpairing, default device, connection mode and
// offline programming. The page edits its own copies of the values and touches the device only
// when it saves, so leaving without saving keeps the device as it was, its pairing included.
// The panel's broker password never comes here: the database manager holds it from the pairing
// answer until the pairing file is written.
PrefStack_Template_List {
    id: _detail

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _devices: database ? database.device_store : null

    // The device being edited (null for a new one until it is saved) and the page's values.
    property var _device: null
    property string _device_key: ""
    property string _device_name: ""
    // Empty while unknown: an address typed by hand names no serial for the pairing to check.
    property string _device_serial: ""
    property string _device_hostname: ""
    property string _device_ipaddress: ""
    property string _device_username: ""
    property string _device_installation_id: ""
    property int _device_type: Device.DEVICE_TYPE_UNKNOWN
    property bool _device_offlineprog: false
    property bool _device_default: false
    property bool _device_paired: false
    property bool _device_localmode: true
    property bool _device_pending_changes: false
    // A pairing answered with a match: its file is written with the save.
    property bool _writePairingFile: false
    // Unpaired here: the pairing file goes with the save, not before.
    property bool _deletePairing: false

    // The code entry of a pairing whose answer is awaited.
    property var _pairingInputBox: null
    property bool _awaitingPairing: false

    readonly property string _titleAddDevice: qsTr("Add device", "PrefStack_Config_Device_Detail: Add device title")
    readonly property string _msgNameRequiredTitle: qsTr("Name required!",
        "PrefStack_Config_Device_Detail: Name required msg title")
    readonly property string _msgNameRequiredDescription: qsTr("Please enter a valid name",
        "PrefStack_Config_Device_Detail: Name required msg description")
    readonly property string _msgAddressRequiredTitle: qsTr("Address required!",
        "PrefStack_Config_Device_Detail: Adress required msg title")
    readonly property string _msgAddressRequiredDescription: qsTr(
        "Please enter a valid IP address or click on the magnifier icon to use the discovery",
        "PrefStack_Config_Device_Detail: Address required msg description")
    readonly property string _pairingCodeTitle: qsTr("Enter pairing code", "Enter pairing code title")
    readonly property string _msgTriesExceededTitle: qsTr("Max. tries exceeded!",
        "Enter pairing code max. tries esceeded title")
    readonly property string _msgTriesExceededDescription: qsTr(
        "Too much tries to input pairing code, please restart the pairing process on %1",
        "Enter pairing code max. tries esceeded subtitle")
    readonly property string _msgPairModeTitle: qsTr("Device not in pairing mode!", "Device not in pairing mode title")
    readonly property string _msgPairModeDescription: qsTr("Please start the pairing procedure on your %1 and retry",
        "Device not in pairing mode description")
    readonly property string _msgAddUserTitle: qsTr("Pairing failed!", "Impossible to add device on user device title")
    readonly property string _msgAddUserDescription: qsTr("Not possible to add devcie, retry",
        "Impossible to add device on user device description")
    readonly property string _msgUnpairTitle: qsTr("Unpair device %1 now?",
        "PrefStack_Config_Device_Detail: Unpair device prompt title")
    readonly property int _tagUnpair: 0
    // Positions in the pairing answer: on a match the panel's name, its broker password (emptied
    // before it reaches the views), user name, installation and the serial its certificate names;
    // on a refusal the code stands where the serial would.
    readonly property int _dataDescription: 0
    readonly property int _dataUsername: 2
    readonly property int _dataInstallationId: 3
    readonly property int _dataSerial: 4
    readonly property int _dataCode: 4

    function _flag(device, bit) {
        return device ? device.getFlag(bit) : false
    }

    function _dialog(title, description) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // The entries show the page's values as they were when last refreshed.
    function _refresh() {
        mainListModel.updateData()
        mainListFilter.update()
    }

    function init() {
        _device = _devices && _device_key !== "" ? _devices.getInstanceByKey(_device_key) : null
        _deletePairing = false
        _writePairingFile = false
        _awaitingPairing = false
        _pairingInputBox = null
        _device_username = ""
        _device_installation_id = ""
        var cloud = application ? application.getAppCloudEnabled() : false
        var baos = application ? application.getAppKnxBaosMode() : false
        if (_device) {
            _device_name = _device.name
            _device_serial = _device.serial
            _device_hostname = _device.hostname
            _device_ipaddress = _device.ipaddress
            _device_paired = _device.paired
            _device_type = _device.type
            _device_default = _devices.default_device === _device_key
            _device_localmode = cloud ? _flag(_device, Device.DEVICE_FLAG_LOCAL_MODE) : true
            _device_offlineprog = baos ? false : _flag(_device, Device.DEVICE_FLAG_OFFLINE_PROG)
            _device_pending_changes = baos ? false : _flag(_device, Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES)
            preftitle = _device.name
        } else {
            _device_name = ""
            _device_serial = ""
            _device_hostname = ""
            _device_ipaddress = ""
            _device_paired = false
            _device_type = Device.DEVICE_TYPE_UNKNOWN
            _device_default = false
            _device_localmode = true
            _device_offlineprog = false
            _device_pending_changes = false
            preftitle = _titleAddDevice
        }
        _refresh()
    }

    // A panel is addressed anew: what belonged to the old address goes.
    function addressFocused() {
        _device_ipaddress = ""
        _device_hostname = ""
        _device_serial = ""
        mainListModel.updateData()
    }

    function openDiscovery() {
        if (!prefStack)
            return
        var scan = prefStack.prefStackConfigDevicesPairingScan
        if (scan)
            scan.deviceDetailPage = _detail
        prefStack.prefStackPush("PrefStack_Config_Devices_Pairing_Scan")
    }

    function openConnectionMode() {
        if (prefStack)
            prefStack.prefStackPush("PrefStack_Config_Device_Detail_Con_Sel")
    }

    function startPairing() {
        if (_device_name === "") {
            _dialog(_msgNameRequiredTitle, _msgNameRequiredDescription)
            return
        }
        if (_device_ipaddress === "") {
            _dialog(_msgAddressRequiredTitle, _msgAddressRequiredDescription)
            return
        }
        if (application)
            application.showPinLock(_pairingCodeTitle, _device_ipaddress, _detail)
    }

    function didCodeInput(code, inputBox, tag) {
        if (!application)
            return
        _pairingInputBox = inputBox
        _awaitingPairing = true
        application.sendPairingCode(code, tag, _device_serial)
    }

    function pairingAnswered(match, pairingData) {
        if (!_awaitingPairing)
            return
        _awaitingPairing = false
        var inputBox = _pairingInputBox
        _pairingInputBox = null
        if (inputBox)
            inputBox.pinMatch(match)
        var data = pairingData ? pairingData : []
        if (match) {
            _device_paired = true
            _writePairingFile = true
            if (_device_name === "")
                _device_name = data.length > _dataDescription ? data[_dataDescription] : ""
            _device_username = data.length > _dataUsername ? data[_dataUsername] : ""
            _device_installation_id = data.length > _dataInstallationId
                                      ? data[_dataInstallationId] : ""
            // The serial the panel's certificate names is the one to keep.
            if (data.length > _dataSerial && data[_dataSerial] !== "")
                _device_serial = data[_dataSerial]
            _deletePairing = false
            _refresh()
            aboutToSave()
            return
        }
        if (data.length <= _dataCode)
            return
        var product = application ? application.getAppInfoProduct() : ""
        switch (parseInt(data[_dataCode], 10)) {
        case PairMan.PAIRING_RESPONSE_CODE_TRIES_EXCEEDED:
            _dialog(_msgTriesExceededTitle, _msgTriesExceededDescription.arg(product))
            break
        case PairMan.PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL:
            _dialog(_msgPairModeTitle, _msgPairModeDescription.arg(product))
            break
        case PairMan.PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE:
            _dialog(_msgAddUserTitle, _msgAddUserDescription)
            break
        default:
            // A wrong code is shown by the code entry itself.
            break
        }
    }

    // The code never reached a panel, or the panel failed without a verdict on it (the
    // application's dialog says which): the code entry closes, and the user corrects the address
    // or pairs again with a fresh entry instead of adding digits to the code already sent.
    function pairingFailed() {
        if (!_awaitingPairing)
            return
        _awaitingPairing = false
        var inputBox = _pairingInputBox
        _pairingInputBox = null
        if (inputBox)
            inputBox.aboutToAbort()
    }

    function askUnpair() {
        if (!_device_paired || !application)
            return
        application.dlgBox(_msgUnpairTitle.arg(_device_name), "", AppCore.MSG_LEVEL_NEUTRAL,
                           AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagUnpair, false, _detail)
    }

    function dlgCallback(tag, accepted) {
        if (tag !== _tagUnpair || !accepted)
            return
        _deletePairing = true
        _device_paired = false
        _refresh()
    }

    function setLocalMode(local) {
        _device_localmode = local
        _refresh()
    }

    function aboutToSave() {
        if (_device_name === "") {
            _dialog(_msgNameRequiredTitle, _msgNameRequiredDescription)
            return
        }
        if (!database || !_devices)
            return
        var isNew = _device === null
        if (isNew) {
            _device = _devices.createDevice()
            if (_device_key === "")
                _device_key = _devices.getNextId()
        }
        var device = _device
        var key = _device_key
        // Only what decides where and how the program connects asks for a new connection, and
        // an offline programmed device has none to renew.
        var reconnect = !_device_offlineprog
                && (device.serial !== _device_serial || device.ipaddress !== _device_ipaddress
                    || device.hostname !== _device_hostname
                    || _flag(device, Device.DEVICE_FLAG_LOCAL_MODE) !== _device_localmode
                    || _flag(device, Device.DEVICE_FLAG_OFFLINE_PROG) !== _device_offlineprog)

        device.name = _device_name
        device.serial = _device_serial
        device.ipaddress = _device_ipaddress
        device.hostname = _device_hostname
        var flags = database.setFlag(0, Device.DEVICE_FLAG_OFFLINE_PROG, _device_offlineprog)
        flags = database.setFlag(flags, Device.DEVICE_FLAG_LOCAL_MODE, _device_localmode)
        flags = database.setFlag(flags, Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES, _device_pending_changes)
        device.flags = flags
        if (device.index === "")
            device.index = key
        device.type = _device_type
        if (_device_default)
            _devices.default_device = key
        else if (_devices.default_device === key)
            _devices.default_device = ""
        if (!isNew && _deletePairing && !_device_paired) {
            device.paired = false
            database.deletePairingFile(device.index)
        }
        if (isNew)
            database.addDevice(key, device)
        else
            database.updateDevice(key, device)
        // A refused device (its folder name) stays in the editor; the database manager said why.
        if (_devices.getInstanceByKey(key) !== device)
            return
        if (_writePairingFile) {
            _writePairingFile = false
            database.createPairingFile(device.index, _device_username, "", _device_installation_id)
        }
        if (prefStack)
            prefStack.prefStackPopWizard()
        if (reconnect && key === _devices.currentKey && application)
            application.switchDevice(key)
    }

    function _show() {
        if (prefStack) {
            prefStack.visibleToolBtnAdd = false
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        }
        // Back from the discovery or the connection choice: show what they filled in.
        _refresh()
    }

    onVisibleChanged: if (visible) _show()
    onPushed: init()
    onPopped: {
        _device = null
        _device_key = ""
        _awaitingPairing = false
        _pairingInputBox = null
        _writePairingFile = false
        _deletePairing = false
        _device_username = ""
        _device_installation_id = ""
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    Connections {
        target: _detail.application
        ignoreUnknownSignals: true
        function onProcessUiSendCodeResponse(match, pairingData) {
            _detail.pairingAnswered(match, pairingData)
        }
        function onProcessUiPairingError(description, err) {
            _detail.pairingFailed()
        }
    }

    Connections {
        target: _detail.prefStack ? _detail.prefStack.prefStackConfigDeviceDetailConSel : null
        ignoreUnknownSignals: true
        function onDidSelection(local) {
            _detail.setLocalMode(local)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "device_address"
                entryTitle: qsTr("Address", "PrefStack_Config_Device_Detail: Address title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter device address or use discovery",
                    "PrefStack_Config_Device_Detail: Device address placeholder")
                entryInputFieldText: _detail._device_hostname !== "" ? _detail._device_hostname
                                                                     : _detail._device_ipaddress
                entryEnableThumbnail: true
                entryThumbnailPic: ThemeMan.sourcePrefSearchBoxIcon
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionTextinputChanged: _detail._device_ipaddress = value
                onActionThumbnailClicked: _detail.openDiscovery()
            },
            PrefModelElement {
                entryTag: "device_name"
                entryTitle: qsTr("Name", "PrefStack_Config_Device_Detail: Name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter device name",
                    "PrefStack_Config_Device_Detail: Device name placeholder")
                entryInputFieldText: _detail._device_name
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionTextinputChanged: _detail._device_name = value
            },
            PrefModelElement {
                entryTag: "device_serial"
                entryTitle: qsTr("Serial number", "PrefStack_Config_Device_Detail: Serial number title")
                entryEnableSelectionText: true
                entrySelectionText: _detail._device_serial !== "" ? _detail._device_serial : "-"
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_USER_PREF
            },
            PrefModelElement {
                entryTag: "device_offlineprog"
                entryTitle: qsTr("Offline programming mode",
                    "PrefStack_Config_Device_Detail: Enable offline programming mode title")
                entrySubtitle: qsTr("Edit configuration offline",
                    "PrefStack_Config_Device_Detail: Enable offline mode description")
                entryEnableSwitch: true
                entrySwitchChecked: _detail._device_offlineprog
                entryVisible: !(_detail.application && _detail.application.getAppKnxBaosMode())
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionSwitch: _detail._device_offlineprog = value
            },
            PrefModelElement {
                entryTag: "device_default"
                entryTitle: qsTr("Default device", "PrefStack_Config_Device_Detail: Default device title")
                entrySubtitle: qsTr("Load this device at startup and connect",
                    "PrefStack_Config_Device_Detail: Default device description")
                entryEnableSwitch: true
                entrySwitchChecked: _detail._device_default
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionSwitch: _detail._device_default = value
            },
            PrefModelElement {
                entryTag: "device_conmode"
                entryTitle: qsTr("Connection mode", "PrefStack_Config_Device_Detail: Connection mode title")
                entrySubtitle: qsTr("Connect locally or over cloud",
                    "PrefStack_Config_Device_Detail: Connection mode description")
                entryEnableSelectionText: true
                entrySelectionText: _detail._devices
                                    ? _detail._devices.getLocalizedConnectionMode(_detail._device_localmode) : ""
                entryEnableArrow: true
                entryVisible: _detail.application !== null && _detail.application.getAppCloudEnabled()
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _detail.openConnectionMode()
            },
            PrefModelElement {
                entryTag: "device_pair"
                entryTitle: qsTr("Pair device", "PrefStack_Config_Device_Detail: Pair device title")
                entrySubtitle: qsTr("Click to start pairing procedure",
                    "PrefStack_Config_Device_Detail: Pair device description")
                entryEnableIcon: true
                entryIconPic: ThemeMan.iconPathWithPrefix + "_ico_connection_on"
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _detail.startPairing()
            },
            PrefModelElement {
                entryTag: "device_unpair"
                entryTitle: qsTr("Unpair device", "PrefStack_Config_Device_Detail: Unpair device title")
                entrySubtitle: qsTr("Click to remove pairing data",
                    "PrefStack_Config_Device_Detail: Unpair device description")
                entryEnableIcon: true
                entryIconPic: ThemeMan.iconPathWithPrefix + "_ico_connection_off"
                entryDisabled: !_detail._device_paired
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _detail.askUnpair()
            }
        ]
    }

    // The template's cell, with the address field that starts afresh when it takes the focus.
    mainList.delegate: Control_TableCell {
        id: _cell

        width: _detail.mainList.width
        tcIndex: index
        textFormat: Text.PlainText
        title: entryTitle
        subtitle: entrySubtitle
        leftIconControl: entryEnableIcon
        leftIconPic: entryIconPic
        leftIconPicColor: ThemeMan.colorPrefTableCellTitle
        arrow: entryEnableArrow
        selectionControl: entryEnableSelectionText
        selectionText: entrySelectionText
        disabled: entryDisabled
        visible: entryVisible
        switchControl: entryEnableSwitch
        setSwitchChecked: entrySwitchChecked
        thumbnailPic: entryThumbnailPic
        thumbnailControl: entryEnableThumbnail
        thumbnailColor: ThemeMan.colorPrefTableCellTitle
        inputFieldPlaceholder: entryInputPlaceholder
        inputFieldControl: entryEnableInputField
        setInputFieldText: entryInputFieldText
        disableClickAction: entryDisableClickAction
        tag: entryTag

        onEntryClicked: {
            var entry = _detail.entryAt(index)
            if (entry)
                entry.emitActionEntryClicked()
        }
        onSwitchChanged: {
            var entry = _detail.entryAt(index)
            if (entry)
                entry.emitActionSwitch(switchStatus)
        }
        onInputFieldTextChanged: {
            var entry = _detail.entryAt(index)
            if (entry)
                entry.emitActionTextinputChanged(inputText)
        }
        onThumbnailClicked: {
            var entry = _detail.entryAt(index)
            if (entry)
                entry.emitActionThumbnailClicked()
        }

        Connections {
            target: _cell.inputField
            function onActiveFocusChanged() {
                if (_cell.inputField.activeFocus && _cell.tag === "device_address")
                    _detail.addressFocused()
            }
        }
    }
}
