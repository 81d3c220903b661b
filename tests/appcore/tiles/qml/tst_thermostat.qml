import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Elements 1.0

// The thermostat tile, detail view and its three selections over a real
// thermostat element: binding, status, icon tables, the setpoint sliders and
// the commands the choices send.
TestCase {
    id: testCase
    name: "Thermostat"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property int operate: 3
    readonly property int flagsAll: 3 | Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET
                                      | Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
                                      | Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM
                                      | Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS
                                      | Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY
                                      | Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC

    Component {
        id: thermostatElement
        Element_thermostat {
            name: "Living room"
            flags: testCase.flagsAll
            opm_type: Element_thermostat.OPM_TYPE_COM_PRE_ECO_OFF
            fan_type: Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
            offset_par: ["0.5", "-3", "3"]
            function_map: ({ "temperature": "1", "humidity": "2", "setpoint_calc": "3", "setpoint_offset": "4",
                             "setpoint_heating": "5", "setpoint_cooling": "6", "setpoint_shared": "7",
                             "operation_mode": "8", "fan_automan": "9", "fan_speed": "10", "wintersummer": "11",
                             "heating_onoff": "12", "cooling_onoff": "13" })
        }
    }
    Component { id: onOffThermostat; Element_thermostat { name: "Bath"; flags: 3; opm_type: Element_thermostat.OPM_TYPE_ON_OFF; function_map: ({ "opm_offon": "20" }) } }
    Component { id: dimmerElement; Element_dimmer { name: "Dining table"; flags: 3; function_map: ({ "onoff": "30", "dimming": "31" }) } }

    Component {
        id: spyComponent
        SignalSpy { signalName: "datapointCmd" }
    }

    function init() {
        appcore.reset()
        tileFixtures.setUser("5", operate)
    }

    function cleanupTestCase() {
        tileFixtures.setUser("0", 0)
    }

    function makeView(file, element) {
        var component = Qt.createComponent("qrc:/" + file)
        verify(component.status === Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { width: 600, height: 400 })
        verify(view, "the view is made")
        if (file === "Rendering_Thermostat.qml") {
            view.element = element
        } else {
            view.visible = true
            view.attachElement(element)
        }
        return view
    }

    function makeElement(component, properties) {
        var element = createTemporaryObject(component, testCase, properties || {})
        verify(element)
        return element
    }

    function spyOn(element) {
        return createTemporaryObject(spyComponent, testCase, { target: element })
    }

    function iconOf(control) {
        var source = String(control.controlIconImage.source)
        var at = source.indexOf("_ico_")
        return at < 0 ? "" : source.substring(at)
    }

    readonly property var views: [
        { tag: "tile", file: "Rendering_Thermostat.qml" },
        { tag: "detail", file: "Rendering_Thermostat_Detail.qml" },
        { tag: "mode selection", file: "Rendering_Thermostat_DetailModeSelection.qml" },
        { tag: "fan selection", file: "Rendering_Thermostat_DetailFanModeSelection.qml" },
        { tag: "season selection", file: "Rendering_Thermostat_DetailSumWinSelection.qml" }
    ]

    function test_wrongTypeStaysUnbound_data() { return views }

    function test_wrongTypeStaysUnbound(data) {
        var other = makeElement(dimmerElement)
        ignoreWarning(new RegExp("^Wrong element type for Rendering_Thermostat"))
        var view = makeView(data.file, other)
        verify(!view._bound)
    }

    // --- status ------------------------------------------------------------------------------

    function test_statusMovesTileAndDetail_data() {
        return [
            { tag: "tile", file: "Rendering_Thermostat.qml", slider: ["4", "-1.5"], value: -1.5 },
            { tag: "detail, heating season", file: "Rendering_Thermostat_Detail.qml", slider: ["5", "22.5"], value: 22.5 }
        ]
    }

    function test_statusMovesTileAndDetail(data) {
        var element = makeElement(thermostatElement)
        var view = makeView(data.file, element)
        element.datapointEvent("1", "21.46")
        element.datapointEvent("2", "48.6")
        element.datapointEvent("3", "20")
        element.datapointEvent(data.slider[0], data.slider[1])
        compare(view.mainValueText, "21.5\u00b0")
        compare(view.layout.statusValueHumidity.text, "49%")
        compare(view.layout.statusValueSpEff.text, "20.0\u00b0")
        compare(view.sliderControl._sliderLastValue, data.value)
        compare(view.sliderControl.rollbackValue, data.value)
        element.datapointEvent("8", "3")
        compare(iconOf(view.layout.iconOpm), "_ico_temperature_ECO")
    }

    // --- icon tables -------------------------------------------------------------------------

    function test_operationModeIcon_data() {
        var auto = Element_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF
        var cpeo = Element_thermostat.OPM_TYPE_COM_PRE_ECO_OFF
        var night = Element_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION
        var onoff = Element_thermostat.OPM_TYPE_ON_OFF
        return [
            { tag: "auto type, auto", type: auto, mode: 0, icon: "_ico_temperature_auto" },
            { tag: "auto type, pre", type: auto, mode: 2, icon: "_ico_temperature_PRE" },
            { tag: "auto type, off", type: auto, mode: 4, icon: "_ico_temperature_off" },
            { tag: "auto type, other", type: auto, mode: 9, icon: "_ico_temperature_auto" },
            { tag: "comfort type, auto mode", type: cpeo, mode: 0, icon: "_ico_temperature_comfort" },
            { tag: "comfort type, eco", type: cpeo, mode: 3, icon: "_ico_temperature_ECO" },
            { tag: "night type, standby", type: night, mode: 2, icon: "_ico_temperature_stby" },
            { tag: "night type, night", type: night, mode: 3, icon: "_ico_temperature_night" },
            { tag: "night type, protection", type: night, mode: 4, icon: "_ico_temperature_frost" },
            { tag: "on/off type, on", type: onoff, mode: 5, icon: "_ico_temperature_comfort" },
            { tag: "on/off type, off", type: onoff, mode: 4, icon: "_ico_temperature_frost" },
            { tag: "none", type: Element_thermostat.OPM_TYPE_NONE, mode: 1, icon: "" }
        ]
    }

    function test_operationModeIcon(data) {
        var element = makeElement(thermostatElement, { opm_type: data.type })
        var tile = makeView("Rendering_Thermostat.qml", element)
        element.datapointEvent("8", String(data.mode))
        compare(iconOf(tile.layout.iconOpm), data.icon)
        compare(tile.layout.opmShown, data.type !== Element_thermostat.OPM_TYPE_NONE)
        compare(tile.layout.iconOpmLabel.text, dbman.element_store.getLocalizedOpmStatus(data.type, data.mode))
    }

    function test_fanIcon_data() {
        var manOnOff = Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF
        var onOff = Element_thermostat.FAN_TYPE_ONOFF
        var manSpeeds = Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
        var speeds = Element_thermostat.FAN_TYPE_OFF_SPEED1_3
        var sw = Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH
        return [
            { tag: "automan on/off, manual on", type: manOnOff, modes: [1], icon: "_ico_fan_man_on", on: true },
            { tag: "automan on/off, auto off", type: manOnOff, modes: [128], icon: "_ico_fan_auto_off", on: false },
            { tag: "automan on/off, speed 2 keeps", type: manOnOff, modes: [129, 2], icon: "_ico_fan_auto_on", on: true },
            { tag: "on/off, manual on shows auto", type: onOff, modes: [1], icon: "_ico_fan_auto_on", on: true },
            { tag: "speeds, manual 3", type: manSpeeds, modes: [3], icon: "_ico_fan_man_3", on: true },
            { tag: "speeds, auto 2", type: manSpeeds, modes: [130], icon: "_ico_fan_auto_2", on: true },
            { tag: "speeds, other", type: manSpeeds, modes: [3, 7], icon: "_ico_fan_man_off", on: false },
            { tag: "auto speeds, manual 1", type: speeds, modes: [1], icon: "_ico_fan_auto_1", on: true },
            { tag: "auto speeds, other", type: speeds, modes: [9], icon: "_ico_fan_auto_off", on: false },
            { tag: "switch, manual", type: sw, modes: [0], icon: "_ico_fan_man_on", on: true },
            { tag: "switch, other keeps", type: sw, modes: [128, 1], icon: "_ico_fan_auto_on", on: true },
            { tag: "none", type: Element_thermostat.FAN_TYPE_NONE, modes: [1], icon: "", on: false }
        ]
    }

    function test_fanIcon(data) {
        var element = makeElement(thermostatElement, { fan_type: data.type })
        var tile = makeView("Rendering_Thermostat.qml", element)
        for (var i = 0; i < data.modes.length; ++i)
            element.status_fan_mode = data.modes[i]
        compare(iconOf(tile.layout.iconFan), data.icon)
        compare(Qt.colorEqual(tile.layout.iconFan.controlIconColor,
                              data.on ? ThemeMan.colorRenderingIconOn : ThemeMan.colorRenderingIconOff), true)
    }

    function test_seasonIcon_data() {
        return [
            { tag: "winter, heating", winsum: true, winter: true, heating: true, icon: "_ico_heatingOn" },
            { tag: "summer, cooling", winsum: true, winter: false, cooling: true, icon: "_ico_refrigerateOn" },
            { tag: "summer, idle", winsum: true, winter: false, icon: "_ico_refrigerateOff" },
            { tag: "switch disabled, summer reported", winsum: false, winter: false, heating: true, icon: "_ico_heatingOn" }
        ]
    }

    function test_seasonIcon(data) {
        var flags = testCase.flagsAll
        if (!data.winsum)
            flags &= ~Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM
        var element = makeElement(thermostatElement, { flags: flags })
        var tile = makeView("Rendering_Thermostat.qml", element)
        element.datapointEvent("11", data.winter ? "1" : "0")
        element.datapointEvent("12", data.heating ? "1" : "0")
        element.datapointEvent("13", data.cooling ? "1" : "0")
        compare(iconOf(tile.layout.iconHeatingCooling), data.icon)
    }

    // --- tile offset slider ------------------------------------------------------------------

    function test_offsetParameters_data() {
        return [
            { tag: "three entries", par: ["0.5", "-3", "3"], shown: true, min: -3, max: 3, step: 0.5 },
            { tag: "two entries", par: ["0.5", "-3"], shown: false },
            { tag: "no number", par: ["x", "-3", "3"], shown: false, warns: true },
            { tag: "empty range", par: ["0.5", "3", "3"], shown: false, warns: true }
        ]
    }

    function test_offsetParameters(data) {
        if (data.warns)
            ignoreWarning(new RegExp("unusable setpoint offset parameters"))
        var element = makeElement(thermostatElement, { offset_par: data.par })
        var tile = makeView("Rendering_Thermostat.qml", element)
        compare(tile.layout.enableSetpointOffset, data.shown)
        compare(tile.sliderControl.visible, data.shown)
        if (!data.shown)
            return
        compare(tile.sliderControl.sliderMinValue, data.min)
        compare(tile.sliderControl.sliderMaxValue, data.max)
        compare(tile.sliderControl.sliderValueStep, data.step)
        compare(tile.sliderControl.sliderTickStep, data.step)
    }

    function test_offsetParametersFollowTheElement() {
        var element = makeElement(thermostatElement)
        var tile = makeView("Rendering_Thermostat.qml", element)
        element.offset_par = ["1", "-5", "5"]
        compare(tile.sliderControl.sliderMinValue, -5)
        element.offset_par = ["1"]
        compare(tile.sliderControl.visible, false)
        element.flags = 3
        element.offset_par = ["1", "-2", "2"]
        compare(tile.sliderControl.visible, false, "without the flag the slider stays hidden")
    }

    function test_offsetDragText_data() {
        return [
            { tag: "positive", value: 1.5, text: "+1.5\u00b0" },
            { tag: "zero", value: 0, text: "+0.0\u00b0" },
            { tag: "negative", value: -1, text: "-1.0\u00b0" }
        ]
    }

    function test_offsetDragText(data) {
        var element = makeElement(thermostatElement)
        var tile = makeView("Rendering_Thermostat.qml", element)
        element.datapointEvent("1", "21")
        tile.sliderControl.interactionRunning(true)
        tile.sliderControl.valueSliding(data.value)
        compare(tile.mainValueText, data.text)
        verify(!Qt.colorEqual(tile.layout.mainValue.color, ThemeMan.colorRenderingGenericValueText)
               || ThemeMan.gradientThermostatHotCold.length === 0, "the text takes the gradient's colour")
        element.datapointEvent("1", "22.4")
        compare(tile.mainValueText, data.text, "a temperature update waits for the drag to end")
        tile.sliderControl.interactionRunning(false)
        compare(tile.mainValueText, "22.4\u00b0")
        verify(Qt.colorEqual(tile.layout.mainValue.color, ThemeMan.colorRenderingGenericValueText))
    }

    // --- commands ----------------------------------------------------------------------------

    function test_allowedActionSends_data() {
        return [
            { tag: "tile offset", file: "Rendering_Thermostat.qml",
              act: function(v) { v.sliderControl.valueAction(1.5) }, sent: ["4", "1.5"] },
            { tag: "detail heating setpoint", file: "Rendering_Thermostat_Detail.qml",
              act: function(v) { v.sliderControl.valueAction(22.5) }, sent: ["5", "22.5"] },
            { tag: "detail cooling setpoint", file: "Rendering_Thermostat_Detail.qml", summer: true,
              act: function(v) { v.sliderControl.valueAction(25) }, sent: ["6", "25"] },
            { tag: "detail shared setpoint", file: "Rendering_Thermostat_Detail.qml", shared: true,
              act: function(v) { v.sliderControl.valueAction(21) }, sent: ["7", "21"] },
            { tag: "mode eco", file: "Rendering_Thermostat_DetailModeSelection.qml",
              act: function(v) { v.choose(3) }, sent: ["8", "3"] },
            { tag: "fan speed 2", file: "Rendering_Thermostat_DetailFanModeSelection.qml",
              act: function(v) { v.choose(3) }, sent: ["9", "1", "10", "2"] },
            { tag: "fan auto", file: "Rendering_Thermostat_DetailFanModeSelection.qml",
              act: function(v) { v.choose(0) }, sent: ["9", "0"] },
            { tag: "season summer, only this one", file: "Rendering_Thermostat_DetailSumWinSelection.qml",
              act: function(v) { v.choose(false) }, sent: ["11", "0"] }
        ]
    }

    function test_allowedActionSends(data) {
        var flags = testCase.flagsAll
        if (data.shared)
            flags |= Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL
        var element = makeElement(thermostatElement, { flags: flags })
        if (data.summer)
            element.datapointEvent("11", "0")
        var view = makeView(data.file, element)
        var spy = spyOn(element)
        data.act(view)
        compare(appcore.pinLocks.length, 0)
        compare(spy.count, data.sent.length / 2)
        for (var i = 0; i < spy.count; ++i) {
            compare(spy.signalArguments[i][0], data.sent[2 * i])
            compare(spy.signalArguments[i][1], data.sent[2 * i + 1])
        }
    }

    // Without a logged-in user the PIN lock is asked; cancelling it sends nothing.
    function test_cancelledPinRestoresTheSlider() {
        tileFixtures.setUser("0", 0)
        var element = makeElement(thermostatElement)
        element.datapointEvent("4", "-1")
        var tile = makeView("Rendering_Thermostat.qml", element)
        var spy = spyOn(element)
        tile.sliderControl.setStatusValue(2)
        tile.sliderControl.valueAction(2)
        compare(appcore.pinLocks.length, 1)
        var lock = appcore.pinLocks[0]
        lock.callback.canceledCodeInput(lock.tag, null)
        compare(spy.count, 0)
        compare(tile.sliderControl._sliderLastValue, -1)
    }

    Component {
        id: inputBoxComponent
        QtObject {
            property var answers: []
            function pinMatch(match) { answers = answers.concat([match]) }
        }
    }

    // A code naming a user without the operation right is refused, nothing is sent and the
    // lock stays open; the right code afterwards sends the value chosen before.
    function test_pinWithoutPermission_data() {
        return test_allowedActionSends_data().filter(function(row) { return !row.summer && !row.shared })
    }

    function test_pinWithoutPermission(data) {
        tileFixtures.setUser("0", 0)
        var element = makeElement(thermostatElement)
        var view = makeView(data.file, element)
        var spy = spyOn(element)
        data.act(view)
        compare(appcore.pinLocks.length, 1)
        var lock = appcore.pinLocks[0]
        var box = createTemporaryObject(inputBoxComponent, testCase)
        lock.callback.didCodeInput("7777", box, lock.tag, lock.permission)
        compare(box.answers, [false])
        compare(spy.count, 0)
        verify(view.pinCallback !== null, "the action is still pending")
        compare(appcore.tempLogins.length, 0)

        lock.callback.didCodeInput("1234", box, lock.tag, lock.permission)
        compare(box.answers, [false, true])
        compare(spy.count, data.sent.length / 2)
        for (var i = 0; i < spy.count; ++i)
            compare(spy.signalArguments[i][1], data.sent[2 * i + 1])
        compare(appcore.tempLogins, ["5"])
    }

    function test_seasonApplyToAll() {
        var element = makeElement(thermostatElement)
        var view = makeView("Rendering_Thermostat_DetailSumWinSelection.qml", element)
        verify(view.applyToThisOne.checked)
        verify(!view.applyToAll.checked)
        view.applyToAll.checked = true
        view.applyToAll.clicked()
        verify(!view.applyToThisOne.checked)
        verify(view.applyToThisOne.enabled)
        verify(!view.applyToAll.enabled)
        var broadcast = createTemporaryObject(spyComponent, testCase, { target: element, signalName: "broadcast_wintersummer" })
        view.choose(true)
        compare(broadcast.count, 1)
        compare(broadcast.signalArguments[0][0], true)
    }

    // In summer the detail slider edits the cooling setpoint only.
    function test_coolingSeasonSetpoint() {
        var element = makeElement(thermostatElement)
        element.datapointEvent("11", "0")
        element.datapointEvent("5", "21")
        element.datapointEvent("6", "26")
        var detail = makeView("Rendering_Thermostat_Detail.qml", element)
        compare(detail.sliderControl._sliderLastValue, 26)
        element.datapointEvent("5", "19")
        compare(detail.sliderControl._sliderLastValue, 26, "a heating setpoint change leaves it")
        element.datapointEvent("6", "24.5")
        compare(detail.sliderControl._sliderLastValue, 24.5)
        element.datapointEvent("11", "1")
        compare(detail.sliderControl._sliderLastValue, 19, "the heating season brings the heating setpoint")
        compare(detail.sliderControl.sliderMinValue, 5)
        compare(detail.sliderControl.sliderMaxValue, 35)
        compare(detail.sliderControl.sliderValueStep, 0.5)
    }

    // --- selections --------------------------------------------------------------------------

    function shownKeys(view) {
        var keys = []
        for (var i = 0; i < view.choices.length; ++i)
            if (view.choices[i].shown)
                keys.push(view.choices[i].key)
        return keys
    }

    function test_onOffModeSelection() {
        var element = makeElement(onOffThermostat)
        var view = makeView("Rendering_Thermostat_DetailModeSelection.qml", element)
        compare(shownKeys(view), ["comfort", "off"])
        compare(view.choices[2].label, "", "a hidden choice has no label")
        compare(view.choices[1].label, dbman.element_store.getLocalizedOpmStatus(Element_thermostat.OPM_TYPE_ON_OFF, 5))
        var spy = spyOn(element)
        view.choose(1)
        compare(view.actionValue, 5, "comfort is on for an on/off thermostat")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "20")
        compare(spy.signalArguments[0][1], "1")
        element.datapointEvent("20", "1")
        compare(view.currentIndex, 1)
        element.datapointEvent("20", "0")
        compare(view.currentIndex, 4)
    }

    function test_nightTypeMarker() {
        var element = makeElement(thermostatElement, { opm_type: Element_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION })
        element.datapointEvent("8", "3")
        var tile = makeView("Rendering_Thermostat.qml", element)
        compare(iconOf(tile.layout.iconOpm), "_ico_temperature_night")
        var view = makeView("Rendering_Thermostat_DetailModeSelection.qml", element)
        compare(view.choices[view.currentIndex].key, "eco")
        compare(view.choices[view.currentIndex].icon, "temperature_night")
        tryVerify(function() { return view.marker.visible })
    }

    // The marker under the current choice is drawn in both themes: the window shows it against
    // the view's background.
    function test_selectionMarkerDrawn_data() {
        var rows = []
        for (var theme of [ThemeMan.THEME_INDEX_LIGHT, ThemeMan.THEME_INDEX_DARK]) {
            for (var file of ["Rendering_Thermostat_DetailModeSelection.qml", "Rendering_Thermostat_DetailFanModeSelection.qml",
                              "Rendering_Thermostat_DetailSumWinSelection.qml"])
                rows.push({ tag: file + ", theme " + theme, file: file, theme: theme })
        }
        return rows
    }

    function test_selectionMarkerDrawn(data) {
        ThemeMan.setTheme(data.theme)
        var element = makeElement(thermostatElement)
        element.datapointEvent("8", "1")
        var view = makeView(data.file, element)
        var marker = view.marker
        tryVerify(function() { return marker.visible && marker.width > 0 })
        waitForRendering(view)
        var image = grabImage(view)
        var centre = marker.mapToItem(view, marker.width / 2, marker.height / 2)
        var beside = marker.mapToItem(view, -4, marker.height / 2)
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        verify(!Qt.colorEqual(image.pixel(centre.x, centre.y), image.pixel(beside.x, beside.y)),
               "marker " + image.pixel(centre.x, centre.y) + ", beside it " + image.pixel(beside.x, beside.y))
    }

    function test_fanSelectionChoices_data() {
        return [
            { tag: "automan on/off", type: Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF, keys: ["auto", "off", "on"], mode: 1, at: "on" },
            { tag: "speeds", type: Element_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, keys: ["auto", "off", "1", "2", "3"], mode: 130, at: "auto" },
            { tag: "switch", type: Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH, keys: ["auto", "manual"], mode: 0, at: "manual" }
        ]
    }

    function test_fanSelectionChoices(data) {
        var element = makeElement(thermostatElement, { fan_type: data.type })
        element.status_fan_mode = data.mode
        var view = makeView("Rendering_Thermostat_DetailFanModeSelection.qml", element)
        compare(shownKeys(view), data.keys)
        compare(view.choices[view.currentIndex].key, data.at)
        compare(view.choices[0].label, dbman.element_store.getLocalizedFanStatus(Element_thermostat.FAN_TYPE_AUTOMAN_SWITCH, 128))
    }

    // The detail's status icons open the selections; an on/off fan has nothing to choose.
    function test_detailOpensSelections_data() {
        return [
            { tag: "mode", click: "opmClick", fan: Element_thermostat.FAN_TYPE_ONOFF, opens: true },
            { tag: "season", click: "winSumClick", fan: Element_thermostat.FAN_TYPE_ONOFF, opens: true },
            { tag: "fan on/off", click: "fanClick", fan: Element_thermostat.FAN_TYPE_ONOFF, opens: false },
            { tag: "fan automan on/off", click: "fanClick", fan: Element_thermostat.FAN_TYPE_AUTOMAN_ONOFF, opens: true }
        ]
    }

    function test_detailOpensSelections(data) {
        var element = makeElement(thermostatElement, { fan_type: data.fan })
        var detail = makeView("Rendering_Thermostat_Detail.qml", element)
        verify(detail.layout.fanShown, "the fan icon is shown")
        var area = findChild(detail, data.click)
        verify(area)
        waitForRendering(detail)
        mouseClick(area)
        compare(appcore.detailViews.length, data.opens ? 1 : 0)
        if (data.opens)
            compare(appcore.detailViews[0].element, element)
    }
}
