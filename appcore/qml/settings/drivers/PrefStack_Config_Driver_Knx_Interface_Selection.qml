import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The interface a KNX driver reaches the bus through. Routing is kept when a stored driver has
// it, but it is not offered.
PrefStack_Template_List {
    id: _interfaceSelection

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    // The panel's own TP interface is in use by another driver.
    property bool tpInterfaceAvail: false

    readonly property var _driverPage: prefStack ? prefStack.prefStackConfigDriverKnx : null
    readonly property int _current: _driverPage ? _driverPage._interface : DriverStore.INTERFACE_TYPE_UNKNOWN

    headerTitle: qsTr("Interface type", "PrefStack_Config_Driver_Knx_interface_selection: INterface type selection title")
    preftitle: _driverPage ? _driverPage.preftitle : ""

    function choose(interfaceType) {
        if (_driverPage)
            _driverPage._interface = interfaceType
        if (prefStack)
            prefStack.prefStackPop()
    }

    function aboutToSave() {
        if (_driverPage)
            _driverPage.aboutToSave()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "interface_tp"
                entryTitle: qsTr("Twisted pair (TP)", "PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title")
                entrySelected: _interfaceSelection._current === DriverStore.INTERFACE_TYPE_USB
                entryDisabled: _interfaceSelection.tpInterfaceAvail
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _interfaceSelection.choose(DriverStore.INTERFACE_TYPE_USB)
            },
            PrefModelElement {
                entryTag: "interface_ip_tunnel"
                entryTitle: qsTr("IP tunnelling", "PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title")
                entrySelected: _interfaceSelection._current === DriverStore.INTERFACE_TYPE_IP_TUNNEL
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _interfaceSelection.choose(DriverStore.INTERFACE_TYPE_IP_TUNNEL)
            }
        ]
    }
}
