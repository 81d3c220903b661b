import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.Elements 1.0
import Core.Theme 1.0
import Core.CoreDatabase 1.0

TestCase {
    id: testCase
    name: "ElementPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var detail: prefWindow.prefStackConfigVisuElementDetail
    readonly property var typeSelection: prefWindow.prefStackConfigVisuElementDetailTypeSelection
    readonly property var generic: prefWindow.prefStackConfigVisuElementDetailGeneric
    readonly property var auth: prefWindow.prefStackConfigVisuElementDetailAuth
    readonly property var lock: prefWindow.prefStackConfigVisuElementDetailLock
    readonly property var lockBehaviour: prefWindow.prefStackConfigVisuElementDetailLockBehaviour
    readonly property var functions: prefWindow.prefStackConfigVisuElementDetailFunctions
    readonly property var permissionEditor: prefWindow.prefStackConfigAuthPermission
    readonly property var store: dbman.element_store

    // The database manager as the element page calls it, recording the element it is handed before
    // the manager fits the function map to the element's options.
    QtObject {
        id: recorder
        property var calls: []
        readonly property var element_store: dbman.element_store
        readonly property var scenary_store: dbman.scenary_store
        readonly property var driver_store: dbman.driver_store
        readonly property var user_store: dbman.user_store
        function setFlag(field, flag, value) { return dbman.setFlag(field, flag, value) }
        function loadBaosItemType(element, functionEnum) { dbman.loadBaosItemType(element, functionEnum) }
        function deletePointer(pointer) { dbman.deletePointer(pointer) }
        function _record(operation, key, type, element) {
            calls = calls.concat([{ operation: operation, key: key, type: type, name: element.name,
                                    function_map: JSON.parse(JSON.stringify(element.function_map)),
                                    lock_ui_map: JSON.parse(JSON.stringify(element.lock_ui_map)),
                                    auth: JSON.parse(JSON.stringify(element.auth)),
                                    flags: element.flags }])
        }
        function addElement(type, element) { _record("add", "", type, element); return "900" }
        function updateElement(key, type, element) { _record("update", key, type, element) }
    }

    function init() {
        detail.database = dbman
        recorder.calls = []
        prefWindow.reset()
        appcore.reset()
        elementFixture.attachCore()
        elementFixture.clearSent()
        prefWindow.parent = testCase
    }

    function key(functionEnum) {
        return store.getFunctionKey(functionEnum)
    }

    // The rows a page shows, as its delegates draw them.
    function shownTags(page) {
        var list = page.mainList
        list.forceLayout()
        var tags = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            verify(cell, "row " + row + " is drawn")
            if (cell.visible && cell.height > 0)
                tags.push(cell.tag)
        }
        return tags
    }

    function cellByTag(page, tag) {
        var list = page.mainList
        list.forceLayout()
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.tag === tag)
                return cell
        }
        return null
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    function rowOf(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            if (page.entryAt(row).entryTag === tag)
                return row
        }
        return -1
    }

    function elementRequests() {
        return elementFixture.sent.filter(function (request) { return request.request === "setElement" })
    }

    function lastDialog() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1] : null
    }

    function openAdd() {
        prefWindow.adminWizardBaisc(0)
        compare(prefWindow.top(), detail)
    }

    function openEdit(elementKey) {
        var element = elementFixture.element(elementKey)
        verify(element, "element " + elementKey + " is in the demo project")
        prefWindow.adminWizardAdvanced(element)
        compare(prefWindow.top(), detail)
    }

    // Chooses a type on the type page as a tap does.
    function chooseType(type) {
        entryByTag(detail, "elementDetailTypeSelection").emitActionEntryClicked()
        compare(prefWindow.top(), typeSelection)
        typeSelection.choose(rowOf(typeSelection, String(type)))
        compare(prefWindow.top(), detail)
    }

    // Adds an element through the page and answers its stored form.
    function addThrough(type, name, setup) {
        openAdd()
        chooseType(type)
        detail._elementName = name
        if (setup)
            setup(detail)
        var before = elementRequests().length
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, appcore.dialogs.length ? appcore.dialogs[0].title : "")
        var requests = elementRequests()
        compare(requests.length, before + 1)
        compare(prefWindow.popWizards, 1)
        var stored = elementFixture.stored(requests[requests.length - 1].key)
        verify(stored.name === name, "the core's answer is in the store")
        return stored
    }

    function hasFlag(flags, flag) {
        return (flags & flag) !== 0
    }

    // --- owner page

    function test_addPage() {
        openAdd()
        compare(detail.preftitle, "Add Element")
        compare(prefWindow.title, "Add Element")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        verify(!prefWindow.visibleToolBtnAdd)
        compare(shownTags(detail), ["elementDetailName", "elementDetailDescription", "elementDetailTypeSelection",
                                    "elementDetailGeneric"])
        compare(cellByTag(detail, "elementDetailTypeSelection").selectionText, "Choose type")
        // The name field takes the keyboard on the first showing.
        tryVerify(function () {
            var field = findChild(cellByTag(detail, "elementDetailName"), "cellInputField")
            return field !== null && field.activeFocus
        })

        chooseType(Element.ELEMENT_TYPE_THERMOSTAT)
        compare(cellByTag(detail, "elementDetailTypeSelection").selectionText,
                store.getElementTypeLocalizedName(Element.ELEMENT_TYPE_THERMOSTAT))
        // No presence simulation for a thermostat; the lock needs a known type.
        tryVerify(function () { return detail.mainListFilter.rowCount() === 6 })
        compare(shownTags(detail), ["elementDetailName", "elementDetailDescription", "elementDetailTypeSelection",
                                    "elementDetailParameter", "elementDetailGeneric", "elementDetailLock"])
        chooseType(Element.ELEMENT_TYPE_DIMMER)
        tryVerify(function () { return cellByTag(detail, "elementDetailPresenceSimulation") !== null })
        verify(cellByTag(detail, "elementDetailPresenceSimulation").disabled, "an element being added has no items yet")
        verify(!cellByTag(detail, "elementDetailParameter"))
    }

    // A new element's maps are maps and its room list a list, so that what a sub-page writes into
    // them in place reaches the element.
    function test_newElementContainers() {
        openAdd()
        verify(Array.isArray(detail._element_rooms))
        var maps = [detail._element_function_map, detail._element_lock_ui_map, detail._element_auth,
                    detail._element_runoptions]
        for (var i = 0; i < maps.length; ++i)
            verify(typeof maps[i] === "object" && !Array.isArray(maps[i]), "map " + i + " is a map")
        chooseType(Element.ELEMENT_TYPE_ONOFF)
        detail._elementName = "Written in place"
        detail._element_function_map[key(fn.onOff)] = "3"
        detail._element_auth["1"] = 3
        detail.database = recorder
        prefWindow.toolButton()
        compare(recorder.calls.length, 1)
        compare(recorder.calls[0].function_map[key(fn.onOff)], "3")
        compare(recorder.calls[0].auth["1"], 3)
        compare(recorder.calls[0].operation, "add")
    }

    function test_typePage() {
        openEdit("17")
        compare(detail._elementType, Element.ELEMENT_TYPE_SCENARIO)
        verify(detail._element_scenario_type)
        entryByTag(detail, "elementDetailTypeSelection").emitActionEntryClicked()
        compare(prefWindow.top(), typeSelection)
        compare(typeSelection.preftitle, "TV scene")
        var expected = [Element.ELEMENT_TYPE_ONOFF, Element.ELEMENT_TYPE_DIMMER, Element.ELEMENT_TYPE_SHUTTER_UPDOWN,
                        Element.ELEMENT_TYPE_SHUTTER_PERCENT, Element.ELEMENT_TYPE_RAFFSTORE, Element.ELEMENT_TYPE_RGB,
                        Element.ELEMENT_TYPE_THERMOSTAT, Element.ELEMENT_TYPE_SCENARIO,
                        Element.ELEMENT_TYPE_SCENARIO_KNX, Element.ELEMENT_TYPE_CUSTOM_SLIDER,
                        Element.ELEMENT_TYPE_MUSIC, Element.ELEMENT_TYPE_COMMAND_BUTTON]
        compare(shownTags(typeSelection), expected.map(String))
        // A KNX scene is marked on its own row.
        compare(typeSelection.selection, Element.ELEMENT_TYPE_SCENARIO_KNX)
        verify(cellByTag(typeSelection, String(Element.ELEMENT_TYPE_SCENARIO_KNX)).selected)
        verify(!cellByTag(typeSelection, String(Element.ELEMENT_TYPE_SCENARIO)).selected)
        compare(cellByTag(typeSelection, String(Element.ELEMENT_TYPE_MUSIC)).title,
                store.getElementTypeLocalizedName(Element.ELEMENT_TYPE_MUSIC))

        // Save and close on the type page are the element page's.
        typeSelection.aboutToClose()
        compare(prefWindow.popWizards, 1)
        compare(detail.element, null)
        compare(typeSelection.selection, Element.ELEMENT_TYPE_UNKNOWN)
        compare(elementRequests().length, 0)
    }

    function test_typeChange() {
        // A scene becomes a KNX scene with fresh values; a KNX scene becomes a sequence.
        openEdit("16")
        detail._element_scenario_stoppable = true
        chooseType(Element.ELEMENT_TYPE_SCENARIO_KNX)
        compare(detail._elementType, Element.ELEMENT_TYPE_SCENARIO)
        verify(detail._element_scenario_type)
        verify(!detail._element_scenario_stoppable)
        compare(cellByTag(detail, "elementDetailTypeSelection").selectionText,
                store.getElementTypeLocalizedName(Element.ELEMENT_TYPE_SCENARIO_KNX))
        chooseType(Element.ELEMENT_TYPE_SCENARIO)
        verify(!detail._element_scenario_type)
        prefWindow.prefStackPopWizard()

        // The same type again keeps the working copy.
        openEdit("14")
        detail._element_thermo_enable_humidity = true
        detail._element_lock_ui_behaviour_value = "1"
        chooseType(Element.ELEMENT_TYPE_THERMOSTAT)
        verify(detail._element_thermo_enable_humidity)
        compare(detail._element_lock_ui_behaviour_value, "1")
        // Another type resets the kind's values and the lock.
        chooseType(Element.ELEMENT_TYPE_ONOFF)
        compare(detail._element_onoff_type, 0)
        compare(detail._element_lock_ui_behaviour_value, "")
        compare(Object.keys(detail._element_lock_ui_map).length, 0)

        // Saved with its new type, the element gives up every link: they belong to the old kind.
        detail.database = recorder
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0)
        compare(recorder.calls.length, 1)
        compare(recorder.calls[0].operation, "update")
        compare(recorder.calls[0].key, "14")
        compare(recorder.calls[0].type, Element.ELEMENT_TYPE_ONOFF)
        compare(recorder.calls[0].function_map, {})
    }

    // In BAOS mode a new custom slider starts on a one-byte value, so it can be saved at once.
    function test_baosSliderDatapoint() {
        appcore.knxBaosMode = true
        openAdd()
        chooseType(Element.ELEMENT_TYPE_CUSTOM_SLIDER)
        var value = key(fn.customValue)
        compare(detail._element_runoptions[value + "_item_type"], dbman.driver_store.getKnxDptTag(DriverStore.KNX_DPT_5))
        compare(detail._element_runoptions[value + "_item_typeformat"], "001")
        compare(detail._element_custom_slider_decimals, "0")
        // Any other type starts without run options.
        chooseType(Element.ELEMENT_TYPE_DIMMER)
        compare(Object.keys(detail._element_runoptions).length, 0)
    }

    function test_refused_data() {
        var thermostat = Element.ELEMENT_TYPE_THERMOSTAT
        var slider = Element.ELEMENT_TYPE_CUSTOM_SLIDER
        var button = Element.ELEMENT_TYPE_COMMAND_BUTTON
        var knx = Element.ELEMENT_TYPE_SCENARIO_KNX
        function offset(step, min, max) {
            return function (page) {
                page._element_thermo_offset_enable = true
                page._element_thermo_offset_step = step
                page._element_thermo_offset_min = min
                page._element_thermo_offset_max = max
            }
        }
        function scene(number) {
            return function (page) { page._element_scenario_knx_nr = number }
        }
        function sliderValues(decimals, min, max, tick, value) {
            return function (page) {
                page._element_custom_slider_decimals = decimals
                page._element_custom_slider_min_value = min
                page._element_custom_slider_max_value = max
                page._element_custom_slider_tick_step = tick
                page._element_custom_slider_value_step = value
            }
        }
        var emptyTag = function (page) {
            var options = {}
            options[key(fn.customValue) + "_item_type"] = ""
            page._element_runoptions = options
            page._element_cmdbtn_value_pressed = "1"
        }
        var invalid = "Invalid value for parameter:"
        return [
            { tag: "no name, type chosen", type: thermostat, name: "",
              title: "Element name is required!", text: "Please enter a name for the element" },
            { tag: "no type", type: -1, name: "Lamp",
              title: "Element type is required!", text: "Please choose the element type" },
            { tag: "on/off without control type", type: Element.ELEMENT_TYPE_ONOFF, name: "Lamp",
              setup: function (page) { page._element_onoff_type = -1 },
              title: "Parameter \"type\" is required!", text: "Please choose a type in parameter menu" },
            { tag: "KNX scene 0", type: knx, name: "Scene", setup: scene("0"),
              title: "Invalid value for KNX scene!", text: "Please set a valid value 1-64" },
            { tag: "KNX scene 65", type: knx, name: "Scene", setup: scene("65"),
              title: "Invalid value for KNX scene!", text: "Please set a valid value 1-64" },
            { tag: "KNX scene x", type: knx, name: "Scene", setup: scene("x"),
              title: "Invalid value for KNX scene!", text: "Please set a valid value 1-64" },
            { tag: "KNX scene 1x", type: knx, name: "Scene", setup: scene("1x"),
              title: "Invalid value for KNX scene!", text: "Please set a valid value 1-64" },
            { tag: "offset step 0", type: thermostat, name: "T", setup: offset("0", "-3", "3"),
              title: invalid, text: "\"Offset step\"" },
            { tag: "offset step text", type: thermostat, name: "T", setup: offset("abc", "-3", "3"),
              title: invalid, text: "\"Offset step\"" },
            { tag: "offset min empty", type: thermostat, name: "T", setup: offset("0.5", "", "3"),
              title: invalid, text: "\"Offset min. value\"" },
            { tag: "offset max not above min", type: thermostat, name: "T", setup: offset("0.5", "3", "3"),
              title: invalid, text: "\"Offset max. value\"" },
            { tag: "slider datapoint tag empty", type: slider, name: "S", baos: true, setup: emptyTag,
              title: "Invalid datapoint type!", text: "Select a valid datapoint type in paramteres menu and retry" },
            { tag: "slider datapoint tag absent", type: slider, name: "S", baos: true,
              setup: function (page) { page._element_runoptions = {}; sliderValues("x", "0", "10", "1", "1")(page) },
              title: invalid, text: "\"Decimals\"" },
            { tag: "slider decimals", type: slider, name: "S", setup: sliderValues("1.5", "0", "10", "1", "1"),
              title: invalid, text: "\"Decimals\"" },
            { tag: "slider min", type: slider, name: "S", setup: sliderValues("0", "", "10", "1", "1"),
              title: invalid, text: "\"Min. value\"" },
            { tag: "slider max below min", type: slider, name: "S", setup: sliderValues("0", "10", "5", "1", "1"),
              title: invalid, text: "\"Max. value\"" },
            { tag: "slider tick step", type: slider, name: "S", setup: sliderValues("0", "0", "10", "", "1"),
              title: invalid, text: "\"Tick step\"" },
            { tag: "slider value step", type: slider, name: "S", setup: sliderValues("0", "0", "10", "1", "zero"),
              title: invalid, text: "\"Value step\"" },
            { tag: "button datapoint tag empty", type: button, name: "B", baos: true, setup: emptyTag,
              title: "Invalid datapoint type!", text: "Select a valid datapoint type in paramteres menu and retry" },
            { tag: "button without action", type: button, name: "B",
              title: "No action defined!", text: "Define a valid value for pressed and/or released action" }
        ]
    }

    function test_refused(data) {
        appcore.knxBaosMode = data.baos === true
        openAdd()
        if (data.type >= 0)
            chooseType(data.type)
        detail._elementName = data.name
        if (data.setup)
            data.setup(detail)
        var count = elementFixture.elementCount()
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 1)
        compare(lastDialog().title, data.title)
        compare(lastDialog().text, data.text)
        compare(lastDialog().level, 0, "a neutral message")
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_OK)
        compare(lastDialog().tag, AppCore.MSG_TAG_NO_VALIDATION)
        // Nothing leaves, the wizard stays open and the working copy is as it was.
        compare(elementRequests().length, 0)
        compare(prefWindow.popWizards, 0)
        compare(prefWindow.top(), detail)
        compare(detail._elementName, data.name)
        compare(elementFixture.elementCount(), count)
    }

    // Stored and shown again: a KNX scene counts from 1 on the page and from 0 in the project.
    function test_knxSceneNumber() {
        var stored = addThrough(Element.ELEMENT_TYPE_SCENARIO_KNX, "Scene 64", function (page) {
            page._element_scenario_knx_nr = "64"
        })
        compare(stored.knx_nr, "63")
        verify(hasFlag(stored.flags, Element_scenario.SCENARIO_FLAG_KNX_SCENARIO))
        compare(elementFixture.sent.filter(function (r) { return r.request === "setScenary" }).length, 0,
                "a KNX scene has no sequence of its own")
        openEdit(elementRequests()[0].key)
        compare(detail._element_scenario_knx_nr, "64")
    }

    function test_nameZero() {
        var stored = addThrough(Element.ELEMENT_TYPE_ONOFF, "0")
        compare(stored.element_type, 0)
        compare(stored.rooms, ["1"])
    }

    function test_built_data() {
        var E = Element
        return [
            { tag: "thermostat", type: E.ELEMENT_TYPE_THERMOSTAT, cls: "psoe_thermostat",
              on: [E.ELEMENT_FLAG_ENABLED, E.ELEMENT_FLAG_VISIBLE,
                   Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS,
                   Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC,
                   Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL,
                   Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL],
              off: [E.ELEMENT_FLAG_ENABLE_SCHEDULING, E.ELEMENT_FLAG_STATUSONLY, E.ELEMENT_FLAG_ENABLE_SCENARIO,
                    Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET,
                    Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY,
                    Element_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS],
              props: { fan_type: 0, opm_type: ThemeMan.defaultOpm, offset_par: [] } },
            { tag: "brand with sequences on by default", type: E.ELEMENT_TYPE_DIMMER, cls: "psoe_dimmer", brand: "OSTREL",
              on: [E.ELEMENT_FLAG_ENABLE_SCENARIO], off: [], props: {} },
            { tag: "thermostat with offset", type: E.ELEMENT_TYPE_THERMOSTAT, cls: "psoe_thermostat",
              setup: function (page) {
                  page._element_thermo_offset_enable = true
                  page._element_thermo_offset_step = "0.5"
                  page._element_thermo_offset_min = "-3"
                  page._element_thermo_offset_max = "3"
              },
              on: [Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET], off: [],
              props: { offset_par: ["0.5", "-3", "3"] } },
            { tag: "inverted on/off", type: E.ELEMENT_TYPE_ONOFF, cls: "psoe_onoff",
              setup: function (page) { page._element_onoff_inv = true; page._element_onoff_type = 3 },
              on: [Element_onOff.ONOFF_FLAG_INVERT], off: [], props: { element_type: 3 } },
            { tag: "RGB", type: E.ELEMENT_TYPE_RGB, cls: "psoe_rgb",
              on: [Element_rgb.RGB_FLAG_ENABLE_DIMMING],
              off: [Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE, Element_rgb.RGB_FLAG_RGB_DPT_MODE], props: {} },
            { tag: "RGB single datapoint", type: E.ELEMENT_TYPE_RGB, cls: "psoe_rgb",
              setup: function (page) { page._element_rgb_dpt_mode = 1; page._element_rgb_white_enable = true },
              on: [Element_rgb.RGB_FLAG_RGB_DPT_MODE, Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE], off: [], props: {} },
            { tag: "music", type: E.ELEMENT_TYPE_MUSIC, cls: "psoe_music",
              on: [Element_music.MUSIC_FLAG_NEXT_VALUE, Element_music.MUSIC_FLAG_PREV_VALUE,
                   Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV, Element_music.MUSIC_FLAG_ENABLE_VOLUME],
              off: [Element_music.MUSIC_FLAG_PLAYPAUSE_INVERT, Element_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS],
              props: {} },
            { tag: "venetian blind", type: E.ELEMENT_TYPE_RAFFSTORE, cls: "psoe_raffstore",
              on: [Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS, Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE],
              off: [Element_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE], props: {} },
            { tag: "command button", type: E.ELEMENT_TYPE_COMMAND_BUTTON, cls: "psoe_cmdbtn",
              setup: function (page) {
                  page._element_cmdbtn_value_released = "0"
                  page._element_cmdbtn_label = "Gate"
                  page._element_cmdbtn_icon = 2
                  // The generic page would force these off; the save does not rely on it.
                  page._element_generic_scheduling_enabled = false
              },
              on: [], off: [], props: { press: "", release: "0", label: "Gate", icon: 2 } },
            { tag: "custom slider", type: E.ELEMENT_TYPE_CUSTOM_SLIDER, cls: "psoe_customslider",
              setup: function (page) {
                  page._element_custom_slider_mu = "m/s"
                  page._element_custom_slider_decimals = "1"
                  page._element_custom_slider_min_value = "0"
                  page._element_custom_slider_max_value = "40"
                  page._element_custom_slider_tick_step = "10"
                  page._element_custom_slider_value_step = "0.5"
              },
              on: [], off: [],
              props: { measure_unit: "m/s", decimals: 1, slider_minvalue: 0, slider_maxvalue: 40,
                       slider_tickstep: 10, slider_valuestep: 0.5, icon_id: 0, controls: 0 } },
            { tag: "sequence", type: E.ELEMENT_TYPE_SCENARIO, cls: "psoe_scenario",
              on: [], off: [Element_scenario.SCENARIO_FLAG_KNX_SCENARIO], props: { knx_nr: "" } }
        ]
    }

    function test_built(data) {
        if (data.brand)
            appcore.brand = data.brand
        var stored = addThrough(data.type, "Built " + data.tag, data.setup)
        compare(stored["@class"], data.cls)
        compare(stored.rooms, [appcore.currentRoomId])
        for (var i = 0; i < data.on.length; ++i)
            verify(hasFlag(stored.flags, data.on[i]), "flag " + data.on[i] + " is set")
        for (var j = 0; j < data.off.length; ++j)
            verify(!hasFlag(stored.flags, data.off[j]), "flag " + data.off[j] + " is clear")
        for (var name in data.props)
            compare(stored[name], data.props[name], name)
        verify(!detail.element || detail.element === null)
    }

    // A new sequence gets a fresh scenario id and an empty sequence under it.
    function test_newSequence() {
        var stored = addThrough(Element.ELEMENT_TYPE_SCENARIO, "Evening")
        verify(stored.scenario_id !== "", "a scenario id is drawn")
        var scenes = elementFixture.sent.filter(function (r) { return r.request === "setScenary" })
        compare(scenes.length, 1)
        compare(scenes[0].key, stored.scenario_id)
        compare(scenes[0].json.name, "Evening")
    }

    function test_pruning_data() {
        var F = fn
        var T = Element_thermostat
        return [
            { tag: "thermostat setpoints separate", key: "14",
              setup: function (p) { p._element_thermo_enable_sp_heating_cooling = true; p._element_thermo_enable_sp_shared = false },
              kept: [F.spHeating, F.spCooling, F.temperature], dropped: [F.spShared] },
            { tag: "thermostat setpoints shared", key: "14",
              setup: function (p) { p._element_thermo_enable_sp_heating_cooling = true; p._element_thermo_enable_sp_shared = true },
              kept: [F.spShared], dropped: [F.spHeating, F.spCooling] },
            { tag: "thermostat setpoints off", key: "14",
              setup: function (p) { p._element_thermo_enable_sp_heating_cooling = false },
              kept: [F.temperature], dropped: [F.spShared, F.spHeating, F.spCooling] },
            { tag: "fan auto/manual with on/off", key: "33",
              setup: function (p) { p._element_thermo_fan_type = T.FAN_TYPE_AUTOMAN_ONOFF },
              kept: [F.fanOnOff, F.fanAutoMan], dropped: [F.fanSpeed] },
            { tag: "fan speeds only", key: "33",
              setup: function (p) { p._element_thermo_fan_type = T.FAN_TYPE_OFF_SPEED1_3 },
              kept: [F.fanSpeed], dropped: [F.fanOnOff, F.fanAutoMan] },
            { tag: "operation mode on/off", key: "14",
              setup: function (p) { p._element_thermo_opm_type = T.OPM_TYPE_ON_OFF; p._element_thermo_enable_opm_bits = true },
              kept: [F.opmOffOn], dropped: [F.opm, F.opmBitAuto, F.opmBitCom] },
            { tag: "operation mode bits without auto", key: "14",
              setup: function (p) { p._element_thermo_opm_type = T.OPM_TYPE_COM_PRE_ECO_OFF; p._element_thermo_enable_opm_bits = true },
              kept: [F.opm, F.opmBitCom, F.opmBitOff], dropped: [F.opmBitAuto, F.opmOffOn] },
            { tag: "operation mode bits off", key: "14",
              setup: function (p) { p._element_thermo_opm_type = T.OPM_TYPE_AUTO_COM_PRE_ECO_OFF; p._element_thermo_enable_opm_bits = false },
              kept: [F.opm], dropped: [F.opmBitAuto, F.opmBitCom] },
            { tag: "RGB single datapoint without dimming", key: "12",
              setup: function (p) { p._element_rgb_dpt_mode = 1; p._element_rgb_dimming_enable = false },
              kept: [F.colorRgb, F.onOff], dropped: [F.colorRed, F.colorGreen, F.colorBlue, F.dimming, F.colorWhite] },
            { tag: "RGB channels", key: "41",
              setup: function (p) { p._element_rgb_dpt_mode = 0; p._element_rgb_white_enable = true },
              kept: [F.colorRed, F.colorGreen, F.colorBlue, F.colorWhite], dropped: [F.colorRgb] },
            { tag: "music without previous/next and volume", key: "15",
              setup: function (p) { p._element_music_enable_prevNext = false; p._element_music_enable_vol = false },
              kept: [F.playPause, F.trackTitle], dropped: [F.next, F.prev, F.volume] },
            { tag: "lock off", key: "11",
              setup: function (p) { p._element_lock_ui_enabled = false },
              kept: [F.onOff], dropped: [F.lockUi] },
            { tag: "lock on", key: "11",
              setup: function (p) { p._element_lock_ui_enabled = true },
              kept: [F.onOff, F.lockUi], dropped: [] },
            { tag: "lock on but the feature off", key: "11", noLockFeature: true,
              setup: function (p) { p._element_lock_ui_enabled = true },
              kept: [F.onOff], dropped: [F.lockUi] },
            { tag: "BAOS mode keeps every link", key: "14", baos: true,
              setup: function (p) { p._element_thermo_enable_sp_heating_cooling = false },
              kept: [F.spShared, F.spHeating, F.spCooling], dropped: [] }
        ]
    }

    function test_pruning(data) {
        appcore.knxBaosMode = data.baos === true
        appcore.featureLockUi = data.noLockFeature !== true
        openEdit(data.key)
        // Every link the row speaks of, to items of the project.
        var map = detail._copy(detail._element_function_map)
        var all = data.kept.concat(data.dropped)
        for (var i = 0; i < all.length; ++i)
            map[key(all[i])] = "11"
        detail._element_function_map = map
        data.setup(detail)
        detail.database = recorder
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, appcore.dialogs.length ? appcore.dialogs[0].text : "")
        compare(recorder.calls.length, 1)
        var handed = recorder.calls[0].function_map
        for (var k = 0; k < data.kept.length; ++k)
            verify(handed[key(data.kept[k])] !== undefined, key(data.kept[k]) + " is kept")
        for (var d = 0; d < data.dropped.length; ++d)
            verify(handed[key(data.dropped[d])] === undefined, key(data.dropped[d]) + " is dropped")
        // The edit ends with the save.
        compare(detail.element, null)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    // An edited element keeps its rooms and gains the room it is edited from.
    function test_editRooms() {
        appcore.currentRoomId = "2"
        openEdit("11")
        compare(detail.preftitle, "Floor lamp")
        compare(detail._elementName, "Floor lamp")
        prefWindow.toolButton()
        compare(elementFixture.stored("11").rooms, ["1", "2"])
    }

    function test_invertedLockValue() {
        var stored = addThrough(Element.ELEMENT_TYPE_ONOFF, "Inverted", function (page) {
            page._element_onoff_inv = true
            page._element_lock_ui_enabled = true
            page._element_lock_ui_behaviour_value = "0"
        })
        var onoff = key(fn.onOff)
        compare(stored.lock_ui_map[onoff], "1")
        verify(hasFlag(stored.flags, Element.ELEMENT_FLAG_ENABLE_LOCK_UI))
        openEdit(elementRequests()[0].key)
        compare(detail._element_lock_ui_behaviour_value, "0")
        // Without the lock feature nothing of the lock is read.
        prefWindow.prefStackPopWizard()
        appcore.featureLockUi = false
        openEdit(elementRequests()[0].key)
        verify(!detail._element_lock_ui_enabled)
        compare(detail._element_lock_ui_behaviour_value, "")
        verify(!cellByTag(detail, "elementDetailLock"))
    }

    // A failed add keeps the wizard and everything typed; the next save goes through.
    function test_failedAdd() {
        openAdd()
        chooseType(Element.ELEMENT_TYPE_THERMOSTAT)
        detail._elementName = "Unconfirmed"
        var count = elementFixture.elementCount()
        elementFixture.detachCore(300)
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 1)
        compare(lastDialog().title, "Element not saved!")
        compare(prefWindow.popWizards, 0)
        compare(prefWindow.top(), detail)
        compare(detail._elementName, "Unconfirmed")
        compare(detail._elementType, Element.ELEMENT_TYPE_THERMOSTAT)
        compare(elementFixture.elementCount(), count)

        elementFixture.attachCore()
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 1)
        compare(prefWindow.popWizards, 1)
        compare(elementFixture.elementCount(), count + 1)
    }

    function test_close() {
        openEdit("11")
        detail._elementName = "Renamed"
        detail.aboutToClose()
        compare(prefWindow.popWizards, 1)
        compare(detail.element, null)
        verify(!detail._elementReady)
        compare(elementRequests().length, 0)
        compare(elementFixture.stored("11").name, "Floor lamp")
    }

    function test_setElementError() {
        ignoreWarning(new RegExp("^Error element check in element detail configuration page: "))
        detail.setElement({ name: "not an element" })
        compare(detail.element, null)
        verify(!detail._elementReady)
        compare(detail._elementType, Element.ELEMENT_TYPE_UNKNOWN)
    }

    function test_loadedValues() {
        openEdit("17")
        compare(detail._element_scenario_knx_nr, String(Number(elementFixture.stored("17").knx_nr) + 1))
        prefWindow.prefStackPopWizard()
        openEdit("43")
        // The radiator's offset flag is on: its offsets show.
        var radiator = elementFixture.stored("43")
        compare(detail._element_thermo_offset_enable, hasFlag(radiator.flags, Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET))
        prefWindow.prefStackPopWizard()
        // The presence simulation is named after its settings page and keeps its type row still.
        openEdit("plugin_psi")
        verify(detail._isPlugin)
        compare(detail._elementName, "Presence simulation")
        compare(shownTags(detail).indexOf("elementDetailName"), -1)
        verify(!cellByTag(detail, "elementDetailTypeSelection").arrow)
        entryByTag(detail, "elementDetailTypeSelection").emitActionEntryClicked()
        compare(prefWindow.top(), detail)
    }

    function test_presenceSimulationRow() {
        openEdit("11")
        var row = cellByTag(detail, "elementDetailPresenceSimulation")
        verify(row && !row.disabled)
        entryByTag(detail, "elementDetailPresenceSimulation").emitActionEntryClicked()
        compare(prefWindow.top(), functions)
        compare(functions.mode, functions.mode_selectPresSimItems)
        compare(functions.headertitleOverride, "Presence simulation")
        compare(functions.element, elementFixture.element("11"))
        compare(functions.preftitle, "Floor lamp")
        prefWindow.prefStackPop()
        // Without the plug-in the row is gone.
        appcore.pluginPresSimEnabled = false
        tryVerify(function () { return !cellByTag(detail, "elementDetailPresenceSimulation") })
    }

    // --- generic page

    function test_genericRows_data() {
        return [
            { tag: "on/off", key: "11", rows: ["generic_permissions", "generic_visible", "generic_scheduling",
                                              "generic_sequences", "generic_status_only"], forced: false },
            { tag: "command button", key: "64", rows: ["generic_permissions", "generic_visible"], forced: true }
        ]
    }

    function test_genericRows(data) {
        openEdit(data.key)
        detail._element_generic_scheduling_enabled = true
        detail._element_generic_scenario_enabled = true
        detail._element_status_only = true
        entryByTag(detail, "elementDetailGeneric").emitActionEntryClicked()
        compare(prefWindow.top(), generic)
        compare(generic.preftitle, detail.preftitle)
        compare(generic.headerTitle, "Generic")
        compare(shownTags(generic), data.rows)
        compare(detail._element_generic_scheduling_enabled, !data.forced)
        compare(detail._element_generic_scenario_enabled, !data.forced)
        compare(detail._element_status_only, !data.forced)

        cellByTag(generic, "generic_visible").switchChanged(false)
        verify(!detail._element_generic_visible)
        // Save on the generic page saves the element.
        prefWindow.toolButton()
        verify(!hasFlag(elementFixture.stored(data.key).flags, Element.ELEMENT_FLAG_VISIBLE))
        compare(prefWindow.popWizards, 1)
    }

    // --- permission page

    function openAuth(elementKey) {
        openEdit(elementKey)
        entryByTag(detail, "elementDetailGeneric").emitActionEntryClicked()
        entryByTag(generic, "generic_permissions").emitActionEntryClicked()
        compare(prefWindow.top(), auth)
    }

    function test_permissionOverride() {
        openAuth("11")
        compare(auth.headerTitle, "Permissions")
        verify(!auth.isRoom)
        verify(!entryByTag(auth, "permission_override").entrySwitchChecked)
        verify(entryByTag(auth, "permission_permissions").entryDisabled)

        entryByTag(auth, "permission_override").emitActionSwitch(true)
        var defaults = dbman.user_store.getDefaultPermissions()
        verify(defaults["99"] !== undefined, "the demo project has its administrator")
        delete defaults["99"]
        compare(auth.permissions, defaults)
        compare(detail._element_auth, defaults, "every change reaches the element page")
        // As the user sees it: the switch on and the editor's row open.
        tryVerify(function () { return cellByTag(auth, "permission_override").setSwitchChecked })
        tryVerify(function () { return !cellByTag(auth, "permission_permissions").disabled })

        // The editor shows the administrator with every right, and gets it back without.
        entryByTag(auth, "permission_permissions").emitActionEntryClicked()
        compare(prefWindow.top(), permissionEditor)
        compare(permissionEditor.mode, permissionEditor.modeSingleElementPermissions)
        compare(permissionEditor.perm_map["99"], -1)
        var edited = detail._copy(permissionEditor.perm_map)
        edited["3"] = 0
        permissionEditor.perm_map = edited
        prefWindow.prefStackPop()
        compare(prefWindow.top(), auth)
        compare(auth.permissions["3"], 0)
        verify(auth.permissions["99"] === undefined)
        compare(detail._element_auth["3"], 0)

        // Off empties the map; on again starts from the defaults, not from the custom map.
        entryByTag(auth, "permission_override").emitActionSwitch(false)
        compare(Object.keys(auth.permissions).length, 0)
        compare(Object.keys(detail._element_auth).length, 0)
        verify(entryByTag(auth, "permission_permissions").entryDisabled)
        entryByTag(auth, "permission_override").emitActionSwitch(true)
        compare(auth.permissions["3"], defaults["3"])

        // A save asked for in the editor saves the element, without the administrator.
        entryByTag(auth, "permission_permissions").emitActionEntryClicked()
        edited = detail._copy(permissionEditor.perm_map)
        edited["2"] = 1
        permissionEditor.perm_map = edited
        permissionEditor.requestAboutToSave()
        var stored = elementFixture.stored("11")
        compare(stored.auth["2"], 1)
        verify(stored.auth["99"] === undefined)
        compare(prefWindow.popWizards, 1)
    }

    function test_permissionRoomMode() {
        auth.isRoom = true
        auth.permissions = { "0": 1 }
        auth.visible = true
        entryByTag(auth, "permission_permissions").emitActionEntryClicked()
        compare(permissionEditor.mode, permissionEditor.modeSingleRoomPermissions)
        prefWindow.prefStackPop()
        auth.pop()
        verify(!auth.isRoom)
        auth.visible = false
        auth.permissions = {}
    }

    // --- lock pages

    function test_lockRows_data() {
        return [
            { tag: "on/off", key: "11", behaviour: true },
            { tag: "shutter", key: "22", behaviour: true },
            { tag: "music", key: "15", behaviour: true },
            { tag: "thermostat", key: "14", behaviour: false },
            { tag: "custom slider", key: "63", behaviour: false },
            { tag: "scene", key: "16", behaviour: false },
            { tag: "command button", key: "64", behaviour: false }
        ]
    }

    function test_lockRows(data) {
        openEdit(data.key)
        entryByTag(detail, "elementDetailLock").emitActionEntryClicked()
        compare(prefWindow.top(), lock)
        compare(lock.headerTitle, "Lock")
        var rows = ["lock_enable", "lock_invert"]
        if (data.behaviour)
            rows.push("lock_behaviour")
        compare(shownTags(lock), rows)
    }

    function test_lock() {
        openEdit("11")
        entryByTag(detail, "elementDetailLock").emitActionEntryClicked()
        var invert = entryByTag(lock, "lock_invert")
        var behaviour = entryByTag(lock, "lock_behaviour")
        verify(invert.entryDisabled && behaviour.entryDisabled)
        compare(invert.entrySubtitle, "0=Locked 1=Unlocked")
        compare(behaviour.entrySelectionText, "No action")

        entryByTag(lock, "lock_enable").emitActionSwitch(true)
        verify(!invert.entryDisabled && !behaviour.entryDisabled)
        tryVerify(function () { return !cellByTag(lock, "lock_behaviour").disabled })
        invert.emitActionSwitch(true)
        compare(invert.entrySubtitle, "0=Unlocked 1=Locked")
        tryVerify(function () { return cellByTag(lock, "lock_invert").subtitle === "0=Unlocked 1=Locked" })

        behaviour.emitActionEntryClicked()
        compare(prefWindow.top(), lockBehaviour)
        compare(lockBehaviour.headerTitle, "Lock behaviour")
        compare(shownTags(lockBehaviour), ["", "0", "1"])
        verify(cellByTag(lockBehaviour, "").selected)
        var light = Element_onOff.ELEMENT_ONOFF_TYPE_LIGHT
        compare(cellByTag(lockBehaviour, "1").title, store.getLocalizedOnOffStatus(true, light))
        compare(cellByTag(lockBehaviour, "0").title, store.getLocalizedOnOffStatus(false, light))
        entryByTag(lockBehaviour, "1").emitActionEntryClicked()
        compare(prefWindow.top(), lock)
        compare(detail._element_lock_ui_behaviour_value, "1")
        compare(behaviour.entrySelectionText, store.getLocalizedOnOffStatus(true, light))

        // Off forgets the behaviour; on again shows no action.
        entryByTag(lock, "lock_enable").emitActionSwitch(false)
        compare(detail._element_lock_ui_behaviour_value, "")
        entryByTag(lock, "lock_enable").emitActionSwitch(true)
        compare(behaviour.entrySelectionText, "No action")

        // The behaviour page's save goes through the lock page to the element page.
        entryByTag(lock, "lock_behaviour").emitActionEntryClicked()
        entryByTag(lockBehaviour, "0").emitActionEntryClicked()
        entryByTag(lock, "lock_behaviour").emitActionEntryClicked()
        lockBehaviour.aboutToSave()
        var stored = elementFixture.stored("11")
        compare(stored.lock_ui_map[key(fn.onOff)], "0")
        verify(hasFlag(stored.flags, Element.ELEMENT_FLAG_LOCK_UI_INV))
    }

    function test_lockActionWords_data() {
        return [
            { tag: "shutter", key: "22", zero: "up", one: "down" },
            { tag: "music", key: "15", zero: "pause", one: "play" }
        ]
    }

    function test_lockActionWords(data) {
        openEdit(data.key)
        compare(lock.getLocalizedAction("0"), store.getLocalizedFunctionAction(data.zero, "", ""))
        compare(lock.getLocalizedAction("1"), store.getLocalizedFunctionAction(data.one, "", ""))
        compare(lock.getLocalizedAction(""), "")
    }

    // The function enumerators the tests name, in short.
    QtObject {
        id: fn
        readonly property int onOff: ElementStore.ELEMENT_FUNCTION_ONOFF
        readonly property int dimming: ElementStore.ELEMENT_FUNCTION_DIMMING
        readonly property int customValue: ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE
        readonly property int volume: ElementStore.ELEMENT_FUNCTION_VOLUME
        readonly property int playPause: ElementStore.ELEMENT_FUNCTION_PLAYPAUSE
        readonly property int next: ElementStore.ELEMENT_FUNCTION_NEXT
        readonly property int prev: ElementStore.ELEMENT_FUNCTION_PREV
        readonly property int trackTitle: ElementStore.ELEMENT_FUNCTION_TRACKTITLE
        readonly property int colorWhite: ElementStore.ELEMENT_FUNCTION_COLORWHITE
        readonly property int colorRed: ElementStore.ELEMENT_FUNCTION_COLORRED
        readonly property int colorGreen: ElementStore.ELEMENT_FUNCTION_COLORGREEN
        readonly property int colorBlue: ElementStore.ELEMENT_FUNCTION_COLORBLUE
        readonly property int colorRgb: ElementStore.ELEMENT_FUNCTION_COLOR_RGB
        readonly property int temperature: ElementStore.ELEMENT_FUNCTION_TEMPERATURE
        readonly property int opm: ElementStore.ELEMENT_FUNCTION_THERMO_OPM
        readonly property int opmOffOn: ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON
        readonly property int opmBitAuto: ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO
        readonly property int opmBitCom: ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM
        readonly property int opmBitOff: ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF
        readonly property int spHeating: ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING
        readonly property int spCooling: ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING
        readonly property int spShared: ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED
        readonly property int fanSpeed: ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED
        readonly property int fanAutoMan: ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN
        readonly property int fanOnOff: ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF
        readonly property int lockUi: ElementStore.ELEMENT_FUNCTION_LOCK_UI
    }
}
