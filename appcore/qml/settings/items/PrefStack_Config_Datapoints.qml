import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The entry to the project's datapoints: the list to manage them by hand, and the import of
// the group addresses of an ETS project.
PrefStack_Template_List {
    id: _datapoints

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _itemList: prefStack ? prefStack.prefStackConfigVisuItems : null

    preftitle: qsTr("Datapoints", "PrefStack_Config_Datapoints: datapoints configuration title")

    function openItemList() {
        if (!_itemList || !prefStack)
            return
        _itemList.preftitle = qsTr("Manage Datapoints", "PrefStack_Config_Datapoints: manage datapoints title")
        _itemList.listMode = _itemList.listModeEdit
        _itemList.selected_id = ""
        _itemList.selection_tag = ""
        _itemList.dptfilter = ""
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefStack.prefStackPush("PrefStack_Config_Visu_Items")
    }

    onVisibleChanged: if (visible && prefStack) prefStack.visibleToolBtnAdd = false

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "datapoint_list"
                entryTitle: qsTr("Datapoint list", "PrefStack_Config_Datapoints: Datapoints list title")
                entrySubtitle: qsTr("Manage datapoints", "PrefStack_Config_Datapoints: Datapoints list subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _datapoints.openItemList()
            },
            PrefModelElement {
                entryTag: "datapoint_ets_import"
                entryTitle: qsTr("ETS-Import", "PrefStack_Config_Datapoints: ETS-Import title")
                entrySubtitle: qsTr("Import KNX datapoints from ETS", "PrefStack_Config_Datapoints: ETS-Import subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_datapoints.prefStack) _datapoints.prefStack.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
            }
        ]
    }
}
