import QtQuick 2.15
import Core.CoreDatabase 1.0

// The driver of the datapoint being edited: the same list as the general driver picker, but the
// choice goes straight into the item page, which also takes this page's save and close.
PrefStack_Config_Driver_Selection {
    id: _itemDriverSelection

    readonly property var _itemPage: prefStack ? prefStack.prefStackConfigVisuItemDetail : null

    headerTitle: qsTr("Driver", "PrefStack_Config_Visu_Item_Detail_Driver_Selection: title")

    function choose(key, type) {
        selected_key = key
        selected_type = type
        if (_itemPage && _drivers)
            _itemPage.itemIdDriver = _drivers.getDriverId(type, key)
        if (prefStack)
            prefStack.prefStackPop()
    }

    // The item page opens this list with its own driver each time.
    function forgetSelection() {
    }

    function aboutToSave() {
        if (_itemPage)
            _itemPage.aboutToSave()
    }

    function aboutToClose() {
        if (_itemPage)
            _itemPage.aboutToClose()
    }
}
