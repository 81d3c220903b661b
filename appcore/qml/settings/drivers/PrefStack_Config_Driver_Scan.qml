import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The KNX interfaces the core found on its last scan, of the kind the KNX driver page asked
// for. Choosing one hands its address to that page; a TP interface's own physical address can
// be programmed from here.
PrefStack_Template_List {
    id: _driverScan

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property int listmodeStandard: 0
    readonly property int listmodeScanKnxUsb: 1
    readonly property int listmodeScanKnxIpTunneling: 2
    property int listMode: listmodeStandard

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _driverPage: prefStack ? prefStack.prefStackConfigDriverKnx : null
    readonly property var _editPage: prefStack ? prefStack.prefStackConfigDriverScanEdit : null
    readonly property bool _admin: (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0
    // The scan rows are DriverModel rows; the sort follows the driver list's.
    readonly property int _roleName: 257

    function aboutToSearch() {
        if (_drivers)
            _drivers.requestGetRtDriverKnxInterfaces()
    }

    function choose(interfaceType, address) {
        if (_driverPage) {
            if (interfaceType === DriverStore.INTERFACE_TYPE_USB)
                _driverPage._addressUsb = address
            else if (interfaceType === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
                _driverPage._addressTunnel = address
        }
        if (prefStack)
            prefStack.prefStackPop()
    }

    function edit(interfaceType, key, address) {
        if (!_editPage || !prefStack)
            return
        _editPage.driverType = DriverStore.DRIVER_TYPE_KNX
        _editPage.interfaceType = interfaceType
        _editPage.interfaceIndex = parseInt(key, 10)
        _editPage.physicalAddress = address
        _editPage.preftitle = preftitle
        prefStack.prefStackPush("PrefStack_Config_Driver_Scan_Edit")
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SEARCH
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        if (listMode === listmodeScanKnxUsb) {
            headerTitle = qsTr("TP interfaces", "PrefStack_Config_Driver: Drivers KNX scan for USB header title")
            mainListFilter.insertFilter("driver_interface", "^" + DriverStore.INTERFACE_TYPE_USB + "$")
        } else if (listMode === listmodeScanKnxIpTunneling) {
            headerTitle = qsTr("IP interfaces", "PrefStack_Config_Driver: Drivers KNX scan for IP tunneling header title")
            mainListFilter.insertFilter("driver_interface", "^" + DriverStore.INTERFACE_TYPE_IP_TUNNEL + "$")
        } else {
            headerTitle = ""
        }
        mainListFilter.sourceModel = _drivers ? _drivers.modelscan : null
        mainListFilter.update()
    }

    onVisibleChanged: if (visible) _show()
    onPushed: {
        if (_drivers)
            _drivers.requestGetRtDriverKnxInterfaces()
        mainListFilter.sortRole = _roleName
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
    }
    onPopped: mainListFilter.sortRole = 0

    mainList.delegate: Control_TableCell {
        width: _driverScan.mainList.width
        height: _driverScan._admin ? cellHeight : 0
        visible: _driverScan._admin
        tcIndex: index
        textFormat: Text.PlainText
        title: _driverScan._drivers ? _driverScan._drivers.getLocalizedInterfaceName(DriverStore.DRIVER_TYPE_KNX,
                                                                                    model.driver_interface) : ""
        subtitle: model.driver_description
        editControl: model.driver_interface === DriverStore.INTERFACE_TYPE_USB
        tag: model.driver_key

        onEntryClicked: _driverScan.choose(model.driver_interface, model.driver_description)
        onEditClicked: _driverScan.edit(model.driver_interface, model.driver_key, model.driver_description)
    }
}
