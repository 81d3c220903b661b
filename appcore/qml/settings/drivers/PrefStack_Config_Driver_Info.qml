import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The realtime state of one bus driver as the core last reported it. The page asks the core for
// a fresh status when it shows and follows every status the core sends while it is shown.
PrefStack_Template_List {
    id: _driverInfo

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int driverTypeEnum: DriverStore.DRIVER_TYPE_UNKNOWN
    property string _driverKey: ""

    property bool _enabled: false
    property string _address: ""
    property var _info: ({})

    readonly property var _drivers: database ? database.driver_store : null
    readonly property bool _baosMode: application ? application.getAppKnxBaosMode() : false
    readonly property string _titleStatus: qsTr("Driver KNX status", "PrefStack_Config_Driver: Drivers KNX info header title")

    function statusText(tag) {
        if (!_drivers)
            return ""
        var text = _drivers.getLocalizedDriverStatus(driverTypeEnum, tag, _info[tag])
        return text === undefined || text === null ? "" : String(text)
    }

    // KNX and BAOS drivers count their keys apart, so a key alone may name a driver of the
    // other kind: the row is the one of this page's type.
    function _driverRow() {
        var rows = _drivers.model
        for (var i = 0; rows && i < rows.count(); ++i) {
            var row = rows.get(i)
            if (row && row.driver_key === _driverKey && row.driver_type === driverTypeEnum)
                return row
        }
        return null
    }

    function readDriver() {
        if (_driverKey === "" || !_drivers)
            return
        var row = _driverRow()
        if (!row)
            return
        _enabled = row.driver_enabled
        _address = row.driver_description
        _info = row.driver_info
        preftitle = _drivers.getLocalizedDriverName(row.driver_type) + " "
                + _drivers.getLocalizedInterfaceName(row.driver_type, row.driver_interface)
        mainListFilter.update()
    }

    function aboutToRefresh() {
        readDriver()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_REFRESH
            prefStack.visibleToolBtnAdd = false
        }
        preftitle = _titleStatus
        if (_drivers) {
            if (driverTypeEnum === DriverStore.DRIVER_TYPE_KNX) {
                _drivers.requestGetRtDriverKnxStatus()
                _statusEvents.knx = true
            } else if (driverTypeEnum === DriverStore.DRIVER_TYPE_BAOS) {
                _drivers.requestGetRtDriverBaosStatus()
                _statusEvents.knx = false
            }
            _drivers.updateModel()
            _statusEvents.target = _drivers
        }
        readDriver()
    }

    function _hide() {
        _statusEvents.target = null
    }

    onVisibleChanged: visible ? _show() : _hide()
    onPopped: {
        _statusEvents.target = null
        _driverKey = ""
        driverTypeEnum = DriverStore.DRIVER_TYPE_UNKNOWN
        _enabled = false
        _address = ""
        _info = {}
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    Connections {
        id: _statusEvents
        property bool knx: true
        target: null
        function onDriverKnxStatusChanged() {
            if (_statusEvents.knx)
                _driverInfo.readDriver()
        }
        function onDriverBaosStatusChanged() {
            if (!_statusEvents.knx)
                _driverInfo.readDriver()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "driver_status_enabled"
                entryTitle: qsTr("Status", "PrefStack_Config_Driver_Info: Driver enabled status title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo._enabled
                                    ? qsTr("ENABLED", "PrefStack_Config_Driver_Info: Driver enabled status")
                                    : qsTr("DISABLED", "PrefStack_Config_Driver_Info: Driver disabled status")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "driver_status_address"
                entryTitle: qsTr("Address", "PrefStack_Config_Driver_Info: Driver address title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo._address
                entryVisible: !_driverInfo._baosMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "accessPortClose"
                entryTitle: qsTr("Connection port", "PrefStack_Config_Driver_Info: Driver connection port status \"accessPortClose\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "accessPortTeminate"
                entryTitle: qsTr("Connection", "PrefStack_Config_Driver_Info: Driver connection status \"accessPortTeminate\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "accessPortError"
                entryTitle: qsTr("Error", "PrefStack_Config_Driver_Info: Driver error status \"accessPortError\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "busDisconnected"
                entryTitle: qsTr("Bus", "PrefStack_Config_Driver_Info: Driver bus connection status \"busDisconnected\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "interfaceId"
                entryTitle: qsTr("Interface ID", "PrefStack_Config_Driver_Info: Driver interface Id status \"interfaceId\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "loop_execution"
                entryTitle: qsTr("Reading loop", "PrefStack_Config_Driver_Info: Driver loop execution status \"loop_execution\" title")
                entryEnableSelectionText: true
                entrySelectionText: _driverInfo.statusText(entryTag)
                entryVisible: !_driverInfo._baosMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            }
        ]
    }
}
