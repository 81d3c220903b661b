import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// One KNX driver, new or stored, edited as page variables and sent to the core on save; the store
// learns the change from the core's answer. Opened as a wizard by the preference window.
PrefStack_Template_List {
    id: _driverKnx

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string _driver_key: ""
    property int _interface: DriverStore.INTERFACE_TYPE_UNKNOWN
    property bool _enabled: true
    property string _addressUsb: ""
    property string _addressTunnel: ""
    property string _addressRouting: ""
    property string _interval: "0"
    property bool _startupRead: false

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _scanPage: prefStack ? prefStack.prefStackConfigDriverScan : null
    readonly property int _connectivity: database && database.connectivity ? database.connectivity.status
                                                                          : ConnectivityModel.CONNECTIVITY_STATUS_UNKNOWN
    readonly property bool _connected: _connectivity === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD
                                       || _connectivity === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL
                                       || _connectivity === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED
                                       || _connectivity === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED
    readonly property bool _interfaceChosen: _interface !== DriverStore.INTERFACE_TYPE_UNKNOWN

    readonly property string _textTp: qsTr("Twisted pair (TP)", "PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title")
    readonly property string _textTunnel: qsTr("IP tunnelling", "PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title")
    readonly property string _textRouting: qsTr("IP routing", "PrefStack_Config_Driver_Knx_interface_selection: IP routing title")
    readonly property string _textChoose: qsTr("Choose interface", "PrefStack_Config_Driver_Knx: Choos interface title")

    preftitle: qsTr("KNX driver", "PrefStack_Config_Driver_Knx: KNX driver config title")

    function interfaceText(type) {
        switch (type) {
        case DriverStore.INTERFACE_TYPE_USB: return _textTp
        case DriverStore.INTERFACE_TYPE_IP_TUNNEL: return _textTunnel
        case DriverStore.INTERFACE_TYPE_IP_ROUTER: return _textRouting
        default: return _textChoose
        }
    }

    function _address() {
        switch (_interface) {
        case DriverStore.INTERFACE_TYPE_USB: return _addressUsb
        case DriverStore.INTERFACE_TYPE_IP_TUNNEL: return _addressTunnel
        case DriverStore.INTERFACE_TYPE_IP_ROUTER: return _addressRouting
        default: return ""
        }
    }

    function init() {
        var driver = _driver_key !== "" && _drivers ? _drivers.getDriverKnxByKey(_driver_key) : null
        _addressUsb = ""
        _addressTunnel = ""
        _addressRouting = ""
        if (driver) {
            _interface = _drivers.getInterfaceType(DriverStore.DRIVER_TYPE_KNX, driver.type)
            _enabled = driver.enabled
            var address = driver.params ? driver.params.address : ""
            if (_interface === DriverStore.INTERFACE_TYPE_USB)
                _addressUsb = address
            else if (_interface === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
                _addressTunnel = address
            else if (_interface === DriverStore.INTERFACE_TYPE_IP_ROUTER)
                _addressRouting = address
            _interval = String(driver.init_loop_interval)
        } else {
            _interface = DriverStore.INTERFACE_TYPE_UNKNOWN
            _enabled = true
            _interval = "0"
        }
        _startupRead = _interval !== "" && _interval !== "0"
        mainListFilter.update()
    }

    function openInterfaceSelection() {
        if (prefStack)
            prefStack.prefStackPush("PrefStack_Config_Driver_Knx_Interface_selection")
    }

    function openScan() {
        if (!_scanPage || !prefStack)
            return
        if (_interface === DriverStore.INTERFACE_TYPE_USB)
            _scanPage.listMode = _scanPage.listmodeScanKnxUsb
        else if (_interface === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
            _scanPage.listMode = _scanPage.listmodeScanKnxIpTunneling
        else
            return
        _scanPage.preftitle = _cellScan.entryTitle
        prefStack.prefStackPush("PrefStack_Config_Driver_Scan")
    }

    function setStartupRead(on) {
        _startupRead = on
        _interval = on ? "200" : ""
    }

    function _dialog(text, description) {
        if (application)
            application.dlgBox(text, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // The interval is a whole number of milliseconds; anything else is refused before it could be
    // stored as a number nobody typed.
    function _intervalValue() {
        var text = _interval.trim()
        if (!/^[0-9]+/.test(text))
            return -1
        return parseInt(text, 10)
    }

    function aboutToSave() {
        if (_driver_key === "") {
            _dialog(qsTr("Undefined driver id!", "PrefStack_Config_Driver_Knx: Undefined driver id title"),
                    qsTr("Not possible to save driver changes without valid driver id",
                         "PrefStack_Config_Driver_Knx: Undefined driver id description"))
            return
        }
        if (!_interfaceChosen) {
            _dialog(qsTr("Undefined interface!", "PrefStack_Config_Driver_Knx: Undefined interface type title"),
                    qsTr("Please choose the interface through which the driver reaches the bus",
                         "PrefStack_Config_Driver_Knx: Undefined interface type description"))
            return
        }
        if (_interface === DriverStore.INTERFACE_TYPE_USB && _addressUsb === "") {
            _dialog(qsTr("Undefined physical address!", "PrefStack_Config_Driver_Knx: Undefined physical address title"),
                    qsTr("Not possible to save driver with invalid physical address",
                         "PrefStack_Config_Driver_Knx: Undefined physical address description"))
            return
        }
        if (_interface === DriverStore.INTERFACE_TYPE_IP_TUNNEL && _addressTunnel === "") {
            _dialog(qsTr("Undefined IP address!", "PrefStack_Config_Driver_Knx: Undefined IP address title"),
                    qsTr("Not possible to save driver with invalid IP address",
                         "PrefStack_Config_Driver_Knx: Undefined IP address description"))
            return
        }
        var interval = 0
        if (_startupRead) {
            interval = _intervalValue()
            if (interval < 0) {
                _dialog(qsTr("Invalid status read interval!", "PrefStack_Config_Driver_Knx: Invalid status read interval title"),
                        qsTr("Please enter the status read interval as a whole number of milliseconds",
                             "PrefStack_Config_Driver_Knx: Invalid status read interval description"))
                return
            }
        } else {
            _interval = "0"
        }
        if (!_drivers || !database)
            return
        if (_enabled && _drivers.getEnabledDriverCount(DriverStore.DRIVER_TYPE_KNX, _driver_key)
                >= (application ? application.limitEnabledDriverKnx : 0)) {
            _dialog(qsTr("Max. allowed number of enabled KNX driver reached!",
                         "PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached title"),
                    qsTr("Please disable another driver first or disable before saving",
                         "PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached description"))
            return
        }
        var driver = _drivers.createDriverKnx()
        driver.enabled = _enabled
        driver.type = _drivers.getInterfaceKeyword(DriverStore.DRIVER_TYPE_KNX, _interface)
        driver.params.address = _address()
        driver.init_loop_interval = interval
        database.updateDriverKnx(_driver_key, driver)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: init()
    // Rows show and hide with the interface; the filter learns it only when asked, once the
    // rows' own bindings have followed the change.
    on_InterfaceChanged: Qt.callLater(mainListFilter.update)
    onVisibleChanged: {
        if (visible && prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "driver_enable"
                entryTitle: qsTr("Enable driver", "PrefStack_Config_Driver_Knx: Enable driver")
                entryEnableSwitch: true
                entrySwitchChecked: _driverKnx._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _driverKnx._enabled = value
            },
            PrefModelElement {
                entryTag: "knx_interface_type_selection"
                entryTitle: qsTr("Interface type", "PrefStack_Config_Driver_Knx: KNX driver interface type title")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _driverKnx.interfaceText(_driverKnx._interface)
                entryDisabled: !_driverKnx._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _driverKnx.openInterfaceSelection()
            },
            PrefModelElement {
                id: _cellScan
                entryTag: "knx_interface_scan"
                entryTitle: _driverKnx._interface === DriverStore.INTERFACE_TYPE_USB
                            ? qsTr("Scan for TP interface", "PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title")
                            : qsTr("Scan for IP interace", "PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title")
                entryEnableArrow: true
                entryEnableIcon: true
                entryIconPic: ThemeMan.sourcePrefSearchBoxIcon
                entryVisible: _driverKnx._interfaceChosen
                entryDisabled: !_driverKnx._enabled || !_driverKnx._connected
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _driverKnx.openScan()
            },
            PrefModelElement {
                entryTag: "tp_physical_address"
                entryTitle: qsTr("physical address", "PrefStack_Config_Driver_Knx: TP interface physical address title")
                entryEnableInputField: true
                entryInputPlaceholder: entryTitle
                entryInputFieldText: _driverKnx._addressUsb
                entryVisible: _driverKnx._interface === DriverStore.INTERFACE_TYPE_USB
                entryDisabled: !_driverKnx._enabled
                entryDisableClickAction: _driverKnx._connectivity === ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _driverKnx._addressUsb = value
            },
            PrefModelElement {
                entryTag: "ip_address"
                entryTitle: qsTr("IP address", "PrefStack_Config_Driver_Knx: IP address input title")
                entryEnableInputField: true
                entryInputPlaceholder: entryTitle
                entryInputFieldText: _driverKnx._addressTunnel
                entryVisible: _driverKnx._interface === DriverStore.INTERFACE_TYPE_IP_TUNNEL
                entryDisabled: !_driverKnx._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _driverKnx._addressTunnel = value
            },
            PrefModelElement {
                entryTag: "startup_loop_enable"
                entryTitle: qsTr("Enable startup read", "PrefStack_Config_Driver_Knx: Enable startup read title")
                entrySubtitle: qsTr("Enable reading all statuses on startup", "PrefStack_Config_Driver_Knx: Startup read interval subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _driverKnx._startupRead
                entryDisabled: !_driverKnx._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _driverKnx.setStartupRead(value)
            },
            PrefModelElement {
                entryTag: "driver_loop"
                entryTitle: qsTr("Status read interval [ms]", "PrefStack_Config_Driver_Knx: Startup read interval title")
                entryEnableInputField: true
                entryInputPlaceholder: entryTitle
                entryInputFieldText: _driverKnx._interval
                entryVisible: _driverKnx._interfaceChosen
                entryDisabled: !_driverKnx._startupRead
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _driverKnx._interval = value
            }
        ]
    }
}
