import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Programs the physical address of a TP interface the core found on its scan. Only an address
// a KNX device can hold is sent, since the core writes it to the interface as it stands.
PrefStack_Template_List {
    id: _scanEdit

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int driverType: DriverStore.DRIVER_TYPE_UNKNOWN
    property int interfaceType: DriverStore.INTERFACE_TYPE_UNKNOWN
    // The row key of the scan list the core knows the interface by.
    property int interfaceIndex: -1
    property string physicalAddress: ""

    readonly property var _drivers: database ? database.driver_store : null
    readonly property bool _knxTp: driverType === DriverStore.DRIVER_TYPE_KNX
                                   && interfaceType === DriverStore.INTERFACE_TYPE_USB

    headerTitle: _knxTp ? qsTr("Edit KNX TP interface", "PrefStack_Config_Driver_Scan_Edit: Edit KNX TP interface header title") : ""

    // area.line.device with area and line 0-15 and device 0-255, as a KNX device address is built.
    function isPhysicalAddress(text) {
        var parts = /^([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{1,3})$/.exec(text)
        if (!parts)
            return false
        return parseInt(parts[1], 10) <= 15 && parseInt(parts[2], 10) <= 15 && parseInt(parts[3], 10) <= 255
    }

    function aboutToSave() {
        var address = physicalAddress.trim()
        if (!isPhysicalAddress(address)) {
            if (application)
                application.dlgBox(
                    qsTr("Undefined physical address!", "PrefStack_Config_Driver_Scan_edit: Undefined physical address title"),
                    qsTr("Please specify a valid physical address", "PrefStack_Config_Driver_Scan_edit: Undefined physical address description"),
                    AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        if (!_drivers)
            return
        _drivers.requestDriverKnxInterfaceSetPhysicalAddress(interfaceIndex, address)
        if (prefStack)
            prefStack.prefStackPop()
    }

    onVisibleChanged: {
        if (visible && prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
    }
    onPushed: mainListFilter.update()
    onPopped: {
        driverType = DriverStore.DRIVER_TYPE_UNKNOWN
        interfaceType = DriverStore.INTERFACE_TYPE_UNKNOWN
        interfaceIndex = -1
        physicalAddress = ""
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "driver_knx_physical_address"
                entryTitle: qsTr("Set physical address", "PrefStack_Config_Driver_Knx_Scan_Edit: Set physical address of KNX driver TP")
                entryEnableInputField: true
                entryInputPlaceholder: entryTitle
                entryInputFieldText: _scanEdit.physicalAddress
                entryVisible: _scanEdit._knxTp
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _scanEdit.physicalAddress = value
            }
        ]
    }
}
