import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0

// The element page as its sub-pages see it: the working copy of one edit, and
// the save and close that the sub-pages hand on, counted.
PrefStack_Template {
    property int _elementType: Element.ELEMENT_TYPE_UNKNOWN
    property var _element_runoptions: ({})

    property int _element_onoff_type: -1
    property bool _element_onoff_inv: false

    property bool _element_scenario_type: false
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

    property int saves: 0
    property int closes: 0

    function aboutToSave() { ++saves }
    function aboutToClose() { ++closes }

    // A new element of the type, as the element page starts one.
    function reset(type) {
        _elementType = type === undefined ? Element.ELEMENT_TYPE_UNKNOWN : type
        _element_runoptions = {}
        _element_onoff_type = -1
        _element_onoff_inv = false
        _element_scenario_type = false
        _element_scenario_knx_nr = ""
        _element_scenario_learn_enabled = false
        _element_scenario_smartbutton_enabled = false
        _element_scenario_stoppable = false
        _element_custom_slider_icon = -1
        _element_custom_slider_controls = 0
        _element_custom_slider_mu = ""
        _element_custom_slider_decimals = ""
        _element_thermo_fan_type = 0
        _element_thermo_opm_type = 0
        _element_thermo_fan_automan_inv = false
        _element_thermo_enable_winsum = false
        _element_thermo_win_sum_inv = false
        _element_thermo_offset_enable = false
        _element_thermo_offset_step = ""
        _element_thermo_offset_min = ""
        _element_thermo_offset_max = ""
        _element_thermo_enable_sp_heating_cooling = false
        _element_thermo_enable_sp_shared = false
        _element_thermo_enable_opm_bits = false
        _element_music_enable_prevNext = true
        _element_music_value_next = true
        _element_music_value_prev = true
        _element_rgb_dpt_mode = 0
        _element_cmdbtn_value_pressed = ""
        _element_cmdbtn_value_released = ""
        _element_cmdbtn_label = ""
        _element_cmdbtn_icon = 0
        preftitle = "Element"
        saves = 0
        closes = 0
    }
}
