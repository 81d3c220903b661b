import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// Tiles and detail views of each kind over real elements: binding, status,
// the protected-action protocol, and the tile template's pointer handling,
// context menu and lock.
TestCase {
    id: testCase
    name: "Tiles"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property int operate: 3
    readonly property int admin: 0xFFFF

    Component { id: onOffElement; Element_onOff { name: "Kitchen light"; flags: 3; element_type: 1; function_map: ({ "onoff": "20" }) } }
    Component { id: sliderElement; Element_customSlider { name: "Wind speed"; flags: 3; decimals: 1; measure_unit: "m/s"; function_map: ({ "value": "40" }) } }
    Component { id: buttonElement; Element_cmdbtn { name: "Garage door"; flags: 3; label: "Open"; press: "1"; release: ""; function_map: ({ "value": "50" }) } }
    Component { id: shutterElement; Element_shutter { name: "Awning"; flags: 3; function_map: ({ "updown": "60", "updown_step": "61" }) } }
    Component { id: shutterPctElement; Element_shutterPercent { name: "Window shutter"; flags: 3; function_map: ({ "updown": "70", "updown_step": "71", "position": "72" }) } }
    Component { id: sceneElement; Element_scenario { name: "Evening"; flags: 3; scenario_id: "7" } }
    Component { id: knxSceneElement; Element_scenario { name: "TV"; flags: 3 | Element_scenario.SCENARIO_FLAG_KNX_SCENARIO | Element_scenario.SCENARIO_FLAG_STOPPABLE; knx_nr: "5"; function_map: ({ "knxscenario": "80" }) } }
    Component { id: musicElement; Element_music { name: "Audio"; flags: 3 | Element_music.MUSIC_FLAG_ENABLE_VOLUME | Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV; function_map: ({ "playpause": "90", "volume": "91", "next": "92", "previous": "93" }) } }
    Component { id: rgbElement; Element_rgb { name: "Ambient"; flags: 3 | Element_rgb.RGB_FLAG_ENABLE_DIMMING | Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE; function_map: ({ "onoff": "100", "color_red": "101", "color_green": "105", "color_blue": "106", "dimming": "107", "color_white": "108" }) } }
    Component { id: blindElement; Element_raffstore { name: "Terrace blind"; flags: 3 | Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS | Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE | Element_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE; function_map: ({ "updown": "110", "updown_step": "111", "position": "112", "lam_updown": "113", "lam_updown_step": "114", "lam_position": "115" }) } }
    Component { id: dimmerElement; Element_dimmer { name: "Dining table"; flags: 3; function_map: ({ "onoff": "30", "dimming": "31" }) } }

    // Switch and slider actions of each view; "other" binds the wrong kind.
    readonly property var kinds: [
        { tag: "on/off tile", file: "Rendering_OnOff.qml", detail: false, make: onOffElement, other: dimmerElement,
          status: ["20", "1"], shown: function(v) { return v.switchControl._status === true },
          act: function(v) { v.switchControl.setStatus(true); v.switchControl.valueAction(1) },
          sent: ["20", "1"], rolledBack: function(v) { return v.switchControl._status === false } },
        { tag: "on/off detail", file: "Rendering_OnOff_Detail.qml", detail: true, make: onOffElement, other: dimmerElement,
          status: ["20", "1"], shown: function(v) { return v.switchControl._status === true },
          act: function(v) { v.switchControl.setStatus(true); v.switchControl.valueAction(1) },
          sent: ["20", "1"], rolledBack: function(v) { return v.switchControl._status === false } },
        { tag: "dimmer tile, switch", file: "Rendering_Dimmer.qml", detail: false, make: dimmerElement, other: onOffElement,
          status: ["30", "1"], shown: function(v) { return v.switchControl._status === true },
          act: function(v) { v.switchControl.setStatus(true); v.switchControl.valueAction(1) },
          sent: ["30", "1"], rolledBack: function(v) { return v.switchControl._status === false } },
        { tag: "dimmer tile, slider", file: "Rendering_Dimmer.qml", detail: false, make: dimmerElement, other: onOffElement,
          status: ["31", "40"], shown: function(v) { return v.sliderControl._sliderLastValue === 40 && v.valueText === "40" },
          act: function(v) { v.sliderControl.setStatusValue(75); v.sliderControl.valueAction(75) },
          sent: ["31", "75"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0" } },
        { tag: "dimmer detail, slider", file: "Rendering_Dimmer_Detail.qml", detail: true, make: dimmerElement, other: onOffElement,
          status: ["31", "40"], shown: function(v) { return v.sliderControl._sliderLastValue === 40 && v.valueText === "40" },
          act: function(v) { v.sliderControl.setStatusValue(75); v.sliderControl.valueAction(75) },
          sent: ["31", "75"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0" } },
        { tag: "custom slider tile", file: "Rendering_CustomSlider.qml", detail: false, make: sliderElement, other: dimmerElement,
          status: ["40", "12.5"], shown: function(v) { return v.sliderControl._sliderLastValue === 12.5 && v.valueText === "12.5" },
          act: function(v) { v.sliderControl.setStatusValue(30); v.sliderControl.valueAction(30) },
          sent: ["40", "30"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0.0" } },
        { tag: "custom slider detail", file: "Rendering_CustomSlider_Detail.qml", detail: true, make: sliderElement, other: dimmerElement,
          status: ["40", "12.5"], shown: function(v) { return v.sliderControl._sliderLastValue === 12.5 && v.valueText === "12.5" },
          act: function(v) { v.sliderControl.setStatusValue(30); v.sliderControl.valueAction(30) },
          sent: ["40", "30"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0.0" } },
        { tag: "command button tile", file: "Rendering_CommandButton.qml", detail: false, make: buttonElement, other: onOffElement,
          status: null, act: function(v) { v.button.pressedAction() },
          sent: ["50", "1"], rolledBack: function(v) { return true } },
        { tag: "command button detail", file: "Rendering_CommandButton_Detail.qml", detail: true, make: buttonElement, other: onOffElement,
          status: null, act: function(v) { v.button.pressedAction() },
          sent: ["50", "1"], rolledBack: function(v) { return true } },
        { tag: "shutter tile", file: "Rendering_Shutter.qml", detail: false, make: shutterElement, other: shutterPctElement,
          status: null, act: function(v) { v.upDown.valueAction(1) },
          sent: ["61", "1"], rolledBack: function(v) { return true } },
        { tag: "shutter detail", file: "Rendering_Shutter_Detail.qml", detail: true, make: shutterElement, other: shutterPctElement,
          status: null, act: function(v) { v.upDown.valueLongAction(1) },
          sent: ["60", "1"], rolledBack: function(v) { return true } },
        { tag: "shutter percent tile, slider", file: "Rendering_ShutterPercent.qml", detail: false, make: shutterPctElement, other: shutterElement,
          status: ["72", "35"], shown: function(v) { return v.sliderControl._sliderLastValue === 35 && v.valueText === "35" },
          act: function(v) { v.sliderControl.setStatusValue(80); v.sliderControl.valueAction(80) },
          sent: ["72", "80"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0" } },
        { tag: "shutter percent detail, step up", file: "Rendering_ShutterPercent_Detail.qml", detail: true, make: shutterPctElement, other: shutterElement,
          status: ["72", "35"], shown: function(v) { return v.sliderControl._sliderLastValue === 35 && v.valueText === "35" },
          act: function(v) { v.upDown.valueAction(0) },
          sent: ["71", "0"], rolledBack: function(v) { return true } },
        { tag: "KNX scene tile", file: "Rendering_Scenario.qml", detail: false, make: knxSceneElement, other: dimmerElement,
          feed: function(e) { e.status_playpause = true }, shown: function(v) { return v.playButton.btnGenericStatus === true },
          act: function(v) { v.playButton._click() },
          sent: ["80", "5"], rolledBack: function(v) { return v.playButton.btnGenericStatus === false } },
        { tag: "KNX scene detail", file: "Rendering_Scenario_Detail.qml", detail: true, make: knxSceneElement, other: dimmerElement,
          feed: function(e) { e.status_playpause = true }, shown: function(v) { return v.playButton.btnGenericStatus === true },
          act: function(v) { v.playButton._click() },
          sent: ["80", "5"], rolledBack: function(v) { return v.playButton.btnGenericStatus === false } },
        { tag: "RGB tile, colour brightness", file: "Rendering_Rgb.qml", detail: false, make: rgbElement, other: dimmerElement,
          status: ["107", "40"], shown: function(v) { return v.sliderControl._sliderLastValue === 40 },
          act: function(v) { v.sliderControl.setStatusValue(60); v.sliderControl.valueAction(60) },
          sent: ["107", "60"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 } },
        { tag: "RGB detail, switch", file: "Rendering_Rgb_Detail.qml", detail: true, make: rgbElement, other: dimmerElement,
          status: ["100", "1"], shown: function(v) { return v.switchControl._status === true },
          act: function(v) { v.switchControl.setStatus(true); v.switchControl.valueAction(1) },
          sent: ["100", "1"], rolledBack: function(v) { return v.switchControl._status === false } },
        { tag: "venetian blind tile, position", file: "Rendering_Raffstore.qml", detail: false, make: blindElement, other: shutterPctElement,
          status: ["112", "35"], shown: function(v) { return v.sliderControl._sliderLastValue === 35 && v.valueText === "35" },
          act: function(v) { v.sliderControl.setStatusValue(80); v.sliderControl.valueAction(80) },
          sent: ["112", "80"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 && v.valueText === "0" } },
        { tag: "venetian blind detail, lamellae", file: "Rendering_Raffstore_Detail.qml", detail: true, make: blindElement, other: shutterPctElement,
          status: ["115", "25"], shown: function(v) { return v.lamellaeGroup.slider._sliderLastValue === 25 && v.lamellaeGroup.valueText === "25" },
          act: function(v) { v.lamellaeGroup.slider.setStatusValue(90); v.lamellaeGroup.slider.valueAction(90) },
          sent: ["115", "90"], rolledBack: function(v) { return v.lamellaeGroup.slider._sliderLastValue === 0 && v.lamellaeGroup.valueText === "0" } },
        { tag: "venetian blind detail, long press down", file: "Rendering_Raffstore_Detail.qml", detail: true, make: blindElement, other: shutterPctElement,
          status: ["112", "45"], shown: function(v) { return v.blindGroup.slider._sliderLastValue === 45 },
          act: function(v) { v.blindGroup.downButton.valueLongAction(0) },
          sent: ["110", "1"], rolledBack: function(v) { return true } },
        { tag: "music tile, volume", file: "Rendering_Music.qml", detail: false, make: musicElement, other: dimmerElement,
          status: ["91", "30"], shown: function(v) { return v.sliderControl._sliderLastValue === 30 },
          act: function(v) { v.sliderControl.setStatusValue(60); v.sliderControl.valueAction(60) },
          sent: ["91", "60"], rolledBack: function(v) { return v.sliderControl._sliderLastValue === 0 } },
        { tag: "music detail, play", file: "Rendering_Music_Detail.qml", detail: true, make: musicElement, other: dimmerElement,
          status: ["90", "1"], shown: function(v) { return v.playButton.btnGenericStatus === true },
          act: function(v) { v.playButton._click() },
          sent: ["90", "1"], rolledBack: function(v) { return v.playButton.btnGenericStatus === false } }
    ]

    Component {
        id: spyComponent
        SignalSpy { signalName: "datapointCmd" }
    }

    // The PIN lock's input box as the views see it.
    Component {
        id: inputBoxComponent
        QtObject {
            property var answers: []
            function pinMatch(match) { answers = answers.concat([match]) }
        }
    }

    function init() {
        appcore.reset()
        tileFixtures.setUser("5", operate)
    }

    function cleanupTestCase() {
        tileFixtures.setUser("0", 0)
    }

    function makeView(file, element, detail) {
        var component = Qt.createComponent("qrc:/" + file)
        verify(component.status === Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { width: 400, height: 300 })
        verify(view, "the view is made")
        if (detail) {
            view.visible = true
            view.attachElement(element)
        } else {
            view.element = element
        }
        return view
    }

    function makeElement(component) {
        var element = createTemporaryObject(component, testCase)
        verify(element)
        return element
    }

    function spyOn(element) {
        return createTemporaryObject(spyComponent, testCase, { target: element })
    }

    function test_kind_wrongTypeStaysUnbound_data() { return kinds }
    function test_kind_statusMovesTheControls_data() { return kinds }
    function test_kind_allowedActionSends_data() { return kinds }
    function test_kind_cancelledPinRollsBack_data() { return kinds }
    function test_kind_pinWithoutPermission_data() { return kinds }

    // A view given another kind says so and follows none of its status.
    function test_kind_wrongTypeStaysUnbound(data) {
        var other = makeElement(data.other)
        ignoreWarning(new RegExp("^Wrong element type for Rendering_"))
        var view = makeView(data.file, other, data.detail)
        verify(!view._bound)
        var spy = spyOn(other)
        data.act(view)
        compare(spy.count, 0, "a wrong kind is never commanded")
    }

    function test_kind_statusMovesTheControls(data) {
        if (!data.status && !data.feed)
            skip("this kind shows no status")
        var element = makeElement(data.make)
        var view = makeView(data.file, element, data.detail)
        if (data.feed)
            data.feed(element)
        else
            element.datapointEvent(data.status[0], data.status[1])
        tryVerify(function() { return data.shown(view) }, 1000)
    }

    // A logged-in user with the operation right acts without the PIN lock.
    function test_kind_allowedActionSends(data) {
        var element = makeElement(data.make)
        var view = makeView(data.file, element, data.detail)
        var spy = spyOn(element)
        data.act(view)
        compare(appcore.pinLocks.length, 0)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.sent[0])
        compare(spy.signalArguments[0][1], data.sent[1])
    }

    function test_kind_cancelledPinRollsBack(data) {
        tileFixtures.setUser("0", 0)
        var element = makeElement(data.make)
        var view = makeView(data.file, element, data.detail)
        var spy = spyOn(element)
        data.act(view)
        compare(appcore.pinLocks.length, 1)
        var lock = appcore.pinLocks[0]
        compare(lock.title, "")
        lock.callback.canceledCodeInput(lock.tag, createTemporaryObject(inputBoxComponent, testCase))
        compare(spy.count, 0)
        verify(data.rolledBack(view), "the control shows its value from before the action")
    }

    // A code that names a user without the right is refused and the lock stays open.
    function test_kind_pinWithoutPermission(data) {
        tileFixtures.setUser("0", 0)
        var element = makeElement(data.make)
        var view = makeView(data.file, element, data.detail)
        var spy = spyOn(element)
        data.act(view)
        var lock = appcore.pinLocks[0]
        var box = createTemporaryObject(inputBoxComponent, testCase)
        lock.callback.didCodeInput("7777", box, lock.tag, lock.permission)
        compare(box.answers, [false])
        compare(spy.count, 0)
        verify(view.pinCallback !== null, "the action is still pending")
        compare(appcore.tempLogins.length, 0)

        lock.callback.didCodeInput("1234", box, lock.tag, lock.permission)
        compare(box.answers, [false, true])
        compare(spy.count, 1)
        compare(spy.signalArguments[0][1], data.sent[1])
        compare(appcore.tempLogins, ["5"])
    }

    // --- kind by kind ------------------------------------------------------------------------

    function test_customSliderRange_data() {
        return [
            { tag: "limits reversed", min: 50, max: 10, low: 10, high: 50 },
            { tag: "limits in order", min: 10, max: 50, low: 10, high: 50 }
        ]
    }

    function test_customSliderRange(data) {
        var element = makeElement(sliderElement)
        element.slider_minvalue = data.min
        element.slider_maxvalue = data.max
        var tile = makeView("Rendering_CustomSlider.qml", element, false)
        compare(tile.sliderControl.sliderMinValue, data.low)
        compare(tile.sliderControl.sliderMaxValue, data.high)
        compare(tile.unitText, "m/s")
    }

    function test_customSliderDecimals() {
        var element = makeElement(sliderElement)
        var tile = makeView("Rendering_CustomSlider.qml", element, false)
        element.datapointEvent("40", "21.456")
        compare(tile.valueText, "21.5")
        element.decimals = 2
        compare(tile.valueText, "21.46", "a change of decimals shows the value again")
    }

    function test_customSliderControls_data() {
        return [
            { tag: "both", controls: 0, hide: false, slider: true, value: true },
            { tag: "slider only", controls: 1, hide: false, slider: true, value: false },
            { tag: "value only", controls: 2, hide: false, slider: false, value: true },
            { tag: "slider hidden", controls: 0, hide: true, slider: false, value: true }
        ]
    }

    function test_customSliderControls(data) {
        var element = makeElement(sliderElement)
        element.controls = data.controls
        element.slider_hide = data.hide
        var tile = makeView("Rendering_CustomSlider.qml", element, false)
        compare(tile.valueArea.sliderVisible, data.slider)
        compare(tile.valueArea.valueVisible, data.value)
    }

    // An empty value sends nothing; the other one still goes.
    function test_commandButtonEmptyValues() {
        var element = makeElement(buttonElement)
        element.press = ""
        element.release = "0"
        var tile = makeView("Rendering_CommandButton.qml", element, false)
        var spy = spyOn(element)
        tile.button.pressedAction()
        tile.button.releasedAction()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][1], "0")
        compare(tile.buttonLabel.text, "Open")
        compare(tile.buttonLabel.textFormat, Text.PlainText)
    }

    // A scene that cannot be stopped has no running state to show.
    function test_sceneNotStoppableShowsOff() {
        var element = makeElement(knxSceneElement)
        element.flags = 3 | Element_scenario.SCENARIO_FLAG_KNX_SCENARIO
        var tile = makeView("Rendering_Scenario.qml", element, false)
        element.status_playpause = true
        compare(tile.playButton.btnGenericStatus, false)
    }

    // An internal sequence is started through the database manager, never on an item.
    function test_sequenceWithoutIdSendsNothing() {
        var element = makeElement(sceneElement)
        element.scenario_id = ""
        element.id = "16"
        var tile = makeView("Rendering_Scenario.qml", element, false)
        var spy = spyOn(element)
        ignoreWarning("Cannot send scenario trigger, since no scenario id defined in scenario element with key 16")
        tile.playButton._click()
        compare(spy.count, 0)
    }

    function test_sequenceButtonAssignment_data() {
        return [
            { tag: "first button", scene: "7", text: "ASSIGNED (1)" },
            { tag: "none", scene: "8", text: "Please assign button" },
            { tag: "missing scene", scene: "9", text: "Please assign button" }
        ]
    }

    function test_sequenceButtonAssignment(data) {
        var element = makeElement(sceneElement)
        element.scenario_id = data.scene
        var view = makeView("Rendering_Scenario_Detail.qml", element, true)
        compare(view.smartButtonLabel.text, data.text)
    }

    Component {
        id: sequenceRequestSpy
        SignalSpy { signalName: "dbRequestSetSmartbuttonScenario" }
    }
    Component {
        id: sceneRequestSpy
        SignalSpy { signalName: "dbRequestSetScenary" }
    }

    function sequenceDetail(scene) {
        var element = makeElement(sceneElement)
        element.flags = 3 | Element_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
        element.scenario_id = scene
        var view = makeView("Rendering_Scenario_Detail.qml", element, true)
        verify(view.smartbuttonShown, "sequence buttons are enabled for this scene")
        return view
    }

    // A short press asks the panel to record the next sequence button for this scene; while it
    // records, the button counts down the panel's timeout and a stop ends the countdown.
    function test_sequenceButtonRecording() {
        var view = sequenceDetail("8")
        var requests = createTemporaryObject(sequenceRequestSpy, testCase, { target: dbman })
        view.smartButton.valueAction(1)
        compare(requests.count, 1)
        compare(requests.signalArguments[0][0], "rec")
        compare(requests.signalArguments[0][1], "8")

        view.element.synch_smartbutton_status(Element_scenario.SCENARIO_SMARTBUTTON_STATUS_RECORD)
        verify(view.smartButton.countdown_running)
        compare(view.smartButton.countdown_timeout, 30)
        verify(view.smartButton.countdown_timeout_status > 0 && view.smartButton.countdown_timeout_status <= 30)
        verify(view._recording)
        view.smartButton.valueAction(1)
        compare(requests.count, 1, "no second request while recording")

        view.element.synch_smartbutton_status(Element_scenario.SCENARIO_SMARTBUTTON_STATUS_STOP)
        verify(!view.smartButton.countdown_running)
        compare(view.smartButton.countdown_timeout_status, -1)
        verify(!view._recording)
    }

    // Without a logged-in user the record waits for the PIN; a cancelled PIN records nothing.
    function test_sequenceButtonRecordingNeedsThePin() {
        tileFixtures.setUser("0", 0)
        var view = sequenceDetail("8")
        var requests = createTemporaryObject(sequenceRequestSpy, testCase, { target: dbman })
        view.smartButton.valueAction(1)
        compare(appcore.pinLocks.length, 1)
        appcore.pinLocks[0].callback.canceledCodeInput(appcore.pinLocks[0].tag, null)
        compare(requests.count, 0)
    }

    // A long press deletes an assignment only after the question is answered with yes.
    function test_sequenceButtonDeleteAsksFirst_data() {
        return [
            { tag: "assigned, yes", scene: "7", asked: true, answer: true, sent: 1 },
            { tag: "assigned, no", scene: "7", asked: true, answer: false, sent: 0 },
            { tag: "not assigned", scene: "8", asked: false, answer: true, sent: 0 }
        ]
    }

    function test_sequenceButtonDeleteAsksFirst(data) {
        dbman.scenary_store.getScenaryByKey("7").smvalue = "0"
        var view = sequenceDetail(data.scene)
        var updates = createTemporaryObject(sceneRequestSpy, testCase, { target: dbman })
        view.smartButton.valueLongAction(1)
        compare(appcore.dialogs.length, data.asked ? 1 : 0)
        if (!data.asked)
            return
        var dialog = appcore.dialogs[0]
        compare(dialog.title, "Do you really want to delete the sequence button assignment?")
        dialog.callback.dlgCallback(dialog.tag, data.answer)
        compare(updates.count, data.sent)
        if (data.sent) {
            compare(updates.signalArguments[0][0], data.scene)
            compare(updates.signalArguments[0][1].smvalue, "")
            compare(view.smartButtonLabel.text, "Please assign button")
        }
    }

    // A KNX scene that may learn sends its number with the learn bit set; learning needs the
    // scene right, which this element grants the logged-in user.
    function test_sceneLearnButton_data() {
        return [
            { tag: "tile", file: "Rendering_Scenario.qml", detail: false },
            { tag: "detail", file: "Rendering_Scenario_Detail.qml", detail: true }
        ]
    }

    function test_sceneLearnButton(data) {
        var element = makeElement(knxSceneElement)
        element.flags = 3 | Element_scenario.SCENARIO_FLAG_KNX_SCENARIO | Element_scenario.SCENARIO_FLAG_LEARN_ENABLED
        element.auth = ({ "5": operate | CoreUser.USER_PERMISSION_SCENARY })
        var view = makeView(data.file, element, data.detail)
        verify(view.learnButton.visible)
        var spy = spyOn(element)
        view.learnButton.valueAction(1)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "80")
        compare(spy.signalArguments[0][1], "133")
    }

    // Previous and next send the value their flag chooses.
    function test_musicPreviousNext_data() {
        return [
            { tag: "tile next", file: "Rendering_Music.qml", detail: false, next: true, flag: 0, sent: ["92", "0"] },
            { tag: "tile previous, value 1", file: "Rendering_Music.qml", detail: false, next: false,
              flag: Element_music.MUSIC_FLAG_PREV_VALUE, sent: ["93", "1"] },
            { tag: "detail next, value 1", file: "Rendering_Music_Detail.qml", detail: true, next: true,
              flag: Element_music.MUSIC_FLAG_NEXT_VALUE, sent: ["92", "1"] },
            { tag: "detail previous", file: "Rendering_Music_Detail.qml", detail: true, next: false, flag: 0, sent: ["93", "0"] }
        ]
    }

    function test_musicPreviousNext(data) {
        var element = makeElement(musicElement)
        element.flags = element.flags | data.flag
        var view = makeView(data.file, element, data.detail)
        var button = data.next ? view.nextButton : view.prevButton
        verify(button.visible)
        var spy = spyOn(element)
        button.valueAction(1)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.sent[0])
        compare(spy.signalArguments[0][1], data.sent[1])
    }

    function test_sceneStatusTextIsPlain() {
        var element = makeElement(sceneElement)
        var tile = makeView("Rendering_Scenario.qml", element, false)
        element.status_text = "<b>Running</b>"
        compare(tile.statusText.text, "<b>Running</b>")
        compare(tile.statusText.textFormat, Text.PlainText)
    }

    function test_rgbScaling_data() {
        return [
            { tag: "interpreter 0.5", item: "101", sent: "100", shown: 200 },
            { tag: "interpreter 0", item: "102", sent: "200", shown: 100 },
            { tag: "interpreter not a number", item: "103", sent: "200", shown: 100 },
            { tag: "no interpreter", item: "104", sent: "200", shown: 100 }
        ]
    }

    // A colour channel's item may count in other units than the colour field's bytes.
    function test_rgbScaling(data) {
        var element = makeElement(rgbElement)
        var map = element.function_map
        map["color_red"] = data.item
        element.function_map = map
        var tile = makeView("Rendering_Rgb.qml", element, false)
        var spy = spyOn(element)
        tile.colorBox.valueAction(200, 0, 0)
        verify(spy.count >= 1)
        compare(spy.signalArguments[0][0], data.item)
        compare(spy.signalArguments[0][1], data.sent)
        element.datapointEvent(data.item, "100")
        compare(tile.colorBox._statusRed, data.shown)
    }

    function test_rgbModes_data() {
        return [
            { tag: "white and colour", white: true, dimming: true, modeShown: true, sliderShown: true, whiteMode: false },
            { tag: "colour only", white: false, dimming: true, modeShown: false, sliderShown: true, whiteMode: false },
            { tag: "white only", white: true, dimming: false, modeShown: false, sliderShown: true, whiteMode: true },
            { tag: "neither", white: false, dimming: false, modeShown: false, sliderShown: false, whiteMode: true }
        ]
    }

    function test_rgbModes(data) {
        var element = makeElement(rgbElement)
        element.flags = 3 | (data.white ? Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE : 0) | (data.dimming ? Element_rgb.RGB_FLAG_ENABLE_DIMMING : 0)
        var tile = makeView("Rendering_Rgb.qml", element, false)
        compare(tile.modeSwitch.visible, data.modeShown)
        compare(tile.sliderControl.visible, data.sliderShown)
        compare(element.colorWhiteMode, data.whiteMode)
    }

    // The slider follows the level of the mode shown and ignores the other.
    function test_rgbSliderFollowsTheMode() {
        var element = makeElement(rgbElement)
        var tile = makeView("Rendering_Rgb.qml", element, false)
        element.datapointEvent("108", "70")
        compare(tile.sliderControl._sliderLastValue, 0)
        element.datapointEvent("107", "40")
        compare(tile.sliderControl._sliderLastValue, 40)
        var spy = spyOn(element)
        tile.modeSwitch.valueAction(1)
        verify(element.colorWhiteMode)
        compare(spy.count, 0, "switching the mode sends nothing")
        compare(tile.sliderControl._sliderLastValue, 70)
        tile.sliderControl.valueAction(55)
        compare(spy.signalArguments[0][0], "108")
    }

    function test_blindFlags_data() {
        return [
            { tag: "everything", flags: 0xE0000000, pos: true, lamellae: true, lamButtons: true, lamPos: true },
            { tag: "no position", flags: 0xA0000000, pos: false, lamellae: true, lamButtons: true, lamPos: true },
            { tag: "lamellae steps only", flags: 0x60000000, pos: true, lamellae: true, lamButtons: true, lamPos: false },
            { tag: "no lamellae", flags: 0x40000000, pos: true, lamellae: false, lamButtons: false, lamPos: false }
        ]
    }

    function test_blindFlags(data) {
        var element = makeElement(blindElement)
        element.flags = 3 | data.flags
        var tile = makeView("Rendering_Raffstore.qml", element, false)
        compare(tile.enablePosControl, data.pos)
        var view = makeView("Rendering_Raffstore_Detail.qml", element, true)
        compare(view.blindGroup.positionShown, data.pos)
        compare(view.lamellaeGroup.visible, data.lamellae)
        compare(view.lamellaeGroup.buttonsShown, data.lamButtons)
        compare(view.lamellaeGroup.positionShown, data.lamPos)
        // The flags are read again when they change.
        element.flags = 3 | 0xE0000000
        verify(tile.enablePosControl)
        verify(view.lamellaeGroup.positionShown)
    }

    function test_blindRebinding() {
        var first = makeElement(blindElement)
        var second = makeElement(blindElement)
        var view = makeView("Rendering_Raffstore_Detail.qml", first, true)
        view.attachElement(second)
        first.datapointEvent("112", "60")
        first.datapointEvent("115", "60")
        compare(view.blindGroup.valueText, "0")
        compare(view.lamellaeGroup.valueText, "0")
        second.datapointEvent("115", "30")
        compare(view.lamellaeGroup.valueText, "30")
    }

    // --- the tile template -------------------------------------------------------------------

    function test_clickSlop_data() {
        return [
            { tag: "12 px right and down", dx: 12, dy: 12, opens: true },
            { tag: "13 px right", dx: 13, dy: 0, opens: false },
            { tag: "13 px down", dx: 0, dy: 13, opens: false }
        ]
    }

    function test_clickSlop(data) {
        var element = makeElement(onOffElement)
        var tile = makeView("Rendering_OnOff.qml", element, false)
        mousePress(tile, 40, 40)
        mouseRelease(tile, 40 + data.dx, 40 + data.dy)
        compare(appcore.detailViews.length, data.opens ? 1 : 0)
        if (data.opens) {
            compare(appcore.detailViews[0].element, element)
            compare(appcore.detailViews[0].origin, tile)
        }
    }

    function test_adminLongPressOpensTheMenuNotTheDetail() {
        tileFixtures.setUser("99", admin)
        var tile = makeView("Rendering_OnOff.qml", makeElement(onOffElement), false)
        compare(tile.contextMenu, null, "a tile makes its menu on first use")
        mousePress(tile, 40, 40)
        tryVerify(function() { return tile.contextMenu && tile.contextMenu._contextMenuVisible }, 3000)
        mouseRelease(tile, 40, 40)
        compare(appcore.detailViews.length, 0)
    }

    function test_contextMenuEntries_data() {
        return [
            { tag: "below the limit", limit: 300, id: "10", copyDisabled: false, deleteDisabled: false },
            { tag: "at the limit", limit: 3, id: "10", copyDisabled: true, deleteDisabled: false },
            { tag: "plugin element", limit: 300, id: "plugin_4", copyDisabled: false, deleteDisabled: true }
        ]
    }

    function test_contextMenuEntries(data) {
        tileFixtures.setUser("99", admin)
        appcore.limitElements = data.limit
        var element = makeElement(onOffElement)
        element.id = data.id
        var tile = makeView("Rendering_OnOff.qml", element, false)
        tile.longClickAction()
        verify(tile.contextMenu._contextMenuVisible)
        var menu = tile.contextMenu.menuModel
        compare(menu.get(2).entryDisabled, data.copyDisabled)
        compare(menu.get(3).entryDisabled, data.deleteDisabled)
        // A disabled entry acts on nothing even when clicked.
        tile.contextMenu.contextBtnClicked(2)
        tile.contextMenu.contextBtnClicked(3)
        compare(appcore.calls.filter(function(c) { return c.name === "copyElement" }).length, data.copyDisabled ? 0 : 1)
    }

    function test_lockOverlayFollowsTheLockStatus() {
        var element = makeElement(onOffElement)
        element.flags = 3 | Element.ELEMENT_FLAG_ENABLE_LOCK_UI
        var tile = makeView("Rendering_OnOff.qml", element, false)
        verify(!tile.locked)
        element.status_lockUi = false
        verify(tile.locked)
        element.status_lockUi = true
        verify(!tile.locked)
    }

    Component {
        id: frameComponent
        QtObject {
            property QtObject mainStackView: QtObject {
                property int pops: 0
                property var currentItem: null
                function pop() { ++pops }
            }
        }
    }

    // An element locked while its detail view is open closes the view.
    function test_lockingClosesTheDetail() {
        var frame = createTemporaryObject(frameComponent, testCase)
        appcore.frame = frame
        var element = makeElement(dimmerElement)
        element.flags = 3 | Element.ELEMENT_FLAG_ENABLE_LOCK_UI
        var view = makeView("Rendering_Dimmer_Detail.qml", element, true)
        compare(view.element, element)
        element.status_lockUi = false
        compare(frame.mainStackView.pops, 1)
        compare(view.element, null)
        element.datapointEvent("31", "60")
        compare(view.valueText, "0", "a closed view follows the element no more")
    }

    // Rebinding a detail view leaves nothing of the first element behind.
    function test_rebindingFollowsOnlyTheSecond() {
        var first = makeElement(dimmerElement)
        var second = makeElement(dimmerElement)
        var view = makeView("Rendering_Dimmer_Detail.qml", first, true)
        view.attachElement(second)
        first.datapointEvent("31", "60")
        compare(view.valueText, "0")
        second.datapointEvent("31", "20")
        compare(view.valueText, "20")
    }

    // A view popped by the stack itself (a back gesture, a reload) lets its element go.
    function test_poppedDetailLetsGo() {
        var element = makeElement(dimmerElement)
        var view = makeView("Rendering_Dimmer_Detail.qml", element, true)
        var stack = createTemporaryObject(stackComponent, testCase)
        stack.push(view, {}, StackView.Immediate)
        stack.pop(null, StackView.Immediate)
        compare(view.element, null)
        element.datapointEvent("31", "60")
        compare(view.valueText, "0")
    }

    Component {
        id: stackComponent
        StackView {
            width: 400
            height: 300
            initialItem: Item {}
        }
    }

    function test_detailHeaderFavourite() {
        var element = makeElement(dimmerElement)
        element.id = "10"
        var view = makeView("Rendering_Dimmer_Detail.qml", element, true)
        view.header.favoriteBtnClicked()
        // Operating is not enough to change favourites.
        compare(appcore.pinLocks.length, 1)
        tileFixtures.setUser("99", admin)
        view.header.favoriteBtnClicked()
        compare(appcore.calls.filter(function(c) { return c.name === "favoritesAdd" }).length, 1)
        verify(view.header.favorite)
    }
}
