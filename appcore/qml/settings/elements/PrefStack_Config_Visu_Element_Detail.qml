import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The owner of one element edit. Every sub-page (type, parameters, generic, permissions, lock,
// functions in presence-simulation mode) reads and writes the working copy held here, so that
// nothing reaches the project before the user saves, and a save on any level saves the whole
// element: validated here, built as a fresh object and handed to the database manager.
PrefStack_Template_List {
    id: _elementDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property var element: null
    property bool _elementReady: false
    property bool _element_init: false
    property var _element_id: ""
    property string _elementName: ""
    property string _elementDescription: ""
    property int _elementType: Element.ELEMENT_TYPE_UNKNOWN
    property int _element_flags: 0
    property bool _element_enabled: true
    property bool _element_generic_visible: true
    property bool _element_generic_scheduling_enabled: false
    property bool _element_generic_scenario_enabled: false
    property bool _element_generic_tracking_enabled: false
    property bool _element_status_only: false
    property var _element_auth: ({})
    property var _element_function_map: ({})
    property var _element_rooms: []
    property var _element_runoptions: ({})
    property bool _element_lock_ui_enabled: false
    property bool _element_lock_ui_inv: false
    property var _element_lock_ui_map: ({})
    property string _element_lock_ui_behaviour_value: ""
    property bool _isPlugin: false

    property int _element_onoff_type: -1
    property bool _element_onoff_inv: false

    property bool _element_scenario_type: false
    property string _element_scenario_id: ""
    property string _element_scenario_knx_nr: ""
    property bool _element_scenario_learn_enabled: false
    property bool _element_scenario_smartbutton_enabled: false
    property bool _element_scenario_stoppable: false

    property int _element_custom_slider_icon: -1
    property int _element_custom_slider_controls: 0
    property string _element_custom_slider_mu: ""
    property string _element_custom_slider_decimals: ""
    property string _element_custom_slider_label_min: ""
    property string _element_custom_slider_label_max: ""
    property string _element_custom_slider_min_value: ""
    property string _element_custom_slider_max_value: ""
    property string _element_custom_slider_tick_step: ""
    property string _element_custom_slider_value_step: ""

    property int _element_thermo_fan_type: 0
    property int _element_thermo_opm_type: 0
    property bool _element_thermo_fan_automan_inv: false
    property bool _element_thermo_win_sum_inv: false
    property bool _element_thermo_offset_enable: false
    property bool _element_thermo_enable_humidity: false
    property bool _element_thermo_enable_winsum: false
    property bool _element_thermo_enable_heating_cooling_status: false
    property bool _element_thermo_enable_sp_calc: false
    property bool _element_thermo_enable_sp_shared: false
    property bool _element_thermo_enable_sp_heating_cooling: false
    property bool _element_thermo_enable_opm_bits: false
    property string _element_thermo_offset_step: ""
    property string _element_thermo_offset_min: ""
    property string _element_thermo_offset_max: ""

    property bool _element_music_value_next: true
    property bool _element_music_value_prev: true
    property bool _element_music_playpause_inv: false
    property bool _element_music_enable_prevNext: true
    property bool _element_music_enable_vol: true
    property bool _element_music_enable_trackDetails: false

    property bool _element_rgb_white_enable: false
    property bool _element_rgb_dimming_enable: false
    property int _element_rgb_dpt_mode: 0

    property string _element_cmdbtn_value_pressed: ""
    property string _element_cmdbtn_value_released: ""
    property string _element_cmdbtn_label: ""
    property int _element_cmdbtn_icon: 0

    property bool _element_raffstore_pos_control: true
    property bool _element_raffstore_lamellae_pos_control: true
    property bool _element_raffstore_lamellae_step_control: false

    // The name field takes the keyboard once per add, not on every return from a sub-page.
    property bool _firstFocus: false
    // Only the type page opened from here answers for this edit.
    property bool _awaitingType: false

    readonly property var _elements: database ? database.element_store : null
    readonly property bool _basicWizard: prefStack !== null && prefStack.prefWizardMode === AppCore.PREF_MODE_WIZARD_BASIC
    readonly property bool _lockFeature: application !== null && application.getFeatureLockUi()
    readonly property bool _baosMode: application !== null && application.getAppKnxBaosMode()
    readonly property var _typePage: prefStack ? prefStack.prefStackConfigVisuElementDetailTypeSelection : null
    readonly property string _customValueKey: _functionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE)

    readonly property string _textAddElement: qsTr("Add Element", "PrefStack_Config_Visu_Element_Detail: add element in wizard mode title")
    readonly property string _textChooseType: qsTr("Choose type", "PrefStack_Config_Visu_Element_Detail: Choose element type in wizard mode")
    readonly property string _textInvalidParameter: qsTr("Invalid value for parameter:", "PrefStack_Config_Visu_Element_Detail: Invalid value for parameter title")
    readonly property string _textInvalidDpt: qsTr("Invalid datapoint type!", "PrefStack_Config_Visu_Element_Detail: Invalid datapoint type title")
    readonly property string _textInvalidDptDescription: qsTr("Select a valid datapoint type in paramteres menu and retry", "PrefStack_Config_Visu_Element_Detail: Invalid datapoint type description")

    function _functionKey(functionEnum) {
        return _elements ? _elements.getFunctionKey(functionEnum) : ""
    }

    function _copy(value) {
        return value ? JSON.parse(JSON.stringify(value)) : value
    }

    // A stored map or list as the working copy keeps it; anything else starts empty, so a property
    // that arrives as the wrong container never hides what is written into it later.
    function _mapOf(value) {
        return value && typeof value === "object" && !Array.isArray(value) ? _copy(value) : ({})
    }
    function _listOf(value) {
        var list = []
        if (value)
            for (var i = 0; i < value.length; ++i)
                list.push(String(value[i]))
        return list
    }

    // --- text checks
    // Whole texts only: "1x" is no number, so a value is never stored as something nobody typed.
    function isNum(text) {
        var value = String(text).trim()
        return value !== "" && /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(value)
    }
    function isInt(text) {
        var value = String(text).trim()
        return value !== "" && /^[-+]?\d+$/.test(value)
    }
    function toFloat(text) {
        return isNum(text) ? parseFloat(String(text).trim()) : 0
    }
    function toInt(text) {
        return isInt(text) ? parseInt(String(text).trim(), 10) : 0
    }

    // --- type predicates
    function hasParameters() {
        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
        case Element.ELEMENT_TYPE_RGB:
        case Element.ELEMENT_TYPE_RAFFSTORE:
        case Element.ELEMENT_TYPE_THERMOSTAT:
        case Element.ELEMENT_TYPE_MUSIC:
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
        case Element.ELEMENT_TYPE_SCENARIO:
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            return true
        default:
            return false
        }
    }

    function isPresenceSimulationAvailable() {
        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
        case Element.ELEMENT_TYPE_DIMMER:
        case Element.ELEMENT_TYPE_RGB:
        case Element.ELEMENT_TYPE_SHUTTER_UPDOWN:
        case Element.ELEMENT_TYPE_SHUTTER_PERCENT:
        case Element.ELEMENT_TYPE_RAFFSTORE:
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            return true
        default:
            return false
        }
    }

    // The function key under which the lock map keeps the value sent on locking; "" for the
    // kinds that send nothing.
    function isLockUiBehaviourAvailable() {
        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
        case Element.ELEMENT_TYPE_DIMMER:
        case Element.ELEMENT_TYPE_RGB:
            return _functionKey(ElementStore.ELEMENT_FUNCTION_ONOFF)
        case Element.ELEMENT_TYPE_SHUTTER_UPDOWN:
        case Element.ELEMENT_TYPE_SHUTTER_PERCENT:
        case Element.ELEMENT_TYPE_RAFFSTORE:
            return _functionKey(ElementStore.ELEMENT_FUNCTION_SHUTTERUPDOWN)
        case Element.ELEMENT_TYPE_MUSIC:
            return _functionKey(ElementStore.ELEMENT_FUNCTION_PLAYPAUSE)
        default:
            return ""
        }
    }

    function invertLockUiBehaviour(value, enabled) {
        if (!enabled || !isNum(value))
            return ""
        if (value === "1")
            return "0"
        if (value === "0")
            return "1"
        return value
    }

    // The on/off and music kinds send the inverse of what the user chose when their value is inverted.
    function _lockValueInverted() {
        return (_elementType === Element.ELEMENT_TYPE_ONOFF && _element_onoff_inv)
                || (_elementType === Element.ELEMENT_TYPE_MUSIC && _element_music_playpause_inv)
    }

    function _typeText() {
        if (_elementType === Element.ELEMENT_TYPE_UNKNOWN)
            return _basicWizard ? _textChooseType : ""
        if (!_elements)
            return ""
        if (_elementType === Element.ELEMENT_TYPE_SCENARIO && _element_scenario_type)
            return _elements.getElementTypeLocalizedName(Element.ELEMENT_TYPE_SCENARIO_KNX)
        return _elements.getElementTypeLocalizedName(_elementType)
    }

    // --- the edit
    function setElement(value) {
        try {
            if (value !== undefined && value !== null) {
                var type = value.getTypeIndex()
                element = value
                _elementReady = true
                preftitle = value.name
                _elementType = type
            } else {
                element = null
                _elementReady = false
                _elementType = Element.ELEMENT_TYPE_UNKNOWN
            }
        } catch (error) {
            element = null
            _elementReady = false
            _elementType = Element.ELEMENT_TYPE_UNKNOWN
            console.warn("Error element check in element detail configuration page: " + error)
        }
    }

    function init() {
        initElementValues()
        if (_basicWizard) {
            _elementName = ""
            _elementDescription = ""
        } else {
            preftitle = _elementName
        }
        _firstFocus = true
        mainListFilter.update()
        _takeFirstFocus()
    }

    // The window shows the page before it is filled, so the name field is focused from whichever
    // of the two comes last.
    function _takeFirstFocus() {
        if (!visible || !_basicWizard || !_firstFocus)
            return
        _firstFocus = false
        Qt.callLater(_focusName)
    }

    function uninit() {
        _elementReady = false
        element = null
        _awaitingType = false
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    function authDelegate(value) {
        _element_auth = _mapOf(value)
    }

    function _setNewDefaults() {
        _element_id = ""
        _elementName = ""
        _elementDescription = ""
        _elementType = Element.ELEMENT_TYPE_UNKNOWN
        _element_flags = 0
        _element_enabled = true
        _element_generic_visible = true
        _element_generic_scheduling_enabled = false
        _element_generic_scenario_enabled = application !== null && application.getAppBrand() === "OSTREL"
        _element_generic_tracking_enabled = false
        _element_status_only = false
        _element_auth = {}
        _element_function_map = {}
        _element_rooms = []
        _element_runoptions = {}
        _element_lock_ui_enabled = false
        _element_lock_ui_inv = false
        _element_lock_ui_map = {}
        _element_lock_ui_behaviour_value = ""
        _isPlugin = false
        _element_onoff_type = -1
        _element_onoff_inv = false
        _element_scenario_type = false
        _element_scenario_id = ""
        _element_scenario_knx_nr = ""
        _element_scenario_learn_enabled = false
        _element_scenario_smartbutton_enabled = false
        _element_scenario_stoppable = false
        _element_custom_slider_icon = -1
        _element_custom_slider_controls = 0
        _element_custom_slider_mu = ""
        _element_custom_slider_decimals = ""
        _element_custom_slider_label_min = ""
        _element_custom_slider_label_max = ""
        _element_custom_slider_min_value = ""
        _element_custom_slider_max_value = ""
        _element_custom_slider_tick_step = ""
        _element_custom_slider_value_step = ""
        _element_thermo_fan_type = 0
        _element_thermo_opm_type = 0
        _element_thermo_fan_automan_inv = false
        _element_thermo_win_sum_inv = false
        _element_thermo_offset_enable = false
        _element_thermo_enable_humidity = false
        _element_thermo_enable_winsum = false
        _element_thermo_enable_heating_cooling_status = false
        _element_thermo_enable_sp_calc = false
        _element_thermo_enable_sp_shared = false
        _element_thermo_enable_sp_heating_cooling = false
        _element_thermo_enable_opm_bits = false
        _element_thermo_offset_step = ""
        _element_thermo_offset_min = ""
        _element_thermo_offset_max = ""
        _element_music_value_next = true
        _element_music_value_prev = true
        _element_music_playpause_inv = false
        _element_music_enable_prevNext = true
        _element_music_enable_vol = true
        _element_music_enable_trackDetails = false
        _element_rgb_white_enable = false
        _element_rgb_dimming_enable = false
        _element_rgb_dpt_mode = 0
        _element_cmdbtn_value_pressed = ""
        _element_cmdbtn_value_released = ""
        _element_cmdbtn_label = ""
        _element_cmdbtn_icon = 0
        _element_raffstore_pos_control = true
        _element_raffstore_lamellae_pos_control = true
        _element_raffstore_lamellae_step_control = false
    }

    // A stored KNX scene number n (0 or more) shows as n + 1; anything else shows empty.
    function _shownKnxNumber(stored) {
        var text = stored === undefined || stored === null ? "" : String(stored)
        return isInt(text) && toInt(text) >= 0 ? String(toInt(text) + 1) : ""
    }

    function _numberText(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function initElementValues() {
        if (!_elementReady || !element) {
            _setNewDefaults()
            return
        }
        var el = element
        _element_init = true
        _setNewDefaults()
        _element_id = el.id
        _elementName = el.name
        _elementDescription = el.description
        _elementType = el.getTypeIndex()
        _element_flags = el.flags
        _element_enabled = el.getFlag(Element.ELEMENT_FLAG_ENABLED)
        _element_generic_visible = el.getFlag(Element.ELEMENT_FLAG_VISIBLE)
        _element_generic_scheduling_enabled = el.getFlag(Element.ELEMENT_FLAG_ENABLE_SCHEDULING)
        _element_generic_scenario_enabled = el.getFlag(Element.ELEMENT_FLAG_ENABLE_SCENARIO)
        _element_generic_tracking_enabled = el.getFlag(Element.ELEMENT_FLAG_ENABLE_TRACKING)
        _element_status_only = el.getFlag(Element.ELEMENT_FLAG_STATUSONLY)
        _isPlugin = String(el.id).indexOf("plugin_") >= 0

        if (_lockFeature) {
            _element_lock_ui_enabled = el.getFlag(Element.ELEMENT_FLAG_ENABLE_LOCK_UI)
            _element_lock_ui_inv = el.getFlag(Element.ELEMENT_FLAG_LOCK_UI_INV)
            _element_lock_ui_map = _mapOf(el.lock_ui_map)
            var lockKey = isLockUiBehaviourAvailable()
            var stored = lockKey !== "" ? _element_lock_ui_map[lockKey] : undefined
            _element_lock_ui_behaviour_value = stored === undefined || stored === null ? "" : String(stored)
        }

        _element_auth = _mapOf(el.auth)
        _element_function_map = _mapOf(el.function_map)
        _element_rooms = _listOf(el.rooms)
        if (_baosMode && database)
            database.loadBaosItemType(el, ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE)
        _element_runoptions = _mapOf(el.runoptions)

        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
            _element_onoff_type = el.element_type
            _element_onoff_inv = el.getFlag(Element_onOff.ONOFF_FLAG_INVERT)
            break
        case Element.ELEMENT_TYPE_SCENARIO:
            _element_scenario_type = el.getFlag(Element_scenario.SCENARIO_FLAG_KNX_SCENARIO)
            _element_scenario_id = el.scenario_id
            _element_scenario_knx_nr = _shownKnxNumber(el.knx_nr)
            _element_scenario_learn_enabled = el.getFlag(Element_scenario.SCENARIO_FLAG_LEARN_ENABLED)
            _element_scenario_smartbutton_enabled = el.getFlag(Element_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED)
            _element_scenario_stoppable = el.getFlag(Element_scenario.SCENARIO_FLAG_STOPPABLE)
            break
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            _element_custom_slider_icon = el.icon_id
            _element_custom_slider_controls = el.controls
            _element_custom_slider_mu = el.measure_unit
            _element_custom_slider_decimals = _numberText(el.decimals)
            _element_custom_slider_label_min = el.label_min
            _element_custom_slider_label_max = el.label_max
            _element_custom_slider_min_value = _numberText(el.slider_minvalue)
            _element_custom_slider_max_value = _numberText(el.slider_maxvalue)
            _element_custom_slider_tick_step = el.slider_tickstep === 0 ? "" : _numberText(el.slider_tickstep)
            _element_custom_slider_value_step = el.slider_valuestep === 0 ? "" : _numberText(el.slider_valuestep)
            break
        case Element.ELEMENT_TYPE_THERMOSTAT:
            _element_thermo_fan_type = el.fan_type
            _element_thermo_opm_type = el.opm_type
            _element_thermo_fan_automan_inv = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT)
            _element_thermo_win_sum_inv = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_WIN_SUM_INVERT)
            _element_thermo_offset_enable = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET)
            _element_thermo_enable_humidity = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY)
            _element_thermo_enable_winsum = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM)
            _element_thermo_enable_heating_cooling_status = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
            _element_thermo_enable_sp_calc = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC)
            _element_thermo_enable_sp_shared = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL)
            _element_thermo_enable_sp_heating_cooling = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)
            _element_thermo_enable_opm_bits = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS)
            if (_element_thermo_offset_enable) {
                var offsets = el.offset_par || []
                _element_thermo_offset_step = _numberText(offsets[Element_thermostat.OFFSET_PARAMETER_STEP])
                _element_thermo_offset_min = _numberText(offsets[Element_thermostat.OFFSET_PARAMETER_MINVALUE])
                _element_thermo_offset_max = _numberText(offsets[Element_thermostat.OFFSET_PARAMETER_MAXVALUE])
            }
            break
        case Element.ELEMENT_TYPE_MUSIC:
            _element_music_value_next = el.getFlag(Element_music.MUSIC_FLAG_NEXT_VALUE)
            _element_music_value_prev = el.getFlag(Element_music.MUSIC_FLAG_PREV_VALUE)
            _element_music_playpause_inv = el.getFlag(Element_music.MUSIC_FLAG_PLAYPAUSE_INVERT)
            _element_music_enable_prevNext = el.getFlag(Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV)
            _element_music_enable_vol = el.getFlag(Element_music.MUSIC_FLAG_ENABLE_VOLUME)
            _element_music_enable_trackDetails = el.getFlag(Element_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS)
            break
        case Element.ELEMENT_TYPE_RGB:
            _element_rgb_white_enable = el.getFlag(Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE)
            _element_rgb_dimming_enable = el.getFlag(Element_rgb.RGB_FLAG_ENABLE_DIMMING)
            _element_rgb_dpt_mode = el.getFlag(Element_rgb.RGB_FLAG_RGB_DPT_MODE) ? 1 : 0
            break
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            _element_cmdbtn_value_pressed = el.press
            _element_cmdbtn_value_released = el.release
            _element_cmdbtn_label = el.label
            _element_cmdbtn_icon = el.icon
            break
        case Element.ELEMENT_TYPE_RAFFSTORE:
            _element_raffstore_pos_control = el.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS)
            _element_raffstore_lamellae_pos_control = el.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE)
            _element_raffstore_lamellae_step_control = el.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE)
            break
        case Element.ELEMENT_TYPE_PRESENCE_SIMULATION:
            if (prefStack && prefStack.prefStackConfigPluginsPresSim)
                _elementName = prefStack.prefStackConfigPluginsPresSim.preftitle
            break
        default:
            break
        }
        if (_lockValueInverted())
            _element_lock_ui_behaviour_value = invertLockUiBehaviour(_element_lock_ui_behaviour_value, true)
        _element_init = false
    }

    function didSelectionElementType(value, tag) {
        var knx = value === Element.ELEMENT_TYPE_SCENARIO_KNX
        var type = knx ? Element.ELEMENT_TYPE_SCENARIO : value
        var sequenceFromKnx = type === Element.ELEMENT_TYPE_SCENARIO && !knx && _element_scenario_type
        if (type === _elementType && !knx && !sequenceFromKnx)
            return
        _elementType = type
        _element_runoptions = {}
        _element_status_only = false
        switch (type) {
        case Element.ELEMENT_TYPE_ONOFF:
            _element_onoff_type = 0
            _element_onoff_inv = false
            break
        case Element.ELEMENT_TYPE_SCENARIO:
            _element_scenario_type = knx
            _element_scenario_id = ""
            _element_scenario_knx_nr = ""
            _element_scenario_learn_enabled = false
            _element_scenario_smartbutton_enabled = false
            _element_scenario_stoppable = false
            break
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            _element_custom_slider_icon = 0
            _element_custom_slider_mu = ""
            _element_custom_slider_decimals = "0"
            _element_custom_slider_label_min = ""
            _element_custom_slider_label_max = ""
            _element_custom_slider_min_value = ""
            _element_custom_slider_max_value = ""
            _element_custom_slider_tick_step = ""
            _element_custom_slider_value_step = ""
            _element_custom_slider_controls = 0
            _element_scenario_type = false
            if (_baosMode && database) {
                var options = {}
                options[_customValueKey + "_item_type"] = database.driver_store.getKnxDptTag(DriverStore.KNX_DPT_5)
                options[_customValueKey + "_item_typeformat"] = "001"
                _element_runoptions = options
            }
            break
        case Element.ELEMENT_TYPE_THERMOSTAT:
            _element_thermo_fan_type = 0
            _element_thermo_fan_automan_inv = false
            _element_thermo_win_sum_inv = false
            _element_thermo_offset_enable = false
            _element_thermo_offset_step = ""
            _element_thermo_offset_min = ""
            _element_thermo_offset_max = ""
            _element_thermo_enable_humidity = false
            _element_thermo_enable_winsum = false
            _element_thermo_enable_heating_cooling_status = true
            _element_thermo_enable_sp_calc = true
            _element_thermo_enable_sp_heating_cooling = true
            _element_thermo_enable_sp_shared = true
            _element_thermo_opm_type = ThemeMan.defaultOpm
            _element_thermo_enable_opm_bits = false
            break
        case Element.ELEMENT_TYPE_MUSIC:
            _element_music_value_next = true
            _element_music_value_prev = true
            _element_music_playpause_inv = false
            _element_music_enable_prevNext = true
            _element_music_enable_vol = true
            _element_music_enable_trackDetails = false
            break
        case Element.ELEMENT_TYPE_RGB:
            _element_rgb_white_enable = false
            _element_rgb_dimming_enable = true
            _element_rgb_dpt_mode = 0
            break
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            _element_cmdbtn_value_pressed = ""
            _element_cmdbtn_value_released = ""
            _element_cmdbtn_label = ""
            _element_cmdbtn_icon = 0
            break
        case Element.ELEMENT_TYPE_RAFFSTORE:
            _element_raffstore_pos_control = true
            _element_raffstore_lamellae_pos_control = true
            _element_raffstore_lamellae_step_control = false
            break
        default:
            break
        }
        _element_lock_ui_map = {}
        _element_lock_ui_behaviour_value = ""
        Qt.callLater(mainListFilter.update)
    }

    // --- navigation
    function _openSubPage(name, page) {
        if (!prefStack)
            return
        if (page)
            page.preftitle = preftitle
        prefStack.prefStackPush(name)
    }

    function openTypeSelection() {
        if (_isPlugin || !_typePage)
            return
        _typePage.selection = _elementType === Element.ELEMENT_TYPE_SCENARIO && _element_scenario_type
                ? Element.ELEMENT_TYPE_SCENARIO_KNX : _elementType
        _awaitingType = true
        _openSubPage("PrefStack_Config_Visu_Element_Detail_Type_Selection", _typePage)
    }

    function openPresenceSimulation() {
        var functions = prefStack ? prefStack.prefStackConfigVisuElementDetailFunctions : null
        if (!functions || !element)
            return
        functions.setElement(element)
        functions.mode = functions.mode_selectPresSimItems
        functions.headertitleOverride = _rowPresSim.entryTitle
        _openSubPage("PrefStack_Config_Visu_Element_Detail_Functions", functions)
    }

    // --- save
    function _dialog(title, description) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _invalidParameter(label) {
        _dialog(_textInvalidParameter, "\"" + label + "\"")
        return false
    }

    // An empty datapoint tag in the run options is a choice left unmade; no tag at all is none asked for.
    function _baosDptMissing() {
        if (!_baosMode)
            return false
        var tag = _element_runoptions[_customValueKey + "_item_type"]
        return tag !== undefined && tag !== null && String(tag) === ""
    }

    function _validate() {
        if (_elementName === "") {
            _dialog(qsTr("Element name is required!", "PrefStack_Config_Visu_Element_Detail: Element name is required title"),
                    qsTr("Please enter a name for the element", "PrefStack_Config_Visu_Element_Detail: Element name is required description"))
            return false
        }
        if (_elementType === Element.ELEMENT_TYPE_UNKNOWN) {
            _dialog(qsTr("Element type is required!", "PrefStack_Config_Visu_Element_Detail: Element type is required title"),
                    qsTr("Please choose the element type", "PrefStack_Config_Visu_Element_Detail: Element type is required description"))
            return false
        }
        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
            if (_element_onoff_type < 0) {
                _dialog(qsTr("Parameter \"type\" is required!", "PrefStack_Config_Visu_Element_Detail: Parameter type is required title"),
                        qsTr("Please choose a type in parameter menu", "PrefStack_Config_Visu_Element_Detail: Parameter type is required description"))
                return false
            }
            break
        case Element.ELEMENT_TYPE_SCENARIO:
            if (_element_scenario_type) {
                var number = _element_scenario_knx_nr
                if (!isInt(number) || toInt(number) < 1 || toInt(number) > 64) {
                    _dialog(qsTr("Invalid value for KNX scene!", "PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number title"),
                            qsTr("Please set a valid value 1-64", "PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number description"))
                    return false
                }
            }
            break
        case Element.ELEMENT_TYPE_THERMOSTAT:
            if (_element_thermo_offset_enable) {
                if (!isNum(_element_thermo_offset_step) || toFloat(_element_thermo_offset_step) === 0)
                    return _invalidParameter(qsTr("Offset step", "PrefStack_Config_Visu_Element_Detail: Offset step parameter label"))
                if (!isNum(_element_thermo_offset_min))
                    return _invalidParameter(qsTr("Offset min. value", "PrefStack_Config_Visu_Element_Detail: Offset min. value parameter label"))
                if (!isNum(_element_thermo_offset_max)
                        || toFloat(_element_thermo_offset_max) <= toFloat(_element_thermo_offset_min))
                    return _invalidParameter(qsTr("Offset max. value", "PrefStack_Config_Visu_Element_Detail: Offset max. value parameter label"))
            }
            break
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            if (_baosDptMissing()) {
                _dialog(_textInvalidDpt, _textInvalidDptDescription)
                return false
            }
            if (_element_custom_slider_controls === Element_customSlider.CUSTOM_SLIDER_CONTROLS_ALL
                    || _element_custom_slider_controls === Element_customSlider.CUSTOM_SLIDER_CONTROLS_SLIDERONLY) {
                if (!isInt(_element_custom_slider_decimals))
                    return _invalidParameter(qsTr("Decimals", "PrefStack_Config_Visu_Element_Detail: Decimals parameter label"))
                if (!isNum(_element_custom_slider_min_value))
                    return _invalidParameter(qsTr("Min. value", "PrefStack_Config_Visu_Element_Detail: Min. value parameter label"))
                if (!isNum(_element_custom_slider_max_value)
                        || toFloat(_element_custom_slider_max_value) <= toFloat(_element_custom_slider_min_value))
                    return _invalidParameter(qsTr("Max. value", "PrefStack_Config_Visu_Element_Detail: Max. value parameter label"))
                if (toFloat(_element_custom_slider_tick_step) === 0)
                    return _invalidParameter(qsTr("Tick step", "PrefStack_Config_Visu_Element_Detail: Tick step parameter label"))
                if (toFloat(_element_custom_slider_value_step) === 0)
                    return _invalidParameter(qsTr("Value step", "PrefStack_Config_Visu_Element_Detail: Value step parameter label"))
            }
            break
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            if (_baosDptMissing()) {
                _dialog(_textInvalidDpt, _textInvalidDptDescription)
                return false
            }
            if (_element_cmdbtn_value_pressed === "" && _element_cmdbtn_value_released === "") {
                _dialog(qsTr("No action defined!", "PrefStack_Config_Visu_Element_Detail: No action defined title"),
                        qsTr("Define a valid value for pressed and/or released action", "PrefStack_Config_Visu_Element_Detail: No action defined description"))
                return false
            }
            break
        default:
            break
        }
        return true
    }

    function _flag(field, flag, value) {
        return database.setFlag(field, flag, value)
    }

    function _buildFlags() {
        var flags = 0
        flags = _flag(flags, Element.ELEMENT_FLAG_ENABLED, _element_enabled)
        flags = _flag(flags, Element.ELEMENT_FLAG_VISIBLE, _element_generic_visible)
        flags = _flag(flags, Element.ELEMENT_FLAG_ENABLE_SCENARIO, _element_generic_scenario_enabled)
        flags = _flag(flags, Element.ELEMENT_FLAG_ENABLE_SCHEDULING, _element_generic_scheduling_enabled)
        flags = _flag(flags, Element.ELEMENT_FLAG_ENABLE_TRACKING, _element_generic_tracking_enabled)
        flags = _flag(flags, Element.ELEMENT_FLAG_STATUSONLY, _element_status_only)
        flags = _flag(flags, Element.ELEMENT_FLAG_ENABLE_LOCK_UI, _lockFeature && _element_lock_ui_enabled)
        flags = _flag(flags, Element.ELEMENT_FLAG_LOCK_UI_INV, _lockFeature && _element_lock_ui_inv)
        return flags
    }

    // Sets the kind's properties on el and returns its flags with the kind's bits added.
    function _buildKind(el, flags, addingSequence) {
        switch (_elementType) {
        case Element.ELEMENT_TYPE_ONOFF:
            el.element_type = _element_onoff_type
            flags = _flag(flags, Element_onOff.ONOFF_FLAG_INVERT, _element_onoff_inv)
            break
        case Element.ELEMENT_TYPE_THERMOSTAT:
            el.fan_type = _element_thermo_fan_type
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT, _element_thermo_fan_automan_inv)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_WIN_SUM_INVERT, _element_thermo_win_sum_inv)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET, _element_thermo_offset_enable)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY, _element_thermo_enable_humidity)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM, _element_thermo_enable_winsum)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS, _element_thermo_enable_heating_cooling_status)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC, _element_thermo_enable_sp_calc)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL, _element_thermo_enable_sp_shared)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL, _element_thermo_enable_sp_heating_cooling)
            flags = _flag(flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS, _element_thermo_enable_opm_bits)
            var offsets = [_element_thermo_offset_step, _element_thermo_offset_min, _element_thermo_offset_max]
            el.offset_par = offsets.join("") !== "" ? offsets : []
            el.opm_type = _element_thermo_opm_type
            break
        case Element.ELEMENT_TYPE_SCENARIO:
            flags = _flag(flags, Element_scenario.SCENARIO_FLAG_KNX_SCENARIO, _element_scenario_type)
            flags = _flag(flags, Element_scenario.SCENARIO_FLAG_LEARN_ENABLED, _element_scenario_learn_enabled)
            flags = _flag(flags, Element_scenario.SCENARIO_FLAG_STOPPABLE, _element_scenario_stoppable)
            flags = _flag(flags, Element_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED, _element_scenario_smartbutton_enabled)
            el.scenario_id = addingSequence ? database.scenary_store.nextScenarioId() : _element_scenario_id
            // A sequence has no scene number; an empty one can never be read as scene 0.
            el.knx_nr = _element_scenario_type ? String(toInt(_element_scenario_knx_nr) - 1) : ""
            break
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
            el.measure_unit = _element_custom_slider_mu
            el.label_min = _element_custom_slider_label_min
            el.label_max = _element_custom_slider_label_max
            el.slider_minvalue = toFloat(_element_custom_slider_min_value)
            el.slider_maxvalue = toFloat(_element_custom_slider_max_value)
            el.slider_tickstep = toFloat(_element_custom_slider_tick_step)
            el.slider_valuestep = toFloat(_element_custom_slider_value_step)
            el.decimals = toInt(_element_custom_slider_decimals)
            el.icon_id = _element_custom_slider_icon
            el.controls = _element_custom_slider_controls
            break
        case Element.ELEMENT_TYPE_MUSIC:
            flags = _flag(flags, Element_music.MUSIC_FLAG_NEXT_VALUE, _element_music_value_next)
            flags = _flag(flags, Element_music.MUSIC_FLAG_PREV_VALUE, _element_music_value_prev)
            flags = _flag(flags, Element_music.MUSIC_FLAG_PLAYPAUSE_INVERT, _element_music_playpause_inv)
            flags = _flag(flags, Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV, _element_music_enable_prevNext)
            flags = _flag(flags, Element_music.MUSIC_FLAG_ENABLE_VOLUME, _element_music_enable_vol)
            flags = _flag(flags, Element_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS, _element_music_enable_trackDetails)
            break
        case Element.ELEMENT_TYPE_RGB:
            flags = _flag(flags, Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE, _element_rgb_white_enable)
            flags = _flag(flags, Element_rgb.RGB_FLAG_ENABLE_DIMMING, _element_rgb_dimming_enable)
            flags = _flag(flags, Element_rgb.RGB_FLAG_RGB_DPT_MODE, _element_rgb_dpt_mode !== 0)
            break
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            el.press = _element_cmdbtn_value_pressed
            el.release = _element_cmdbtn_value_released
            el.label = _element_cmdbtn_label
            el.icon = _element_cmdbtn_icon
            break
        case Element.ELEMENT_TYPE_RAFFSTORE:
            flags = _flag(flags, Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS, _element_raffstore_pos_control)
            flags = _flag(flags, Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE, _element_raffstore_lamellae_pos_control)
            flags = _flag(flags, Element_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE, _element_raffstore_lamellae_step_control)
            break
        default:
            break
        }
        return flags
    }

    function _buildLockMap() {
        var lockKey = isLockUiBehaviourAvailable()
        var value = _element_lock_ui_behaviour_value
        if (!_lockFeature || lockKey === "" || value === "")
            return {}
        var map = _mapOf(_element_lock_ui_map)
        map[lockKey] = _lockValueInverted() ? invertLockUiBehaviour(value, true) : value
        return map
    }

    // The links the element's settings no longer use, as function enumerators.
    function _unusedFunctions() {
        var unused = []
        function when(condition, functions) {
            if (condition)
                unused = unused.concat(functions)
        }
        when(!_lockFeature || !_element_lock_ui_enabled, [ElementStore.ELEMENT_FUNCTION_LOCK_UI])
        switch (_elementType) {
        case Element.ELEMENT_TYPE_RGB:
            when(!_element_rgb_dimming_enable, [ElementStore.ELEMENT_FUNCTION_DIMMING])
            when(!_element_rgb_white_enable, [ElementStore.ELEMENT_FUNCTION_COLORWHITE])
            when(_element_rgb_dpt_mode === 0, [ElementStore.ELEMENT_FUNCTION_COLOR_RGB])
            when(_element_rgb_dpt_mode !== 0, [ElementStore.ELEMENT_FUNCTION_COLORRED,
                                               ElementStore.ELEMENT_FUNCTION_COLORGREEN,
                                               ElementStore.ELEMENT_FUNCTION_COLORBLUE])
            break
        case Element.ELEMENT_TYPE_THERMOSTAT:
            var opm = _element_thermo_opm_type
            var noOpm = opm === Element_thermostat.OPM_TYPE_NONE || opm === Element_thermostat.OPM_TYPE_ON_OFF
            var fan = _element_thermo_fan_type
            when(!_element_thermo_enable_humidity, [ElementStore.ELEMENT_FUNCTION_HUMIDITY])
            when(noOpm, [ElementStore.ELEMENT_FUNCTION_THERMO_OPM])
            when(!_element_thermo_enable_opm_bits || noOpm, [ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO,
                                                             ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
                                                             ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
                                                             ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF,
                                                             ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE])
            when(opm !== Element_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF, [ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO])
            when(opm !== Element_thermostat.OPM_TYPE_ON_OFF, [ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON])
            when(!_element_thermo_enable_sp_calc, [ElementStore.ELEMENT_FUNCTION_THERMO_SP_CALC])
            when(fan !== Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3 && fan !== Element_thermostat.FAN_TYPE_OFF_SPEED1_3,
                 [ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED])
            when(fan !== Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3 && fan !== Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF
                 && fan !== Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH, [ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN])
            when(fan !== Element_thermostat.FAN_TYPE_ONOFF && fan !== Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF,
                 [ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF])
            when(!_element_thermo_offset_enable, [ElementStore.ELEMENT_FUNCTION_THERMO_SP_OFFSET])
            when(!_element_thermo_enable_winsum, [ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM])
            when(!_element_thermo_enable_winsum || !_element_thermo_enable_heating_cooling_status,
                 [ElementStore.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF])
            when(!_element_thermo_enable_heating_cooling_status, [ElementStore.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF])
            if (!_element_thermo_enable_sp_heating_cooling)
                when(true, [ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED, ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING,
                            ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING])
            else if (_element_thermo_enable_sp_shared)
                when(true, [ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING, ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING])
            else
                when(true, [ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED])
            break
        case Element.ELEMENT_TYPE_MUSIC:
            when(!_element_music_enable_vol, [ElementStore.ELEMENT_FUNCTION_VOLUME])
            when(!_element_music_enable_prevNext, [ElementStore.ELEMENT_FUNCTION_NEXT, ElementStore.ELEMENT_FUNCTION_PREV])
            when(!_element_music_enable_trackDetails, [ElementStore.ELEMENT_FUNCTION_TRACKTITLE,
                                                       ElementStore.ELEMENT_FUNCTION_TRACKINTERPRET])
            break
        case Element.ELEMENT_TYPE_SCENARIO:
            when(!_element_scenario_type, [ElementStore.ELEMENT_FUNCTION_KNXSCENARIO])
            break
        case Element.ELEMENT_TYPE_RAFFSTORE:
            when(!_element_raffstore_pos_control, [ElementStore.ELEMENT_FUNCTION_SHUTTERPOS])
            when(!_element_raffstore_lamellae_pos_control, [ElementStore.ELEMENT_FUNCTION_LAMELLAE_POS])
            when(!_element_raffstore_lamellae_step_control, [ElementStore.ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP])
            break
        default:
            break
        }
        return unused
    }

    function _prunedFunctionMap(map) {
        var unused = _unusedFunctions()
        for (var i = 0; i < unused.length; ++i)
            delete map[_functionKey(unused[i])]
        return map
    }

    // The element the working copy describes, ready to send but for rooms, links and lock map.
    function _buildElement(addingSequence) {
        var el = _elements.createElementOfType(_elementType)
        if (!el)
            return null
        el.name = _elementName
        el.description = _elementDescription
        el.auth = _mapOf(_element_auth)
        el.flags = _buildKind(el, _buildFlags(), addingSequence)
        el.runoptions = _mapOf(_element_runoptions)
        return el
    }

    function aboutToSave() {
        if (!database || !_elements || !_validate())
            return
        var adding = _basicWizard
        var editing = !adding && _elementReady && element !== null
        if (!adding && !editing)
            return
        var functionMap = _mapOf(_element_function_map)
        if (editing && element.getTypeIndex() !== _elementType)
            functionMap = {}
        var addingSequence = adding && _elementType === Element.ELEMENT_TYPE_SCENARIO && !_element_scenario_type
        var el = _buildElement(addingSequence)
        if (!el)
            return
        var lockMap = _buildLockMap()
        if (!_baosMode)
            functionMap = _prunedFunctionMap(functionMap)
        if (adding) {
            var room = application ? application.getCurrentRoomId() : ""
            // Outside any room the element starts in none rather than in a room with no key.
            el.rooms = room !== "" ? [room] : []
            el.function_map = functionMap
            el.lock_ui_map = lockMap
            var scenarioId = el.scenario_id
            var name = _elementName
            var key = database.addElement(_elementType, el)
            database.deletePointer(el)
            if (!key) {
                // The core never confirmed the element: the wizard stays open with everything typed.
                _dialog(qsTr("Element not saved!", "PrefStack_Config_Visu_Element_Detail: Element not added title"),
                        qsTr("The server did not confirm the new element. Please check the connection and save again",
                             "PrefStack_Config_Visu_Element_Detail: Element not added description"))
                return
            }
            if (addingSequence)
                database.scenary_store.createEmptyScenario(database, scenarioId, name, "")
            if (prefStack)
                prefStack.prefStackPopWizard()
            return
        }
        var rooms = _listOf(_element_rooms)
        var current = application ? application.getCurrentRoomId() : ""
        if (rooms.length > 0 && current !== "" && rooms.indexOf(current) < 0)
            rooms.push(current)
        el.rooms = rooms
        el.function_map = functionMap
        el.lock_ui_map = lockMap
        if (_isPlugin)
            el.name = ""
        database.updateElement(String(_element_id), _elementType, el)
        database.deletePointer(el)
        if (prefStack)
            prefStack.prefStackPopWizard()
        uninit()
    }

    function aboutToClose() {
        if (prefStack)
            prefStack.prefStackPopWizard()
        uninit()
    }

    function _focusName() {
        mainList.forceLayout()
        for (var row = 0; row < mainList.count; ++row) {
            var cell = mainList.itemAtIndex(row)
            if (cell && cell.tag === "elementDetailName") {
                for (var i = 0; i < cell.children.length; ++i) {
                    var field = _findChild(cell.children[i], "cellInputField")
                    if (field) {
                        field.forceActiveFocus()
                        return
                    }
                }
            }
        }
    }

    function _findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = _findChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    onPushed: init()
    onPopped: uninit()
    // Rows show and hide with the type and the build switches; the filter learns it only when
    // asked, once the rows' own bindings have followed the change.
    on_ElementTypeChanged: Qt.callLater(mainListFilter.update)
    on_IsPluginChanged: Qt.callLater(mainListFilter.update)
    on_Element_scenario_typeChanged: Qt.callLater(mainListFilter.update)
    on_BasicWizardChanged: Qt.callLater(mainListFilter.update)
    on_LockFeatureChanged: Qt.callLater(mainListFilter.update)
    onVisibleChanged: {
        if (!visible || !prefStack)
            return
        if (_basicWizard)
            preftitle = _textAddElement
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStack.visibleToolBtnAdd = false
        mainListFilter.update()
        _takeFirstFocus()
    }

    Connections {
        target: _elementDetail.application
        ignoreUnknownSignals: true
        function onPluginPresSimEnabledChanged() {
            Qt.callLater(_elementDetail.mainListFilter.update)
        }
    }

    Connections {
        target: _elementDetail._awaitingType ? _elementDetail._typePage : null
        ignoreUnknownSignals: true
        function onDidSelection(value, tag) {
            _elementDetail.didSelectionElementType(value, tag)
        }
        function onPopped() {
            _elementDetail._awaitingType = false
            if (_elementDetail.prefStack)
                _elementDetail.prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "elementDetailName"
                entryTitle: qsTr("Name", "PrefStack_Config_Visu_Element_Detail: Element name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter element name", "PrefStack_Config_Visu_Room_Detail: Room name placeholder")
                entryInputFieldText: _elementDetail._elementName
                entryVisible: !_elementDetail._isPlugin
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _elementDetail._elementName = value
            },
            PrefModelElement {
                entryTag: "elementDetailDescription"
                entryTitle: qsTr("Description", "PrefStack_Config_Visu_Element_Detail: Element description title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter description", "PrefStack_Config_Visu_Element_Detail: Element description placeholder")
                entryInputFieldText: _elementDetail._elementDescription
                entryVisible: !_elementDetail._isPlugin
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _elementDetail._elementDescription = value
            },
            PrefModelElement {
                entryTag: "elementDetailTypeSelection"
                entryTitle: qsTr("Type", "PrefStack_Config_Visu_Element_Detail: element type title")
                entryEnableSelectionText: true
                entrySelectionText: _elementDetail._typeText()
                entryEnableArrow: !_elementDetail._isPlugin
                entryDisableClickAction: _elementDetail._isPlugin
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _elementDetail.openTypeSelection()
            },
            PrefModelElement {
                entryTag: "elementDetailParameter"
                entryTitle: qsTr("Parameter", "PrefStack_Config_Visu_Element_Detail: Element parameter title")
                entryEnableArrow: true
                entryVisible: _elementDetail._elementType >= 0 && _elementDetail.hasParameters()
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _elementDetail._openSubPage("PrefStack_Config_Visu_Element_Detail_Parameters",
                                                                  _elementDetail.prefStack ? _elementDetail.prefStack.prefStackConfigVisuElementDetailParameters : null)
            },
            PrefModelElement {
                entryTag: "elementDetailGeneric"
                entryTitle: qsTr("Generic", "PrefStack_Config_Visu_Element_Detail: Element generic settings title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _elementDetail._openSubPage("PrefStack_Config_Visu_Element_Detail_Generic",
                                                                  _elementDetail.prefStack ? _elementDetail.prefStack.prefStackConfigVisuElementDetailGeneric : null)
            },
            PrefModelElement {
                entryTag: "elementDetailLock"
                entryTitle: qsTr("Lock", "PrefStack_Config_Visu_Element_Detail: Element Lock settings title")
                entryEnableArrow: true
                entryVisible: _elementDetail._lockFeature && _elementDetail._elementType !== Element.ELEMENT_TYPE_UNKNOWN
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _elementDetail._openSubPage("PrefStack_Config_Visu_Element_Detail_Lock",
                                                                  _elementDetail.prefStack ? _elementDetail.prefStack.prefStackConfigVisuElementDetailLock : null)
            },
            PrefModelElement {
                id: _rowPresSim
                entryTag: "elementDetailPresenceSimulation"
                entryTitle: qsTr("Presence simulation", "PrefStack_Config_Visu_Element_Detail: Element presence simulation settings title")
                entryEnableArrow: true
                entryDisabled: _elementDetail._basicWizard
                entryVisible: _elementDetail._elementType >= 0 && _elementDetail.isPresenceSimulationAvailable()
                              && _elementDetail.application !== null && _elementDetail.application.pluginPresSimEnabled === true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _elementDetail.openPresenceSimulation()
            }
        ]
    }
}
