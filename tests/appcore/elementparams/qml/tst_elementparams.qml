import QtQuick 2.15
import QtTest 1.2
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Elements 1.0

TestCase {
    id: testCase
    name: "ElementParams"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var owner: prefWindow.prefStackConfigVisuElementDetail
    readonly property var params: prefWindow.prefStackConfigVisuElementDetailParameters
    readonly property var selectionView: prefWindow.prefStackConfigVisuElementSelectionView
    readonly property var functions: prefWindow.prefStackConfigVisuElementDetailFunctions
    readonly property var itemList: prefWindow.prefStackConfigVisuElementDetailFunctionsItemSelection
    readonly property var itemPresSim: prefWindow.prefStackConfigVisuItemDetailPresSim
    readonly property var store: dbman.element_store

    function init() {
        prefWindow.reset()
        appcore.reset()
        elementFixture.reset()
        prefWindow.parent = testCase
    }

    function key(functionEnum) {
        return store.getFunctionKey(functionEnum)
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    // The drawn cell of a row: what the user sees, not what the row object holds.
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

    function shownTags(page) {
        var list = page.mainList
        list.forceLayout()
        var tags = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.height > 0)
                tags.push(cell.tag !== "" ? cell.tag : cell.title)
        }
        return tags
    }

    function openParameters(type, values) {
        owner.reset(type)
        for (var name in values)
            owner[name] = values[name]
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail")
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Parameters")
        compare(prefWindow.top(), params)
    }

    // Opens the selection of a parameter row and taps the row at index there.
    function choose(tag, index) {
        entryByTag(params, tag).emitActionEntryClicked()
        compare(prefWindow.top(), selectionView)
        selectionView.entryAt(index).emitActionEntryClicked()
        compare(prefWindow.top(), params, "the selection returns after a tap")
    }

    // --- parameters and selection ---------------------------------------------------------

    function test_rowsByKind_data() {
        return [
            { tag: "dimmer has none", type: Element.ELEMENT_TYPE_DIMMER, values: {}, rows: [] },
            { tag: "sequence", type: Element.ELEMENT_TYPE_SCENARIO, values: { _element_scenario_type: false },
              rows: ["scenarioStoppable"] },
            { tag: "KNX scene", type: Element.ELEMENT_TYPE_SCENARIO, values: { _element_scenario_type: true },
              rows: ["scenarioEnableLearning", "scenarioKnxValue"] },
            { tag: "slider outside BAOS", type: Element.ELEMENT_TYPE_CUSTOM_SLIDER, values: {}, baos: false,
              rows: ["customIcon", "customControls", "customUnit", "customPrecision", "customLabelMin",
                     "customLabelMax", "customMinValue", "customMaxValue", "customTickStep", "customValueStep"] },
            { tag: "command button in BAOS", type: Element.ELEMENT_TYPE_COMMAND_BUTTON, values: {}, baos: true,
              rows: ["cmdbtnKnxDpt", "cmdbtnIcon", "cmdbtnPressedValue", "cmdbtnReleasedValue", "cmdbtnLabel"] },
            { tag: "venetian blind", type: Element.ELEMENT_TYPE_RAFFSTORE, values: {},
              rows: ["raffstoreEnPos", "raffstoreEnLamPos", "raffstoreEnLamStep"] }
        ]
    }

    function test_rowsByKind(data) {
        appcore.knxBaosMode = data.baos === true
        dbman.smartbuttons.enabled = false
        openParameters(data.type, data.values)
        compare(shownTags(params), data.rows)
        compare(params.headerTitle, "Parameter")
    }

    // A sequence offers its button only while the project has smart buttons.
    function test_sequenceButtonFollowsSmartButtons() {
        dbman.smartbuttons.enabled = true
        openParameters(Element.ELEMENT_TYPE_SCENARIO, { _element_scenario_type: false })
        compare(shownTags(params), ["scenarioStoppable", "scenarioEnableSmartbutton"])
        entryByTag(params, "scenarioEnableSmartbutton").emitActionSwitch(true)
        verify(owner._element_scenario_smartbutton_enabled)
    }

    function test_knxSceneNumberIsTyped() {
        openParameters(Element.ELEMENT_TYPE_SCENARIO, { _element_scenario_type: true, _element_scenario_knx_nr: "5" })
        var cell = cellByTag(params, "scenarioKnxValue")
        compare(cell.setInputFieldText, "5")
        compare(cell.inputFieldPlaceholder, "Enter value (1-64)")
        cell.inputFieldTextChanged("64")
        compare(owner._element_scenario_knx_nr, "64")
    }

    // Rows that depend on another row's value, as the user sees them.
    function test_dependentRows_data() {
        var T = Element.ELEMENT_TYPE_THERMOSTAT
        return [
            { tag: "shared setpoint without setpoint", type: T, values: { _element_thermo_enable_sp_heating_cooling: false },
              row: "thermoSharedSetpoint", disabled: true },
            { tag: "shared setpoint with setpoint", type: T, values: { _element_thermo_enable_sp_heating_cooling: true },
              row: "thermoSharedSetpoint", disabled: false },
            { tag: "cooling/heating inversion without switch", type: T, values: { _element_thermo_enable_winsum: false },
              row: "thermoWinSumInv", disabled: true },
            { tag: "fan inversion on/off fan", type: T, values: { _element_thermo_fan_type: Element_thermostat.FAN_TYPE_ONOFF },
              row: "thermoAutoManInv", disabled: true },
            { tag: "fan inversion auto/man switch", type: T, values: { _element_thermo_fan_type: Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH },
              row: "thermoAutoManInv", disabled: false },
            { tag: "offset values without offset", type: T, values: { _element_thermo_offset_enable: false },
              row: "thermoOffsetMax", disabled: true },
            { tag: "previous value without previous/next", type: Element.ELEMENT_TYPE_MUSIC,
              values: { _element_music_enable_prevNext: false, _element_music_value_prev: true },
              row: "musicPrevValue", disabled: true, checked: true },
            { tag: "next value with previous/next", type: Element.ELEMENT_TYPE_MUSIC,
              values: { _element_music_enable_prevNext: true, _element_music_value_next: false },
              row: "musicNextValue", disabled: false, checked: false }
        ]
    }

    function test_dependentRows(data) {
        openParameters(data.type, data.values)
        var cell = cellByTag(params, data.row)
        verify(cell, data.row + " is shown")
        compare(cell.disabled, data.disabled)
        if (data.checked !== undefined)
            compare(cell.setSwitchChecked, data.checked, "a disabled switch keeps its value")
    }

    // Turning a switch on enables the rows behind it at once.
    function test_switchRefreshesDependentRows() {
        openParameters(Element.ELEMENT_TYPE_MUSIC, { _element_music_enable_prevNext: false })
        verify(cellByTag(params, "musicNextValue").disabled)
        cellByTag(params, "musicEnablePrevNext").switchChanged(true)
        verify(owner._element_music_enable_prevNext)
        verify(!cellByTag(params, "musicNextValue").disabled)
        compare(cellByTag(params, "musicNextValue").subtitle, "send \"1\"")
    }

    function test_opmTypeAndBits_data() {
        return [
            { tag: "none", opm: Element_thermostat.OPM_TYPE_NONE, bitsKept: false },
            { tag: "on/off", opm: Element_thermostat.OPM_TYPE_ON_OFF, bitsKept: false },
            { tag: "comfort/eco", opm: Element_thermostat.OPM_TYPE_COM_PRE_ECO_OFF, bitsKept: true }
        ]
    }

    function test_opmTypeAndBits(data) {
        openParameters(Element.ELEMENT_TYPE_THERMOSTAT, {
            _element_thermo_opm_type: Element_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF,
            _element_thermo_enable_opm_bits: true })
        entryByTag(params, "thermoOpmType").emitActionEntryClicked()
        compare(selectionView.headerTitle, "Operation mode")
        compare(selectionView.mainListFilter.rowCount(), 5)
        verify(selectionView.entryAt(1).entrySelected, "the current mode is marked")
        selectionView.entryAt(data.opm).emitActionEntryClicked()
        compare(owner._element_thermo_opm_type, data.opm)
        compare(owner._element_thermo_enable_opm_bits, data.bitsKept)
        var cell = cellByTag(params, "thermoEnOpmBits")
        compare(cell.disabled, !data.bitsKept)
        compare(cell.setSwitchChecked, data.bitsKept)
        compare(cellByTag(params, "thermoOpmType").selectionText, store.getLocalizedOpmType(data.opm))
    }

    function test_offsetOffThenOnIsEmpty() {
        openParameters(Element.ELEMENT_TYPE_THERMOSTAT, {
            _element_thermo_offset_enable: true, _element_thermo_offset_step: "0.5",
            _element_thermo_offset_min: "-3", _element_thermo_offset_max: "3" })
        compare(cellByTag(params, "thermoOffsetStep").setInputFieldText, "0.5")
        cellByTag(params, "thermoOffsetEnable").switchChanged(false)
        cellByTag(params, "thermoOffsetEnable").switchChanged(true)
        for (var name of ["step", "min", "max"])
            compare(owner["_element_thermo_offset_" + name], "", name)
        for (var tag of ["thermoOffsetStep", "thermoOffsetMin", "thermoOffsetMax"]) {
            compare(cellByTag(params, tag).setInputFieldText, "", tag)
            verify(!cellByTag(params, tag).disabled, tag)
        }
        cellByTag(params, "thermoOffsetMin").inputFieldTextChanged("-2")
        compare(owner._element_thermo_offset_min, "-2")
    }

    // What each selection offers and stores, and that it marks the stored choice next time.
    function test_selectionStores_data() {
        return [
            { tag: "on/off control type", type: Element.ELEMENT_TYPE_ONOFF, row: "onoffType",
              header: "On/Off control type", index: 2, property: "_element_onoff_type",
              expected: function () { return ThemeMan.elementOffOnTypeIconModel.get(2).entryNumber } },
            { tag: "slider controls", type: Element.ELEMENT_TYPE_CUSTOM_SLIDER, row: "customControls",
              header: "Controls", index: 2, property: "_element_custom_slider_controls", expected: function () { return 2 },
              shown: "Only Value" },
            { tag: "slider icon", type: Element.ELEMENT_TYPE_CUSTOM_SLIDER, row: "customIcon",
              header: "Icon", index: 3, property: "_element_custom_slider_icon", expected: function () { return 3 },
              shown: function () { return ThemeMan.customSliderIconModel.get(3).entryTitle } },
            { tag: "fan type", type: Element.ELEMENT_TYPE_THERMOSTAT, row: "thermoFanType",
              header: "Fan type", index: 4, property: "_element_thermo_fan_type",
              expected: function () { return Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3 } },
            { tag: "RGB datapoint", type: Element.ELEMENT_TYPE_RGB, row: "rgbDptMode",
              header: "RGB datapoint", index: 1, property: "_element_rgb_dpt_mode", expected: function () { return 1 },
              shown: "Single datapoint\nRGB" }
        ]
    }

    function test_selectionStores(data) {
        openParameters(data.type, {})
        entryByTag(params, data.row).emitActionEntryClicked()
        compare(selectionView.headerTitle, data.header)
        compare(selectionView.preftitle, params.preftitle)
        selectionView.entryAt(data.index).emitActionEntryClicked()
        compare(owner[data.property], data.expected())
        if (data.shown !== undefined)
            compare(cellByTag(params, data.row).selectionText, typeof data.shown === "function" ? data.shown() : data.shown)
        entryByTag(params, data.row).emitActionEntryClicked()
        var marked = []
        for (var row = 0; row < selectionView.mainListFilter.rowCount(); ++row) {
            if (selectionView.entryAt(row).entrySelected)
                marked.push(row)
        }
        compare(marked, [data.index])
        compare(selectionView.selection, data.index)
    }

    function test_onOffTypeRowShowsChosenType() {
        openParameters(Element.ELEMENT_TYPE_ONOFF, {})
        compare(cellByTag(params, "onoffType").selectionText, "Choose type")
        verify(!cellByTag(params, "onoffType").thumbnailControl)
        var entry = ThemeMan.elementOffOnTypeIconModel.get(1)
        owner._element_onoff_type = entry.entryNumber
        params.updateData()
        compare(cellByTag(params, "onoffType").selectionText, entry.entryTitle)
        verify(cellByTag(params, "onoffType").thumbnailControl)
        compare(cellByTag(params, "onoffType").thumbnailPic, entry.entryIconPic)
    }

    function runoptions(type, format) {
        var options = {}
        options[key(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) + "_item_type"] = type
        options[key(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) + "_item_typeformat"] = format
        return options
    }

    function dptRow(tag, format) {
        for (var row = 0; row < selectionView.mainListFilter.rowCount(); ++row) {
            var entry = selectionView.entryAt(row)
            if (entry.entryTag === tag && (format === undefined || entry.entryTarget === format))
                return row
        }
        return -1
    }

    function test_commandButtonDatapointType_data() {
        return [
            { tag: "same type keeps the values", type: "dtp_1", format: "002", kept: true },
            { tag: "other subtype empties them", type: "dtp_1", format: "001", kept: false },
            { tag: "other type empties them", type: "dtp_5", format: undefined, kept: false }
        ]
    }

    function test_commandButtonDatapointType(data) {
        appcore.knxBaosMode = true
        openParameters(Element.ELEMENT_TYPE_COMMAND_BUTTON, {
            _element_runoptions: runoptions("dtp_1", "002"),
            _element_cmdbtn_value_pressed: "1", _element_cmdbtn_value_released: "0" })
        entryByTag(params, "cmdbtnKnxDpt").emitActionEntryClicked()
        compare(selectionView.headerTitle, "Datapoint type")
        var row = dptRow(data.type, data.format)
        verify(row >= 0)
        verify(selectionView.entryAt(dptRow("dtp_1", "002")).entrySelected)
        selectionView.entryAt(row).emitActionEntryClicked()
        var chosen = owner._element_runoptions
        compare(chosen[key(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) + "_item_type"], data.type)
        compare(owner._element_cmdbtn_value_pressed, data.kept ? "1" : "")
        compare(owner._element_cmdbtn_value_released, data.kept ? "0" : "")
        compare(Object.keys(chosen).length, 2, "nothing else goes into the run options")
    }

    // A one-bit command button in BAOS mode picks its values; any other types them.
    function test_commandButtonValueControls_data() {
        return [
            { tag: "BAOS one bit", baos: true, type: "dtp_1", selection: true },
            { tag: "BAOS one byte", baos: true, type: "dtp_5", selection: false },
            { tag: "KNX", baos: false, type: "dtp_1", selection: false }
        ]
    }

    function test_commandButtonValueControls(data) {
        appcore.knxBaosMode = data.baos
        openParameters(Element.ELEMENT_TYPE_COMMAND_BUTTON, {
            _element_runoptions: runoptions(data.type, "001"), _element_cmdbtn_value_pressed: "1" })
        var cell = cellByTag(params, "cmdbtnPressedValue")
        compare(cell.inputFieldControl, !data.selection)
        compare(cell.selectionControl, data.selection)
        if (!data.selection)
            return
        var actions = ThemeMan.getCommandButtonBaosDpt1LocalizedAction("001")
        compare(cell.selectionText, actions.get(2).entryTitle)
        cell.entryClicked(0)
        compare(selectionView.headerTitle, "Pressed value")
        compare(selectionView.mainListFilter.rowCount(), 3)
        verify(selectionView.entryAt(2).entrySelected)
        selectionView.entryAt(0).emitActionEntryClicked()
        compare(owner._element_cmdbtn_value_pressed, "")
        compare(owner._element_cmdbtn_value_released, "", "the released value is not touched")
    }

    function test_sliderDatapointTypeWritesRunOptions() {
        appcore.knxBaosMode = true
        openParameters(Element.ELEMENT_TYPE_CUSTOM_SLIDER, { _element_runoptions: { other: "x" } })
        compare(cellByTag(params, "customKnxDpt").selectionText, "Choose datapoint type")
        entryByTag(params, "customKnxDpt").emitActionEntryClicked()
        var row = dptRow("dtp_5", "001")
        selectionView.entryAt(row).emitActionEntryClicked()
        compare(params.runoptionType(), "dtp_5")
        compare(params.runoptionTypeFormat(), "001")
        compare(owner._element_runoptions.other, "x", "the other run options stay")
        compare(cellByTag(params, "customKnxDpt").selectionText, ThemeMan.customSliderBaosDptSel.get(row).entryTitle)
    }

    // Saving and closing anywhere below the element page is the element page's save and close.
    function test_saveAndCloseReachTheElementPage() {
        openParameters(Element.ELEMENT_TYPE_THERMOSTAT, {})
        params.aboutToSave()
        entryByTag(params, "thermoFanType").emitActionEntryClicked()
        selectionView.aboutToSave()
        selectionView.aboutToClose()
        params.aboutToClose()
        compare(owner.saves, 2)
        compare(owner.closes, 2)
    }

    function test_selectionEmptiedWhenLeft() {
        openParameters(Element.ELEMENT_TYPE_THERMOSTAT, {})
        entryByTag(params, "thermoFanType").emitActionEntryClicked()
        compare(selectionView.mainListFilter.rowCount(), 6)
        prefWindow.prefStackPop()
        compare(selectionView.mainListFilter.rowCount(), 0)
        compare(owner._element_thermo_fan_type, 0, "leaving without a tap stores nothing")
    }

    // --- functions ------------------------------------------------------------------------

    // A copy of a project element with changed flags and links, as the page gets it.
    function editedElement(elementKey, setFlags, clearFlags, links) {
        var element = store.createElementFrom(elementFixture.element(elementKey))
        element.id = elementKey
        var flags = element.flags
        for (var i = 0; i < setFlags.length; ++i)
            flags = dbman.setFlag(flags, setFlags[i], true)
        for (var j = 0; j < clearFlags.length; ++j)
            flags = dbman.setFlag(flags, clearFlags[j], false)
        element.flags = flags
        var map = element.function_map
        for (var name in links) {
            if (links[name] === null)
                delete map[name]
            else
                map[name] = links[name]
        }
        element.function_map = map
        return element
    }

    function savedMap() {
        var saves = elementFixture.sent.filter(function (request) { return request.request === "setElement" })
        compare(saves.length, 1, "one element save")
        return saves[0].json.function_map
    }

    // Links by function: [function, item key], null to remove the link.
    function test_saveDropsHiddenLinks_data() {
        var E = ElementStore
        var lock = Element.ELEMENT_FLAG_ENABLE_LOCK_UI
        return [
            { tag: "lock off", element: "11", set: [], clear: [lock], links: [[E.ELEMENT_FUNCTION_LOCK_UI, "24"]],
              dropped: [E.ELEMENT_FUNCTION_LOCK_UI], kept: [E.ELEMENT_FUNCTION_ONOFF] },
            { tag: "lock on", element: "11", set: [lock], clear: [], links: [[E.ELEMENT_FUNCTION_LOCK_UI, "24"]],
              dropped: [], kept: [E.ELEMENT_FUNCTION_ONOFF, E.ELEMENT_FUNCTION_LOCK_UI] },
            { tag: "music without volume", element: "15", set: [], clear: [Element_music.MUSIC_FLAG_ENABLE_VOLUME], links: [],
              dropped: [E.ELEMENT_FUNCTION_VOLUME],
              kept: [E.ELEMENT_FUNCTION_PLAYPAUSE, E.ELEMENT_FUNCTION_NEXT, E.ELEMENT_FUNCTION_TRACKTITLE] },
            { tag: "RGB single datapoint", element: "12", set: [], clear: [], links: [[E.ELEMENT_FUNCTION_COLORRED, "44"]],
              dropped: [E.ELEMENT_FUNCTION_COLORRED],
              kept: [E.ELEMENT_FUNCTION_COLOR_RGB, E.ELEMENT_FUNCTION_DIMMING, E.ELEMENT_FUNCTION_ONOFF] },
            { tag: "thermostat without mode bits", element: "14", set: [], clear: [],
              links: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, "3"]],
              dropped: [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO],
              kept: [E.ELEMENT_FUNCTION_TEMPERATURE, E.ELEMENT_FUNCTION_THERMO_OPM] }
        ]
    }

    function test_saveDropsHiddenLinks(data) {
        var links = {}
        for (var i = 0; i < data.links.length; ++i)
            links[key(data.links[i][0])] = data.links[i][1]
        prefWindow.adminWizardFunctions(editedElement(data.element, data.set, data.clear, links))
        compare(prefWindow.top(), functions)
        compare(functions.headerTitle, "Functions")
        // The page's own working copy, before the database manager fits anything.
        for (var d = 0; d < data.dropped.length; ++d)
            verify(functions._functionList[key(data.dropped[d])] === undefined, key(data.dropped[d]) + " leaves the working copy")
        prefWindow.toolButton()
        var map = savedMap()
        for (var k = 0; k < data.dropped.length; ++k)
            verify(map[key(data.dropped[k])] === undefined, key(data.dropped[k]) + " is dropped")
        for (var j = 0; j < data.kept.length; ++j)
            verify(map[key(data.kept[j])] !== undefined, key(data.kept[j]) + " is kept")
        compare(prefWindow.popWizards, 1, "the save closes the wizard")
    }

    function test_thermostatRows_data() {
        var E = ElementStore
        return [
            { tag: "on/off mode", element: "43",
              rows: [E.ELEMENT_FUNCTION_TEMPERATURE, E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON,
                     E.ELEMENT_FUNCTION_THERMO_SP_CALC, E.ELEMENT_FUNCTION_THERMO_SP_OFFSET,
                     E.ELEMENT_FUNCTION_THERMO_WINSUM] },
            { tag: "fan coil", element: "33",
              rows: [E.ELEMENT_FUNCTION_TEMPERATURE, E.ELEMENT_FUNCTION_THERMO_OPM,
                     E.ELEMENT_FUNCTION_THERMO_SP_CALC, E.ELEMENT_FUNCTION_THERMO_WINSUM,
                     E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, E.ELEMENT_FUNCTION_THERMO_FAN_SPEED] },
            { tag: "setpoints shared, mode bits, status icons", element: "14",
              set: [Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL, Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL,
                    Element_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS],
              rows: [E.ELEMENT_FUNCTION_TEMPERATURE, E.ELEMENT_FUNCTION_THERMO_OPM,
                     E.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
                     E.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
                     E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF, E.ELEMENT_FUNCTION_THERMO_SP_SHARED,
                     E.ELEMENT_FUNCTION_THERMO_SP_CALC, E.ELEMENT_FUNCTION_THERMO_SP_OFFSET,
                     E.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, E.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF,
                     E.ELEMENT_FUNCTION_THERMO_WINSUM] }
        ]
    }

    function test_thermostatRows(data) {
        prefWindow.adminWizardFunctions(editedElement(data.element, data.set || [], [], {}))
        var expected = data.rows.map(function (f) { return key(f) })
        compare(shownTags(functions), expected)
        var first = cellByTag(functions, key(ElementStore.ELEMENT_FUNCTION_TEMPERATURE))
        compare(first.title, store.getLocalizedFunctionName(ElementStore.ELEMENT_FUNCTION_TEMPERATURE, functions.element))
        compare(first.selectionText, dbman.item_store.getInstanceByKey(elementFixture.element(data.element).function_map.temperature).name)
        verify(first.editControl)
    }

    function test_editButtonRemovesLink() {
        prefWindow.adminWizardFunctions(elementFixture.element("10"))
        var cell = cellByTag(functions, "dimming")
        verify(cell.selectionText !== "")
        cell.editClicked(0)
        cell = cellByTag(functions, "dimming")
        compare(cell.selectionText, "")
        verify(!cell.editControl)
        verify(functions._functionList.dimming === undefined)
        compare(functions._functionList.onoff, "1")
        // What the store then makes of the map is the database manager's: with the demo's BAOS
        // driver it gives every function of the kind an item again.
        prefWindow.toolButton()
        compare(savedMap().onoff, "1")
    }

    function test_pickItemFromList() {
        var element = elementFixture.element("10")
        prefWindow.adminWizardFunctions(element)
        var title = cellByTag(functions, "dimming").title
        cellByTag(functions, "dimming").entryClicked(0)
        compare(prefWindow.top(), itemList)
        compare(itemList.preftitle, element.name + " " + title)
        compare(itemList.selected_id, "2")
        compare(itemList.selection_tag, "dimming")
        compare(itemList.listMode, itemList.listModeSelect)
        compare(itemList._element_function_name, element.name + "-" + title)
        itemList.didSelection("25", "dimming")
        prefWindow.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWindow.prefStackPop()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(cellByTag(functions, "dimming").selectionText, dbman.item_store.getInstanceByKey("25").name)
        // Once the list is closed its picks no longer reach the page.
        itemList.didSelection("24", "dimming")
        prefWindow.toolButton()
        compare(savedMap().dimming, "25")
        compare(prefWindow.stack.length, 0, "the save closes the wizard")
    }

    function test_unlinkedRowOffersNone() {
        prefWindow.adminWizardFunctions(editedElement("10", [], [], { dimming: null }))
        cellByTag(functions, "dimming").entryClicked(0)
        compare(itemList.selected_id, "none")
    }

    function test_presenceSimulationMode() {
        owner.reset(Element.ELEMENT_TYPE_DIMMER)
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail")
        functions.mode = functions.mode_selectPresSimItems
        functions.headertitleOverride = "Presence simulation"
        functions.setElement(editedElement("10", [Element.ELEMENT_FLAG_ENABLE_LOCK_UI], [], { dimming: "999", lock_ui: "24" }))
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions")
        compare(functions.headerTitle, "Presence simulation")
        compare(shownTags(functions), ["onoff", "dimming"], "the lock is no presence-simulation function")
        var onoff = cellByTag(functions, "onoff")
        var dimming = cellByTag(functions, "dimming")
        verify(!onoff.disabled)
        verify(dimming.disabled, "an item that does not exist cannot be played")
        compare(onoff.selectionText, "")
        verify(!onoff.editControl)

        onoff.entryClicked(0)
        compare(prefWindow.wizards, ["adminWizardItemPresSim"])
        compare(itemPresSim.item_key, "1")
        compare(itemPresSim.headertitleOverride, "Presence simulation-" + onoff.title)
        compare(itemPresSim.preftitle, functions.preftitle)
        compare(prefWindow.pushes.indexOf("PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection"), -1)

        functions.aboutToSave()
        compare(owner.saves, 1)
        compare(elementFixture.sent.length, 0, "the element page saves, not this page")
        functions.aboutToClose()
        compare(prefWindow.top(), owner)
        compare(functions.mode, functions.mode_linkItems, "leaving returns to link mode")
    }

    function test_presenceSimulationModeWithoutItems() {
        owner.reset(Element.ELEMENT_TYPE_ONOFF)
        functions.mode = functions.mode_selectPresSimItems
        functions.setElement(editedElement("11", [], [], { onoff: null }))
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions")
        verify(cellByTag(functions, "onoff").disabled)
        cellByTag(functions, "onoff").entryClicked(0)
        compare(prefWindow.wizards, [])
    }

    function test_synchronisationItem_data() {
        return [
            { tag: "changed item", link: "3", updates: 1 },
            { tag: "same item", link: null, updates: 0 }
        ]
    }

    function test_synchronisationItem(data) {
        var synch = key(ElementStore.ELEMENT_FUNCTION_SYNCH_STATE)
        compare(String(dbman.presence_simulation.pref.idItem), "")
        prefWindow.adminWizardFunctions(elementFixture.element("plugin_psi"))
        compare(shownTags(functions), [synch])
        if (data.link !== null)
            functions.didSelectionDelegate(data.link, synch)
        prefWindow.toolButton()
        var updates = elementFixture.sent.filter(function (request) { return request.request === "setPresenceSimulation" })
        compare(updates.length, data.updates)
        compare(prefWindow.popWizards, 1)
    }

    function test_invalidElement() {
        functions.setElement(elementFixture.element("10"))
        ignoreWarning(/Error element check in element detail configuration page: .*/)
        functions.setElement(null)
        verify(!functions._elementReady)
        compare(functions.element, null)
        compare(functions.preftitle, "")
        compare(functions.mainListFilter.rowCount(), 0)
    }

    function test_leavingEndsTheEdit() {
        prefWindow.adminWizardFunctions(elementFixture.element("10"))
        compare(itemList.tempEnableItem, "7")
        functions.aboutToClose()
        compare(prefWindow.popWizards, 1)
        compare(elementFixture.sent.length, 0, "closing saves nothing")
        verify(!functions._elementReady)
        compare(functions.mainListFilter.rowCount(), 0)
        compare(itemList.tempEnableItem, "")
    }

    // An item made from the pick list for a function is that function's item once it is saved.
    function test_newItemFromListIsLinked() {
        prefWindow.adminWizardFunctions(editedElement("10", [], [], { dimming: null }))
        cellByTag(functions, "dimming").entryClicked(0)
        functions.connectAutoClose()
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail")
        dbman.item_store.item_add("70")
        prefWindow.visibleToolBtnAdd = true
        prefWindow.prefStackPop()
        tryCompare(prefWindow, "stack", [functions], 1000, "the list closes with the item page")
        verify(!prefWindow.visibleToolBtnAdd)
        compare(functions._functionList.dimming, "70")
    }

    function test_itemPageClosedWithoutSaveKeepsList() {
        prefWindow.adminWizardFunctions(elementFixture.element("10"))
        cellByTag(functions, "dimming").entryClicked(0)
        functions.connectAutoClose()
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail")
        prefWindow.prefStackPop()
        compare(prefWindow.top(), itemList)
        compare(functions._functionList.dimming, "2")
    }
}
