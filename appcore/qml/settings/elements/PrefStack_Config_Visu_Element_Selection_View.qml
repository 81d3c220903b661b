import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The choices of one selection row of the parameter page, by element type and subtype. A tap
// writes the choice into the element page's working copy and returns.
PrefStack_Template_List {
    id: _selection

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    // Set by the parameter page before the push.
    property int subtype: 0
    property int selection: -1

    // The parameter page titles its selection rows from these lists.
    property alias modelElementThermostatFanTypes: _fanTypes
    property alias modelElementCustomSliderControls: _sliderControls
    property alias modelElementThermostatOpm: _opmTypes

    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _params: prefStack ? prefStack.prefStackConfigVisuElementDetailParameters : null
    readonly property var _elements: database ? database.element_store : null
    readonly property int _type: _owner ? _owner._elementType : Element.ELEMENT_TYPE_UNKNOWN

    function _value(name) {
        return _owner ? _owner[name] : undefined
    }

    function _text(name) {
        var value = _value(name)
        return value === undefined || value === null ? "" : String(value)
    }

    function _runoption(suffix) {
        var options = _value("_element_runoptions")
        var key = (_elements ? _elements.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) : "") + suffix
        var value = options ? options[key] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    function _setRunoptionType(type, typeFormat) {
        if (_params)
            _params.setRunoptionType(type, typeFormat)
    }

    // What the current type and subtype offer: the source list, its header, how its current row
    // is found, whether the current row is scrolled into the middle, and what a tap stores.
    function _choice() {
        var none = { "list": null, "header": qsTr("Unknown", "PrefStack_Config_Visu_Element_Selection_View: unknown selection title") }
        switch (_type) {
        case Element.ELEMENT_TYPE_ONOFF:
            if (subtype !== 0)
                return none
            return {
                "list": ThemeMan.elementOffOnTypeIconModel,
                "header": qsTr("On/Off control type", "PrefStack_Config_Visu_Element_Selection_View: On/Off control type title"),
                "current": function (entry, index) { return entry.entryNumber === _value("_element_onoff_type") },
                "center": true,
                "store": function (entry, index) { _owner._element_onoff_type = entry.entryNumber }
            }
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            if (subtype === 0)
                return {
                    "list": ThemeMan.customSliderIconModel,
                    "header": qsTr("Icon", "PrefStack_Config_Visu_Element_Selection_View: Custom slider icon title"),
                    "current": function (entry, index) { return index === _value("_element_custom_slider_icon") },
                    "center": true,
                    "store": function (entry, index) { _owner._element_custom_slider_icon = index }
                }
            if (subtype === 1)
                return {
                    "list": _sliderControls,
                    "header": qsTr("Controls", "PrefStack_Config_Visu_Element_Selection_View: Custom slider controls title"),
                    "current": function (entry, index) { return index === _value("_element_custom_slider_controls") },
                    "center": false,
                    "store": function (entry, index) { _owner._element_custom_slider_controls = index }
                }
            if (subtype === 2)
                return {
                    "list": ThemeMan.customSliderBaosDptSel,
                    "header": qsTr("Datapoint type", "PrefStack_Config_Visu_Element_Selection_View: Custom slider datapoint type title"),
                    "current": _isCurrentDpt,
                    "center": true,
                    "store": function (entry, index) { _setRunoptionType(entry.entryTag, entry.entryTarget) }
                }
            return none
        case Element.ELEMENT_TYPE_THERMOSTAT:
            if (subtype === 0)
                return {
                    "list": _fanTypes,
                    "header": qsTr("Fan type", "PrefStack_Config_Visu_Element_Selection_View: Thermostat fan type title"),
                    "current": function (entry, index) { return index === _value("_element_thermo_fan_type") },
                    "center": false,
                    "store": function (entry, index) { _owner._element_thermo_fan_type = index }
                }
            if (subtype === 1)
                return {
                    "list": _opmTypes,
                    "header": qsTr("Operation mode", "PrefStack_Config_Visu_Element_Selection_View: Thermostat operation mode title"),
                    "current": function (entry, index) { return index === _value("_element_thermo_opm_type") },
                    "center": false,
                    "store": function (entry, index) { _owner._element_thermo_opm_type = index }
                }
            return none
        case Element.ELEMENT_TYPE_RGB:
            if (subtype !== 0)
                return none
            return {
                "list": _rgbModes,
                "header": qsTr("RGB datapoint", "PrefStack_Config_Visu_Element_Selection_View: RGB datapoint mode title"),
                "current": function (entry, index) { return index === _value("_element_rgb_dpt_mode") },
                "center": true,
                "store": function (entry, index) { _owner._element_rgb_dpt_mode = index }
            }
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            if (subtype === 0)
                return {
                    "list": ThemeMan.commandButtonIconModel,
                    "header": qsTr("Icon", "PrefStack_Config_Visu_Element_Selection_View: Command button icon title"),
                    "current": function (entry, index) { return index === _value("_element_cmdbtn_icon") },
                    "center": true,
                    "store": function (entry, index) { _owner._element_cmdbtn_icon = index }
                }
            if (subtype === 1)
                return {
                    "list": ThemeMan.commandButtonBaosDptSel,
                    "header": qsTr("Datapoint type", "PrefStack_Config_Visu_Element_Selection_View: Command button datapoint type title"),
                    "current": _isCurrentDpt,
                    "center": true,
                    "store": function (entry, index) {
                        // Values typed for one datapoint type mean nothing for another.
                        if (!_isCurrentDpt(entry, index)) {
                            _owner._element_cmdbtn_value_pressed = ""
                            _owner._element_cmdbtn_value_released = ""
                        }
                        _setRunoptionType(entry.entryTag, entry.entryTarget)
                    }
                }
            if (subtype === 2 || subtype === 3) {
                var property = subtype === 2 ? "_element_cmdbtn_value_pressed" : "_element_cmdbtn_value_released"
                return {
                    "list": ThemeMan.getCommandButtonBaosDpt1LocalizedAction(_runoption("_item_typeformat")),
                    "header": subtype === 2
                              ? qsTr("Pressed value", "PrefStack_Config_Visu_Element_Selection_View: Command button pressed value title")
                              : qsTr("Released value", "PrefStack_Config_Visu_Element_Selection_View: Command button released value title"),
                    "current": function (entry, index) { return entry.entryTag === _text(property) },
                    "center": false,
                    "store": function (entry, index) { _owner[property] = entry.entryTag }
                }
            }
            return none
        default:
            return none
        }
    }

    function _isCurrentDpt(entry, index) {
        return entry.entryTag === _runoption("_item_type") && entry.entryTarget === _runoption("_item_typeformat")
    }

    property var _store: null

    function _chooser(index) {
        return function () { _selection.choose(index) }
    }

    // The rows are copies: the theme's lists are shared, and marking a row there would mark it
    // for every page that shows the list.
    function _fill() {
        _rows.clear()
        var choice = _owner ? _choice() : { "list": null, "header": "" }
        headerTitle = choice.header
        _store = choice.store || null
        var current = -1
        var source = choice.list
        var count = source ? source.count() : 0
        for (var i = 0; i < count; ++i) {
            var from = source.get(i)
            var entry = _rows.createObject()
            entry.entryTitle = from.entryTitle
            entry.entryTag = from.entryTag
            entry.entryTarget = from.entryTarget
            entry.entryNumber = from.entryNumber
            entry.entryEnableIcon = from.entryEnableIcon
            entry.entryIconPic = from.entryIconPic
            entry.entryIconFillMode = from.entryIconFillMode
            entry.entrySelected = choice.current(from, i)
            entry.permission = CoreUser.USER_PERMISSION_ADMIN_PREF
            entry.actionEntryClicked.connect(_chooser(i))
            _rows.append(entry)
            if (entry.entrySelected && current < 0)
                current = i
        }
        selection = current
        mainListFilter.update()
        if (choice.center && current > 0) {
            var row = mainListFilter.mapRowIndexFromSource(0, current)
            if (row >= 0)
                mainList.positionViewAtIndex(row, ListView.Center)
        }
    }

    function choose(index) {
        var entry = _rows.get(index)
        if (!entry || !_store || !_owner)
            return
        _store(entry, index)
        selection = index
        if (_params)
            _params.updateData()
        if (prefStack)
            prefStack.prefStackPop()
    }

    function uninit() {
        _store = null
        _rows.clear()
        mainListFilter.update()
    }

    function aboutToSave() {
        if (_params)
            _params.aboutToSave()
    }

    function aboutToClose() {
        if (_owner)
            _owner.aboutToClose()
    }

    onVisibleChanged: {
        if (visible) {
            _fill()
            _showTitle()
        }
    }
    onPopped: uninit()

    mainListModel: PrefModel {
        id: _rows
    }

    // The positions of these rows are the stored numbers: never reorder them.
    PrefModel {
        id: _fanTypes
        list: [
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_NONE) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_ONOFF) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_OFF_SPEED1_3) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedFanType(Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH) : "" }
        ]
    }

    PrefModel {
        id: _opmTypes
        list: [
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedOpmType(Element_thermostat.OPM_TYPE_NONE) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedOpmType(Element_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedOpmType(Element_thermostat.OPM_TYPE_COM_PRE_ECO_OFF) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedOpmType(Element_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION) : "" },
            PrefModelElement { entryTitle: _selection._elements ? _selection._elements.getLocalizedOpmType(Element_thermostat.OPM_TYPE_ON_OFF) : "" }
        ]
    }

    PrefModel {
        id: _sliderControls
        list: [
            PrefModelElement {
                entryTag: "customControlsAll"
                entryTitle: qsTr("All", "PrefStack_Config_Visu_Element_Selection_View: Custom slider all controls")
            },
            PrefModelElement {
                entryTag: "customControlsSlider"
                entryTitle: qsTr("Only slider", "PrefStack_Config_Visu_Element_Selection_View: Custom slider only slider control")
            },
            PrefModelElement {
                entryTag: "customControlsValue"
                entryTitle: qsTr("Only Value", "PrefStack_Config_Visu_Element_Selection_View: Custom slider only value control")
            }
        ]
    }

    PrefModel {
        id: _rgbModes
        list: [
            PrefModelElement {
                entryTag: "rgbDptModeMulti"
                entryTitle: qsTr("Multiple datapoints", "PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints") + "\n"
                            + qsTr("-R-G-B-", "PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints format")
            },
            PrefModelElement {
                entryTag: "rgbDptModeSingle"
                entryTitle: qsTr("Single datapoint", "PrefStack_Config_Visu_Element_Selection_View: RGB single datapoint") + "\n"
                            + qsTr("RGB", "PrefStack_Config_Visu_Element_Selection_View: RGB single datapoint format")
            }
        ]
    }
}
