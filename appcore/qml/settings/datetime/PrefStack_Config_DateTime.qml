import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The installation's date and time: the astronomical clock and the synchronisation of the bus
// clock.
PrefStack_Template_List {
    id: _dateTimePage
    objectName: "PrefStack_Config_DateTime"

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    preftitle: qsTr("Date/time", "PrefStack_Config_DateTime: Configuration date/time title")
    headerTitle: preftitle

    function _show() {
        headerTitle = preftitle
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.update()
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "datetime_astroclock"
                entryTarget: "PrefStack_Config_DateTime_Astroclock"
                entryTitle: qsTr("Astronomical clock", "PrefStack_Config_DateTime: Astroclock title")
                entrySubtitle: qsTr("Sunrise/sunset calculation", "PrefStack_Config_DateTime: Astroclock subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_dateTimePage.prefStack) _dateTimePage.prefStack.prefStackPush(entryTarget)
            },
            PrefModelElement {
                entryTag: "datetime_synchronization"
                entryTarget: "PrefStack_Config_DateTime_Synchronization"
                entryTitle: qsTr("Synchronization", "PrefStack_Config_DateTime: synchronization title")
                entrySubtitle: qsTr("Date/time synchronization", "PrefStack_Config_DateTime: synchronization subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_dateTimePage.prefStack) _dateTimePage.prefStack.adminWizardDateTimeSynchronization()
            }
        ]
    }
}
