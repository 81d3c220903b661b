import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The entry to the bus drivers. A panel that talks to the bus through its own BAOS connection
// lists that driver; otherwise the KNX drivers of the project are listed.
PrefStack_Template_List {
    id: _driverMenu

    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _driverList: prefStack ? prefStack.prefStackConfigDriverList : null

    preftitle: qsTr("Drivers", "PrefStack_Config_Driver: Driver config menu title")

    function openDriverList() {
        if (!_driverList || !prefStack)
            return
        _driverList.driverTypeEnum = application && application.getAppKnxBaosMode() ? DriverStore.DRIVER_TYPE_BAOS
                                                                                      : DriverStore.DRIVER_TYPE_KNX
        _driverList.preftitle = preftitle
        prefStack.prefStackPush("PrefStack_Config_Driver_List")
    }

    onVisibleChanged: if (visible && prefStack) prefStack.visibleToolBtnAdd = false

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("KNX", "PrefStack_Config_DRIVER: KNX driver title")
                entrySubtitle: qsTr("KNX driver configuration", "PrefStack_Config_DRIVER: KNX driver subtitle")
                entryTag: "driver_type_knx"
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _driverMenu.openDriverList()
            }
        ]
    }
}
