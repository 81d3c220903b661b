import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The settings that only one element type has. The values live in the element page's working
// copy; this page reads and writes them there and keeps none of its own, so a save from here is
// the element page's save.
PrefStack_Template_List {
    id: _params

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _selView: prefStack ? prefStack.prefStackConfigVisuElementSelectionView : null
    readonly property var _elements: database ? database.element_store : null
    readonly property int _type: _owner ? _owner._elementType : Element.ELEMENT_TYPE_UNKNOWN
    // The build switch is read when the list is chosen: it does not change while the program runs.
    property bool _baosMode: false

    // The element page quotes these in its validation messages.
    readonly property string _labelThermoOffsetStep: qsTr("Offset step", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step")
    readonly property string _labelThermoOffsetMin: qsTr("Offset min. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value")
    readonly property string _labelThermoOffsetMax: qsTr("Offset max. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value")
    readonly property string _labelCustomDecimals: qsTr("Decimals", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals")
    readonly property string _labelCustomMinValue: qsTr("Min. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value")
    readonly property string _labelCustomMaxValue: qsTr("Max. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value")
    readonly property string _labelCustomTickStep: qsTr("Tick step", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step")
    readonly property string _labelCustomValueStep: qsTr("Value step", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step")
    readonly property string _labelRgbDptSingle: qsTr("Single datapoint", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint") + "\n"
                                                 + qsTr("RGB", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint format")
    readonly property string _labelRgbDptMulti: qsTr("Multiple datapoints", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints") + "\n"
                                                + qsTr(" -R-G-B-", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints format")

    readonly property string _textChooseType: qsTr("Choose type", "PrefStack_Config_Visu_Element_Detail_Parameters: On/Off choose control type")
    readonly property string _textChooseIcon: qsTr("Choose icon", "PrefStack_Config_Visu_Element_Detail_Parameters: Choose icon")
    readonly property string _textChooseDpt: qsTr("Choose datapoint type", "PrefStack_Config_Visu_Element_Detail_Parameters: Choose BAOS datapoint type")

    // --- the working copy ---------------------------------------------------------------------

    function _get(name) {
        return _owner ? _owner[name] : undefined
    }

    function _set(name, value) {
        if (_owner)
            _owner[name] = value
    }

    function _flag(name) {
        return _get(name) === true
    }

    function _text(name) {
        var value = _get(name)
        return value === undefined || value === null ? "" : String(value)
    }

    function _int(name, fallback) {
        var value = _get(name)
        return typeof value === "number" ? value : fallback
    }

    // The run options are one map of the working copy: written as a new map, so that the element
    // page hears the change.
    function _runoptionKey(suffix) {
        return (_elements ? _elements.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) : "") + suffix
    }

    function runoptionType() {
        var options = _get("_element_runoptions")
        var value = options ? options[_runoptionKey("_item_type")] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    function runoptionTypeFormat() {
        var options = _get("_element_runoptions")
        var value = options ? options[_runoptionKey("_item_typeformat")] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    function setRunoptionType(type, typeFormat) {
        var options = {}
        var current = _get("_element_runoptions")
        if (current) {
            for (var key in current)
                options[key] = current[key]
        }
        options[_runoptionKey("_item_type")] = type
        options[_runoptionKey("_item_typeformat")] = typeFormat
        _set("_element_runoptions", options)
    }

    // --- theme lists --------------------------------------------------------------------------

    function _entries(model) {
        var rows = []
        if (!model)
            return rows
        for (var i = 0; i < model.count(); ++i)
            rows.push(model.get(i))
        return rows
    }

    function onOffTypeEntry() {
        var type = _int("_element_onoff_type", -1)
        var rows = _entries(ThemeMan.elementOffOnTypeIconModel)
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].entryNumber === type)
                return rows[i]
        }
        return null
    }

    function iconEntry(model, index) {
        return index >= 0 && model && index < model.count() ? model.get(index) : null
    }

    function dptEntry(model) {
        var type = runoptionType()
        var format = runoptionTypeFormat()
        var rows = _entries(model)
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].entryTag === type && rows[i].entryTarget === format)
                return rows[i]
        }
        return null
    }

    // A one-bit command button in BAOS mode picks its values from a list instead of typing them.
    function cmdbtnValuesAsSelection() {
        return _baosMode && runoptionType() === "dtp_1"
    }

    function cmdbtnValueText(value) {
        var index = value === "" ? 0 : value === "0" ? 1 : value === "1" ? 2 : -1
        var list = ThemeMan.getCommandButtonBaosDpt1LocalizedAction(runoptionTypeFormat())
        return index >= 0 && list && index < list.count() ? list.get(index).entryTitle : value
    }

    function _fixedTitle(listName, index) {
        var list = _selView ? _selView[listName] : null
        var entry = iconEntry(list, index)
        return entry ? entry.entryTitle : ""
    }

    // --- list ---------------------------------------------------------------------------------

    function _modelForType(type) {
        switch (type) {
        case Element.ELEMENT_TYPE_ONOFF: return _modelOnOff
        case Element.ELEMENT_TYPE_SCENARIO: return _modelScenario
        case Element.ELEMENT_TYPE_THERMOSTAT: return _modelThermostat
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER: return _modelCustomSlider
        case Element.ELEMENT_TYPE_MUSIC: return _modelMusic
        case Element.ELEMENT_TYPE_RGB: return _modelRgb
        case Element.ELEMENT_TYPE_COMMAND_BUTTON: return _modelCmdBtn
        case Element.ELEMENT_TYPE_RAFFSTORE: return _modelRaffstore
        default: return _modelEmpty
        }
    }

    function _opmWithoutBits() {
        var opm = _int("_element_thermo_opm_type", Element_thermostat.OPM_TYPE_NONE)
        return opm === Element_thermostat.OPM_TYPE_NONE || opm === Element_thermostat.OPM_TYPE_ON_OFF
    }

    function updateModel() {
        _baosMode = application && typeof application.getAppKnxBaosMode === "function"
                    ? application.getAppKnxBaosMode() === true : false
        mainListModel = _modelForType(_type)
        updateData()
    }

    // Rows show, hide and enable by other rows' values; the list learns it only when asked.
    function updateData() {
        if (_type === Element.ELEMENT_TYPE_THERMOSTAT && _opmWithoutBits() && _flag("_element_thermo_enable_opm_bits"))
            _set("_element_thermo_enable_opm_bits", false)
        mainListModel.updateData()
        mainListFilter.update()
    }

    function uninit() {
        mainListModel = _modelEmpty
        mainListFilter.update()
    }

    function _switch(name, value) {
        _set(name, value)
        updateData()
    }

    function setThermoOffsetEnabled(value) {
        _set("_element_thermo_offset_enable", value)
        if (!value) {
            _set("_element_thermo_offset_step", "")
            _set("_element_thermo_offset_min", "")
            _set("_element_thermo_offset_max", "")
        }
        updateData()
    }

    function openSelection(subtype, selection) {
        if (!_selView || !prefStack)
            return
        _selView.subtype = subtype
        _selView.selection = selection
        _selView.preftitle = preftitle
        prefStack.prefStackPush("PrefStack_Config_Visu_Element_Selection_View")
    }

    function aboutToSave() {
        if (_owner)
            _owner.aboutToSave()
    }

    function aboutToClose() {
        if (_owner)
            _owner.aboutToClose()
    }

    headerTitle: qsTr("Parameter", "PrefStack_Config_Visu_Element_Detail_Parameters: title")

    onVisibleChanged: {
        if (visible) {
            updateModel()
            _showTitle()
        }
    }
    onPopped: uninit()

    PrefModel { id: _modelEmpty }

    PrefModel {
        id: _modelOnOff
        list: [
            PrefModelElement {
                entryTag: "onoffType"
                entryTitle: qsTr("Control type", "PrefStack_Config_Visu_Element_Detail_Parameters: On/Off control type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryEnableThumbnail: _params.onOffTypeEntry() !== null
                entryThumbnailPic: _params.onOffTypeEntry() ? _params.onOffTypeEntry().entryIconPic : ""
                entryThumbnailFillMode: 1
                entrySelectionText: _params.onOffTypeEntry() ? _params.onOffTypeEntry().entryTitle : _params._textChooseType
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(0, _params._int("_element_onoff_type", -1))
            },
            PrefModelElement {
                entryTag: "onoffInv"
                entryTitle: qsTr("Invert", "PrefStack_Config_Visu_Element_Detail_Parameters: On/Off invert UI")
                entrySubtitle: {
                    var type = _params._int("_element_onoff_type", -1)
                    var off = _params._elements ? _params._elements.getLocalizedOnOffStatus(false, type) : ""
                    var on = _params._elements ? _params._elements.getLocalizedOnOffStatus(true, type) : ""
                    return _params._flag("_element_onoff_inv") ? "0=" + on + " 1=" + off : "0=" + off + " 1=" + on
                }
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_onoff_inv")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_onoff_inv", value)
            }
        ]
    }

    PrefModel {
        id: _modelScenario
        list: [
            PrefModelElement {
                entryTag: "scenarioStoppable"
                entryTitle: qsTr("Stoppable", "PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable")
                entrySubtitle: qsTr("Enable stopping a sequence during execution", "PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_scenario_stoppable")
                entryVisible: !_params._flag("_element_scenario_type")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_scenario_stoppable", value)
            },
            PrefModelElement {
                entryTag: "scenarioEnableSmartbutton"
                entryTitle: qsTr("Enable sequence button", "PrefStack_Config_Visu_Element_Detail_Parameters: Sequence enable smart button")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_scenario_smartbutton_enabled")
                entryVisible: !_params._flag("_element_scenario_type") && _params.database !== null
                              && _params.database.smartbuttons !== null && _params.database.smartbuttons.enabled === true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_scenario_smartbutton_enabled", value)
            },
            PrefModelElement {
                entryTag: "scenarioEnableLearning"
                entryTitle: qsTr("Enable learning", "PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario enable learning")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_scenario_learn_enabled")
                entryVisible: _params._flag("_element_scenario_type")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_scenario_learn_enabled", value)
            },
            PrefModelElement {
                entryTag: "scenarioKnxValue"
                entryTitle: qsTr("Scene number", "PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number")
                entryInputPlaceholder: qsTr("Enter value (1-64)", "PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_scenario_knx_nr")
                entryVisible: _params._flag("_element_scenario_type")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_scenario_knx_nr", value)
            }
        ]
    }

    PrefModel {
        id: _modelThermostat
        list: [
            PrefModelElement {
                entryTag: "thermoOpmType"
                entryTitle: qsTr("Operation mode", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat operation mode type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _params._elements ? _params._elements.getLocalizedOpmType(_params._int("_element_thermo_opm_type", 0)) : ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(1, _params._int("_element_thermo_opm_type", 0))
            },
            PrefModelElement {
                entryTag: "thermoEnOpmBits"
                entryTitle: qsTr("Enable Operation mode bits", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits")
                entrySubtitle: qsTr("Change operation mode by single bit values", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_opm_bits")
                entryDisabled: _params._opmWithoutBits()
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_opm_bits", value)
            },
            PrefModelElement {
                entryTag: "thermoFanType"
                entryTitle: qsTr("Fan type", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _params._elements ? _params._elements.getLocalizedFanType(_params._int("_element_thermo_fan_type", 0)) : ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(0, _params._int("_element_thermo_fan_type", 0))
            },
            PrefModelElement {
                entryTag: "thermoAutoManInv"
                entryTitle: qsTr("Invert fan auto/man", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert fan auto/man")
                entrySubtitle: _params._flag("_element_thermo_fan_automan_inv")
                               ? qsTr("0=man  1=auto", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man inverted subtitle")
                               : qsTr("0=auto  1=man", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_fan_automan_inv")
                entryDisabled: {
                    var fan = _params._int("_element_thermo_fan_type", 0)
                    return fan !== Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
                           && fan !== Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF
                           && fan !== Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH
                }
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_fan_automan_inv", value)
            },
            PrefModelElement {
                entryTag: "thermoEnableSpHeatingCooling"
                entryTitle: qsTr("Enable setpoint", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_sp_heating_cooling")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_sp_heating_cooling", value)
            },
            PrefModelElement {
                entryTag: "thermoSharedSetpoint"
                entryTitle: qsTr("Shared setpoint", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint")
                entrySubtitle: qsTr("Same setpoint shared for heating and cooling", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_sp_shared")
                entryDisabled: !_params._flag("_element_thermo_enable_sp_heating_cooling")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_sp_shared", value)
            },
            PrefModelElement {
                entryTag: "thermoEnableHumidity"
                entryTitle: qsTr("Enable humidity", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable humidity")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_humidity")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_humidity", value)
            },
            PrefModelElement {
                entryTag: "thermoEnableSpCalc"
                entryTitle: qsTr("Enable eff. setpoint", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable effective setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_sp_calc")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_sp_calc", value)
            },
            PrefModelElement {
                entryTag: "thermoEnableStatusHeatingCooling"
                entryTitle: qsTr("Enable status icon", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling status icon")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_heating_cooling_status")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_heating_cooling_status", value)
            },
            PrefModelElement {
                entryTag: "thermoEnableWinSum"
                entryTitle: qsTr("Enable heating/cooling switch", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling switch")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_enable_winsum")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_enable_winsum", value)
            },
            PrefModelElement {
                entryTag: "thermoWinSumInv"
                entryTitle: qsTr("Invert cooling/heating", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert cooling/heating")
                entrySubtitle: _params._flag("_element_thermo_win_sum_inv")
                               ? qsTr("0=heating  1=cooling", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating inverted subtitle")
                               : qsTr("0=cooling  1=heating", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_win_sum_inv")
                entryDisabled: !_params._flag("_element_thermo_enable_winsum")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_thermo_win_sum_inv", value)
            },
            PrefModelElement {
                entryTag: "thermoOffsetEnable"
                entryTitle: qsTr("Enable setpoint offset", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint offset")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_thermo_offset_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params.setThermoOffsetEnabled(value)
            },
            PrefModelElement {
                entryTag: "thermoOffsetStep"
                entryTitle: _params._labelThermoOffsetStep
                entryInputPlaceholder: qsTr("Enter step value", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_thermo_offset_step")
                entryDisabled: !_params._flag("_element_thermo_offset_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_thermo_offset_step", value)
            },
            PrefModelElement {
                entryTag: "thermoOffsetMin"
                entryTitle: _params._labelThermoOffsetMin
                entryInputPlaceholder: qsTr("Enter min. offset value", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_thermo_offset_min")
                entryDisabled: !_params._flag("_element_thermo_offset_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_thermo_offset_min", value)
            },
            PrefModelElement {
                entryTag: "thermoOffsetMax"
                entryTitle: _params._labelThermoOffsetMax
                entryInputPlaceholder: qsTr("Enter max. offset value", "PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_thermo_offset_max")
                entryDisabled: !_params._flag("_element_thermo_offset_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_thermo_offset_max", value)
            }
        ]
    }

    PrefModel {
        id: _modelCustomSlider
        list: [
            PrefModelElement {
                entryTag: "customKnxDpt"
                entryTitle: qsTr("Datapoint type", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider BAOS Datapoint type selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: {
                    var entry = _params.dptEntry(ThemeMan.customSliderBaosDptSel)
                    return entry ? entry.entryTitle : _params._textChooseDpt
                }
                entryVisible: _params._baosMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(2, -1)
            },
            PrefModelElement {
                entryTag: "customIcon"
                entryTitle: qsTr("Icon", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider icon selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryEnableThumbnail: _params.iconEntry(ThemeMan.customSliderIconModel, _params._int("_element_custom_slider_icon", -1)) !== null
                entryThumbnailPic: {
                    var entry = _params.iconEntry(ThemeMan.customSliderIconModel, _params._int("_element_custom_slider_icon", -1))
                    return entry ? entry.entryIconPic : ""
                }
                entryThumbnailFillMode: 1
                entrySelectionText: {
                    var entry = _params.iconEntry(ThemeMan.customSliderIconModel, _params._int("_element_custom_slider_icon", -1))
                    return entry ? entry.entryTitle : _params._textChooseIcon
                }
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(0, _params._int("_element_custom_slider_icon", -1))
            },
            PrefModelElement {
                entryTag: "customControls"
                entryTitle: qsTr("Controls", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider controls selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _params._fixedTitle("modelElementCustomSliderControls", _params._int("_element_custom_slider_controls", 0))
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(1, _params._int("_element_custom_slider_controls", 0))
            },
            PrefModelElement {
                entryTag: "customUnit"
                entryTitle: qsTr("Unit", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit")
                entryInputPlaceholder: qsTr("Enter measure unit", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_mu")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_mu", value)
            },
            PrefModelElement {
                entryTag: "customPrecision"
                entryTitle: _params._labelCustomDecimals
                entryInputPlaceholder: qsTr("Enter decimals", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_decimals")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_decimals", value)
            },
            PrefModelElement {
                entryTag: "customLabelMin"
                entryTitle: qsTr("Label min.", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min.")
                entryInputPlaceholder: qsTr("Enter label for min. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min. placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_label_min")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_label_min", value)
            },
            PrefModelElement {
                entryTag: "customLabelMax"
                entryTitle: qsTr("Label max.", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max.")
                entryInputPlaceholder: qsTr("Enter label for max. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max. placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_label_max")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_label_max", value)
            },
            PrefModelElement {
                entryTag: "customMinValue"
                entryTitle: _params._labelCustomMinValue
                entryInputPlaceholder: qsTr("Enter slider min. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_min_value")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_min_value", value)
            },
            PrefModelElement {
                entryTag: "customMaxValue"
                entryTitle: _params._labelCustomMaxValue
                entryInputPlaceholder: qsTr("Enter slider max. value", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_max_value")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_max_value", value)
            },
            PrefModelElement {
                entryTag: "customTickStep"
                entryTitle: _params._labelCustomTickStep
                entryInputPlaceholder: qsTr("Enter slider tick step", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_tick_step")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_tick_step", value)
            },
            PrefModelElement {
                entryTag: "customValueStep"
                entryTitle: _params._labelCustomValueStep
                entryInputPlaceholder: qsTr("Enter slider value step", "PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_custom_slider_value_step")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_custom_slider_value_step", value)
            }
        ]
    }

    PrefModel {
        id: _modelMusic
        list: [
            PrefModelElement {
                entryTag: "musicPlayPauseInv"
                entryTitle: qsTr("Invert play/pause", "PrefStack_Config_Visu_Element_Detail_Parameters: Music invert play/pause")
                entrySubtitle: _params._flag("_element_music_playpause_inv")
                               ? qsTr("0=play 1=pause", "PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause inverted subtitle")
                               : qsTr("0=pause 1=play", "PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_playpause_inv")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_playpause_inv", value)
            },
            PrefModelElement {
                entryTag: "musicEnableVolume"
                entryTitle: qsTr("Enable volume control", "PrefStack_Config_Visu_Element_Detail_Parameters: Music enable volume control")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_enable_vol")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_enable_vol", value)
            },
            PrefModelElement {
                entryTag: "musicEnablePrevNext"
                entryTitle: qsTr("Enable previous/next controls", "PrefStack_Config_Visu_Element_Detail_Parameters: Music enable previous/next controls")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_enable_prevNext")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_enable_prevNext", value)
            },
            PrefModelElement {
                entryTag: "musicPrevValue"
                entryTitle: qsTr("\"Previous\" value", "PrefStack_Config_Visu_Element_Detail_Parameters: Music previous value")
                entrySubtitle: _params._flag("_element_music_value_prev") ? _params._textSendOne : _params._textSendZero
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_value_prev")
                entryDisabled: !_params._flag("_element_music_enable_prevNext")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_value_prev", value)
            },
            PrefModelElement {
                entryTag: "musicNextValue"
                entryTitle: qsTr("\"Next\" value", "PrefStack_Config_Visu_Element_Detail_Parameters: Music next value")
                entrySubtitle: _params._flag("_element_music_value_next") ? _params._textSendOne : _params._textSendZero
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_value_next")
                entryDisabled: !_params._flag("_element_music_enable_prevNext")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_value_next", value)
            },
            PrefModelElement {
                entryTag: "musicEnableTrackDetails"
                entryTitle: qsTr("Enable track information", "PrefStack_Config_Visu_Element_Detail_Parameters: Music enable track information")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_music_enable_trackDetails")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_music_enable_trackDetails", value)
            }
        ]
    }

    readonly property string _textSendOne: qsTr("send \"1\"", "PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value on subtitle")
    readonly property string _textSendZero: qsTr("send \"0\"", "PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value off subtitle")

    PrefModel {
        id: _modelRgb
        list: [
            PrefModelElement {
                entryTag: "rgbEnableWhite"
                entryTitle: qsTr("Enable white colour", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour")
                entrySubtitle: qsTr("Enable slider for white colour control", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_rgb_white_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_rgb_white_enable", value)
            },
            PrefModelElement {
                entryTag: "rgbEnableDimming"
                entryTitle: qsTr("Enable dimming", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming")
                entrySubtitle: qsTr("Enable slider for dimming control", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_rgb_dimming_enable")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_rgb_dimming_enable", value)
            },
            PrefModelElement {
                entryTag: "rgbDptMode"
                entryTitle: qsTr("RGB datapoint", "PrefStack_Config_Visu_Element_Detail_Parameters: RGB datapoint mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _params._int("_element_rgb_dpt_mode", 0) !== 0 ? _params._labelRgbDptSingle : _params._labelRgbDptMulti
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(0, _params._int("_element_rgb_dpt_mode", 0))
            }
        ]
    }

    PrefModel {
        id: _modelCmdBtn
        list: [
            PrefModelElement {
                entryTag: "cmdbtnKnxDpt"
                entryTitle: qsTr("Datapoint type", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button BAOS Datapoint type selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: {
                    var entry = _params.dptEntry(ThemeMan.commandButtonBaosDptSel)
                    return entry ? entry.entryTitle : _params._textChooseDpt
                }
                entryVisible: _params._baosMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(1, -1)
            },
            PrefModelElement {
                entryTag: "cmdbtnIcon"
                entryTitle: qsTr("Icon", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button Icon selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryEnableThumbnail: _params.iconEntry(ThemeMan.commandButtonIconModel, _params._int("_element_cmdbtn_icon", -1)) !== null
                entryThumbnailPic: {
                    var entry = _params.iconEntry(ThemeMan.commandButtonIconModel, _params._int("_element_cmdbtn_icon", -1))
                    return entry ? entry.entryIconPic : ""
                }
                entryThumbnailFillMode: 1
                entrySelectionText: {
                    var entry = _params.iconEntry(ThemeMan.commandButtonIconModel, _params._int("_element_cmdbtn_icon", -1))
                    return entry ? entry.entryTitle : _params._textChooseIcon
                }
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _params.openSelection(0, _params._int("_element_cmdbtn_icon", -1))
            },
            PrefModelElement {
                entryTag: "cmdbtnPressedValue"
                entryTitle: qsTr("Value when pressed", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value")
                entryInputPlaceholder: qsTr("Enter value for button pressed action", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value placeholder")
                entryEnableInputField: !_params.cmdbtnValuesAsSelection()
                entryInputFieldText: _params._text("_element_cmdbtn_value_pressed")
                entryEnableArrow: _params.cmdbtnValuesAsSelection()
                entryEnableSelectionText: _params.cmdbtnValuesAsSelection()
                entrySelectionText: _params.cmdbtnValuesAsSelection() ? _params.cmdbtnValueText(_params._text("_element_cmdbtn_value_pressed")) : ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_cmdbtn_value_pressed", value)
                onActionEntryClicked: if (_params.cmdbtnValuesAsSelection()) _params.openSelection(2, -1)
            },
            PrefModelElement {
                entryTag: "cmdbtnReleasedValue"
                entryTitle: qsTr("Value when released", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value")
                entryInputPlaceholder: qsTr("Enter value for button released action", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value placeholder")
                entryEnableInputField: !_params.cmdbtnValuesAsSelection()
                entryInputFieldText: _params._text("_element_cmdbtn_value_released")
                entryEnableArrow: _params.cmdbtnValuesAsSelection()
                entryEnableSelectionText: _params.cmdbtnValuesAsSelection()
                entrySelectionText: _params.cmdbtnValuesAsSelection() ? _params.cmdbtnValueText(_params._text("_element_cmdbtn_value_released")) : ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_cmdbtn_value_released", value)
                onActionEntryClicked: if (_params.cmdbtnValuesAsSelection()) _params.openSelection(3, -1)
            },
            PrefModelElement {
                entryTag: "cmdbtnLabel"
                entryTitle: qsTr("Label", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button label")
                entryInputPlaceholder: qsTr("Enter button label", "PrefStack_Config_Visu_Element_Detail_Parameters: Command button label placeholder")
                entryEnableInputField: true
                entryInputFieldText: _params._text("_element_cmdbtn_label")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _params._set("_element_cmdbtn_label", value)
            }
        ]
    }

    PrefModel {
        id: _modelRaffstore
        list: [
            PrefModelElement {
                entryTag: "raffstoreEnPos"
                entryTitle: qsTr("Up/down slider control", "PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind position slider control")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_raffstore_pos_control")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_raffstore_pos_control", value)
            },
            PrefModelElement {
                entryTag: "raffstoreEnLamPos"
                entryTitle: qsTr("Lamellae slider control", "PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae slider control")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_raffstore_lamellae_pos_control")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_raffstore_lamellae_pos_control", value)
            },
            PrefModelElement {
                entryTag: "raffstoreEnLamStep"
                entryTitle: qsTr("Lamellae step control", "PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae step control")
                entryEnableSwitch: true
                entrySwitchChecked: _params._flag("_element_raffstore_lamellae_step_control")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _params._switch("_element_raffstore_lamellae_step_control", value)
            }
        ]
    }
}
