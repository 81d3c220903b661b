import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The DPT 5 subtype of an item of a KNX driver: what the raw byte means (percent, angle,
// counter). The page that opened it learns the choice from typeFormatSelected.
PrefStack_Template_List {
    id: _formatSelection

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int driver_type: DriverStore.DRIVER_TYPE_UNKNOWN
    property string item_type: ""
    property string item_type_format: ""
    property string dpt_model: ""
    property string headertitle: ""

    signal typeFormatSelected(string sel_type, string sel_typeformat)

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _itemPage: prefStack ? prefStack.prefStackConfigVisuItemDetail : null
    // The order in which the subtypes are offered: the common percentage first.
    readonly property var _dpt5Formats: ["010", "001", "003"]
    readonly property bool _offered: _drivers !== null && driver_type === DriverStore.DRIVER_TYPE_KNX
                                     && _drivers.getKnxDptEnum(dpt_model) === DriverStore.KNX_DPT_5

    function _title(tag) {
        return _drivers ? _drivers.getLocalizedKnxDptName(dpt_model, tag) : ""
    }

    function _chooser(tag) {
        return function () { _formatSelection.choose(tag) }
    }

    function _fill() {
        _rows.clear()
        if (_offered) {
            for (var i = 0; i < _dpt5Formats.length; ++i) {
                var entry = _rows.createObject()
                entry.entryTag = _dpt5Formats[i]
                entry.entryTitle = _title(_dpt5Formats[i])
                entry.entrySelected = item_type === dpt_model && item_type_format === _dpt5Formats[i]
                entry.permission = CoreUser.USER_PERMISSION_ADMIN_PREF
                entry.actionEntryClicked.connect(_chooser(_dpt5Formats[i]))
                _rows.append(entry)
            }
        }
        mainListFilter.update()
    }

    function choose(tag) {
        item_type_format = tag
        typeFormatSelected(dpt_model, tag)
        if (!prefStack)
            return
        // Back to the page that opened the type list, past the type list itself.
        var target = prefStack.prefStackCurrentIndex() - 2
        if (target >= 0)
            prefStack.prefStackPop(target)
        else
            prefStack.prefStackPop()
    }

    function aboutToSave() {
        if (_itemPage)
            _itemPage.aboutToSave()
    }

    function aboutToClose() {
        if (_itemPage)
            _itemPage.aboutToClose()
    }

    headerTitle: qsTr("Subtype", "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection: title")

    onVisibleChanged: {
        if (visible) {
            if (prefStack)
                prefStack.visibleToolBtnAdd = false
            _fill()
        }
    }
    onPopped: {
        driver_type = DriverStore.DRIVER_TYPE_UNKNOWN
        item_type = ""
        item_type_format = ""
        _rows.clear()
    }

    mainListModel: PrefModel {
        id: _rows
    }
}
