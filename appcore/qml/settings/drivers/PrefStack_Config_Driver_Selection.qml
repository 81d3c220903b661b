import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Picks a bus driver for the page that opened it, which learns the choice from didSelection.
// The list is the driver overview, refilled each time the page shows so that it holds the
// drivers the core reported last.
PrefStack_Template_List {
    id: _driverSelection

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string selected_key: ""
    property int selected_type: DriverStore.DRIVER_TYPE_UNKNOWN
    // Only drivers of this type are listed; all of them when it is below 0.
    property int filterByType: DriverStore.DRIVER_TYPE_UNKNOWN

    signal didSelection(string key, int type)

    readonly property var _drivers: database ? database.driver_store : null
    readonly property bool _admin: (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0

    headerTitle: qsTr("Driver", "PrefStack_Config_Driver_Selection: title")

    function rowTitle(type, interfaceType) {
        if (!_drivers)
            return ""
        return _drivers.getLocalizedDriverName(type) + " " + _drivers.getLocalizedInterfaceName(type, interfaceType)
    }

    function choose(key, type) {
        selected_key = key
        selected_type = type
        didSelection(key, type)
        if (prefStack)
            prefStack.prefStackPop()
    }

    function forgetSelection() {
        selected_key = ""
        selected_type = DriverStore.DRIVER_TYPE_UNKNOWN
        filterByType = DriverStore.DRIVER_TYPE_UNKNOWN
    }

    function _show() {
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        if (_drivers)
            _drivers.updateModel()
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        if (filterByType >= 0)
            mainListFilter.insertFilter("driver_type", "^" + filterByType + "$")
        mainListFilter.sourceModel = _drivers ? _drivers.model : null
        mainListFilter.update()
    }

    onVisibleChanged: if (visible) _show()
    onPopped: forgetSelection()

    mainList.delegate: Control_TableCell {
        width: _driverSelection.mainList.width
        height: _driverSelection._admin ? cellHeight : 0
        visible: _driverSelection._admin
        tcIndex: index
        textFormat: Text.PlainText
        title: _driverSelection.rowTitle(model.driver_type, model.driver_interface)
        subtitle: model.driver_description
        selected: model.driver_key === _driverSelection.selected_key
                  && model.driver_type === _driverSelection.selected_type
        tag: model.driver_key

        onEntryClicked: _driverSelection.choose(model.driver_key, model.driver_type)
    }
}
