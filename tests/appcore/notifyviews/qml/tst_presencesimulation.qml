import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// The presence-simulation tile, detail view, settings hub, data browser,
// action editor, playback selection and plug-in page over the real database
// manager, recording what they ask the core for.
TestCase {
    id: testCase
    name: "PresenceSimulation"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    readonly property int operate: 3 | 0x10
    readonly property var week: ({
        "3": { "7": { "15": { "20": "1" }, "5": { "22": "0" } }, "18": { "0": { "20": "0" } } },
        "1": { "9": { "30": { "22": "1" } } }
    })
    property var requests: []

    Component { id: presSimElement; Element_pres_sim { name: "Presence simulation"; flags: 3 } }
    Component { id: dimmerElement; Element_dimmer { name: "Hall"; flags: 3 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: stackComponent; StackView { width: 800; height: 600 } }
    Component { id: frameComponent; QtObject { property var mainStackView: null } }
    Component {
        id: prefWindowComponent
        QtObject {
            property int prefWizardMode: 0
            property int width: 520
            property int wizardPops: 0
            function prefStackPopWizard() { ++wizardPops }
            function setTitle(text) { }
        }
    }

    function _record(name) {
        return function () {
            testCase.requests = testCase.requests.concat([[name].concat(Array.prototype.slice.call(arguments))])
        }
    }

    property var _handlers: []

    function initTestCase() {
        var names = ["dbRequestPresenceSimulationDataSetAction", "dbRequestPresenceSimulationDataDeleteAction",
                     "dbRequestPresenceSimulationDataDeleteHour", "dbRequestPresenceSimulationDataDeleteDay",
                     "dbRequestPresenceSimulationDataDelete", "dbRequestSetPresenceSimulation", "dbRequestSetItem",
                     "dbRequestGetPresenceSimulationData", "dbRequestGetRtPresenceSimulation"]
        for (var i = 0; i < names.length; ++i) {
            var handler = _record(names[i])
            _handlers.push({ name: names[i], handler: handler })
            dbman[names[i]].connect(handler)
        }
    }

    function cleanupTestCase() {
        for (var i = 0; i < _handlers.length; ++i)
            dbman[_handlers[i].name].disconnect(_handlers[i].handler)
        notifyFixture.setUser("0", 0)
        notifyFixture.setPresSimState("stop")
        dbman.connectivity.status = 0
    }

    function init() {
        appcore.reset()
        notifyFixture.setUser("5", operate)
        notifyFixture.setPresSimState("stop")
        notifyFixture.setRecording(week)
        dbman.presence_simulation.setCurrentWeekday(-1)
        dbman.presence_simulation.setCurrentHour(-1)
        requests = []
    }

    function requestsNamed(name) {
        return requests.filter(function (r) { return r[0] === name })
    }

    function makeView(file, element, parameters) {
        var component = Qt.createComponent("qrc:/" + file)
        verify(component.status === Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { width: 800, height: 600 })
        verify(view, "the view is made")
        if (file === "Rendering_PresenceSimulation.qml") {
            view.element = element
        } else {
            view.parameters = parameters || []
            view.visible = true
            view.attachElement(element)
        }
        return view
    }

    function makeElement(component) {
        var element = createTemporaryObject(component || presSimElement, testCase)
        verify(element)
        return element
    }

    function findAll(item, name, found) {
        found = found || []
        if (!item)
            return found
        if (item.objectName === name && item.visible)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            findAll(item.children[i], name, found)
        return found
    }

    // --- tile and detail ---------------------------------------------------------------------

    readonly property var buttonViews: [
        { tag: "tile", file: "Rendering_PresenceSimulation.qml" },
        { tag: "detail", file: "Rendering_PresenceSimulation_Detail.qml" }
    ]

    function test_wrongTypeStaysUnbound_data() { return buttonViews }

    function test_wrongTypeStaysUnbound(data) {
        ignoreWarning(new RegExp("^Wrong element type for Rendering_PresenceSimulation"))
        var view = makeView(data.file, makeElement(dimmerElement))
        verify(!view._bound)
    }

    function test_buttonFollowsStatus_data() { return buttonViews }

    function test_buttonFollowsStatus(data) {
        var element = makeElement()
        var view = makeView(data.file, element)
        compare(view.playButton.btnGenericStatus, false)
        element.synch_status(Element_pres_sim.PRESENCE_SIMULATION_PLAYING)
        compare(view.playButton.btnGenericStatus, true)
        if (view.actionsTable) {
            compare(view.actionsTable.enabled, true)
            compare(view.actionsTable.opacity, 1)
        }
        element.synch_status(Element_pres_sim.PRESENCE_SIMULATION_RECORDING)
        compare(view.playButton.btnGenericStatus, false)
        if (view.actionsTable) {
            compare(view.actionsTable.enabled, false)
            compare(view.actionsTable.opacity, 0.2)
        }
    }

    // The button switches a stopped or recording simulation to playback and a playing one to
    // recording, on a copy: the held settings change only with the core's answer.
    function test_buttonAsksForNextState_data() {
        var data = []
        var cases = [ { held: "stop", status: 0, asked: "play" }, { held: "rec", status: 2, asked: "play" },
                      { held: "play", status: 1, asked: "rec" } ]
        for (var v = 0; v < buttonViews.length; ++v) {
            for (var c = 0; c < cases.length; ++c)
                data.push({ tag: buttonViews[v].tag + ", " + cases[c].held, file: buttonViews[v].file,
                            held: cases[c].held, status: cases[c].status, asked: cases[c].asked })
        }
        return data
    }

    function test_buttonAsksForNextState(data) {
        notifyFixture.setPresSimState(data.held)
        var element = makeElement()
        element.synch_status(data.status)
        var view = makeView(data.file, element)
        requests = []
        mouseClick(view.playButton)
        var sent = requestsNamed("dbRequestSetPresenceSimulation")
        compare(sent.length, 1)
        compare(sent[0][1].state, data.asked)
        compare(String(dbman.presence_simulation.pref.state), data.held)
    }

    function test_refusedPinSendsNothing() {
        notifyFixture.setUser("6", 1)
        var view = makeView("Rendering_PresenceSimulation.qml", makeElement())
        mouseClick(view.playButton)
        compare(appcore.pinLocks.length, 1)
        compare(appcore.pinLocks[0].permission, 2)
        appcore.pinLocks[0].callback.canceledCodeInput(appcore.pinLocks[0].tag, null)
        compare(requestsNamed("dbRequestSetPresenceSimulation").length, 0)
    }

    function test_detailShowsActionsAndOpensSettings() {
        var element = makeElement()
        element.synch_lastActions(["07:05 Hall - Switch: On", "07:15 Kitchen - Switch: Off"])
        element.synch_nextActions(["07:30 Hall - Switch: Off"])
        var view = makeView("Rendering_PresenceSimulation_Detail.qml", element)
        compare(requestsNamed("dbRequestGetRtPresenceSimulation").length, 1)
        compare(view.lastActions.length, 2)
        compare(view.nextActions[0], "07:30 Hall - Switch: Off")
        view.btnSettingsClicked()
        compare(appcore.detailViews.length, 1)
        compare(appcore.detailViews[0].name, "DetailSettings")
    }

    // Settings views above the detail view need the presence-simulation right.
    function test_losingPermissionClosesSettingsViews() {
        var element = makeElement()
        var stack = createTemporaryObject(stackComponent, testCase)
        appcore.frame = createTemporaryObject(frameComponent, testCase, { mainStackView: stack })
        var detail = makeView("Rendering_PresenceSimulation_Detail.qml", element)
        var hub = makeView("Rendering_PresenceSimulation_DetailSettings.qml", element)
        var data = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", element)
        stack.push(detail, {}, StackView.Immediate)
        stack.push(hub, {}, StackView.Immediate)
        stack.push(data, {}, StackView.Immediate)
        notifyFixture.setUser("5", 3)
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem, detail)
        compare(hub.element, null)
        compare(data.element, null)
        verify(detail.element === element)
    }

    // --- settings hub ------------------------------------------------------------------------

    // The recording lives on the core: browsing it needs a connection.
    function test_recordTileNeedsConnection_data() {
        var connected = [6, 8, 9, 10]
        var data = []
        for (var status = 0; status <= 10; ++status)
            data.push({ tag: "status " + status, status: status, online: connected.indexOf(status) >= 0 })
        return data
    }

    function test_recordTileNeedsConnection(data) {
        var element = makeElement()
        dbman.connectivity.status = data.status
        var hub = makeView("Rendering_PresenceSimulation_DetailSettings.qml", element)
        var record = findAll(hub, "presSimTile_psi_record")[0]
        var playback = findAll(hub, "presSimTile_psi_playback")[0]
        verify(record && playback)
        tryVerify(function () { return record.x !== playback.x || record.y !== playback.y }, 2000, "tiles laid out")
        compare(record.enabled, data.online)
        compare(record.opacity, data.online ? 1 : 0.25)
        compare(playback.enabled, true)
        mouseClick(record)
        mouseClick(playback)
        var opened = appcore.detailViews.map(function (v) { return v.name })
        compare(opened, data.online ? ["DetailSettingsData", "DetailSettingsElements"] : ["DetailSettingsElements"])
    }

    // --- data browser ------------------------------------------------------------------------

    function rowTexts(list) {
        list.forceLayout()
        var texts = []
        var items = list.contentItem.children
        var rows = []
        for (var i = 0; i < items.length; ++i) {
            if (items[i].text !== undefined && items[i].visible)
                rows.push(items[i])
        }
        rows.sort(function (a, b) { return a.y - b.y })
        return rows.map(function (r) { return r.text })
    }

    function test_browserWalksWeekHoursActions() {
        notifyFixture.setUser("99", -1)
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        compare(requestsNamed("dbRequestGetPresenceSimulationData").length, 1)
        compare(view.levelTitle, "Week")
        compare(rowTexts(view.stack.currentItem), [dbman.getLocalizedWeekday(1), dbman.getLocalizedWeekday(3)])
        view.openWeekday("3")
        compare(view.stack.depth, 2)
        compare(view.levelTitle, dbman.getLocalizedWeekday(3))
        compare(rowTexts(view.stack.currentItem), ["07:00-07:59", "18:00-18:59"])
        view.openHour("7")
        compare(view.stack.depth, 3)
        compare(view.levelTitle, dbman.getLocalizedWeekday(3) + ": 07:00-07:59")
        var actions = rowTexts(view.stack.currentItem)
        compare(actions.length, 2)
        // Minutes in the recording's own order: "15" before "5".
        verify(actions[0].indexOf("07:15 Living room light") === 0, actions[0])
        verify(actions[1].indexOf("07:05 Kitchen light") === 0, actions[1])
        view.back()
        compare(view.stack.depth, 2)
        compare(dbman.presence_simulation.getCurrentHour(), -1)
    }

    function test_unreadableKeysAreDropped() {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        ignoreWarning("Current model data \"day\" cannot be converted to integer, aborting!")
        view.openWeekday("x")
        ignoreWarning("Cannot delete \"hour\" due not possible to convert to integer, aborting!")
        view.deleteHour("")
        compare(view.stack.depth, 1)
        compare(appcore.dialogs.length, 0)
    }

    function test_newDataWithoutSelectionGoesBack() {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        view.openWeekday("3")
        view.openHour("18")
        compare(view.stack.depth, 3)
        notifyFixture.setRecording({ "3": { "7": { "15": { "20": "1" } } } })
        tryCompare(view.stack, "depth", 2)
        compare(view.levelTitle, dbman.getLocalizedWeekday(3))
        notifyFixture.setRecording({ "1": { "9": { "30": { "22": "1" } } } })
        tryCompare(view.stack, "depth", 1)
        compare(view.levelTitle, "Week")
    }

    // Deleting a time section warns that another section may play instead; an action or all data not.
    function test_deleteAsksFirst_data() {
        var warning = "If you delete a time section"
        return [
            { tag: "day", depth: 1, tagValue: 1, call: function (v) { v.deleteDay("3") },
              text: "Do you really want to delete day \"" + dbman.getLocalizedWeekday(3) + "\" ?", warn: true,
              request: ["dbRequestPresenceSimulationDataDeleteDay", 3] },
            { tag: "hour", depth: 2, tagValue: 2, call: function (v) { v.deleteHour("7") },
              text: "Do you really want to delete hour \"" + dbman.getLocalizedWeekday(3) + " 07:00-07:59\" ?", warn: true,
              request: ["dbRequestPresenceSimulationDataDeleteHour", 3, 7] },
            { tag: "action", depth: 3, tagValue: 3, call: function (v) { v.deleteAction("5", "22", "Kitchen") },
              text: "Do you really want to delete action \"" + dbman.getLocalizedWeekday(3) + " 07:05 Kitchen\" ?", warn: false,
              request: ["dbRequestPresenceSimulationDataDeleteAction", 3, 7, 5, "22"] },
            { tag: "all", depth: 1, tagValue: 4, call: function (v) { v.deleteAll() },
              text: "Do you really want to delete all recorded data?", warn: false,
              request: ["dbRequestPresenceSimulationDataDelete"] }
        ]
    }

    function test_deleteAsksFirst(data) {
        notifyFixture.setUser("99", -1)
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        if (data.depth > 1)
            view.openWeekday("3")
        if (data.depth > 2)
            view.openHour("7")
        requests = []
        data.call(view)
        compare(appcore.dialogs.length, 1)
        var dialog = appcore.dialogs[0]
        compare(dialog.text, data.text)
        compare(dialog.description.indexOf("If you delete a time section") === 0, data.warn)
        compare(dialog.tag, data.tagValue)
        compare(dialog.buttons, 16384 | 65536)
        appcore.answerLast(false)
        compare(requests.length, 0)
        compare(view._delDay, -1)
        data.call(view)
        appcore.answerLast(true)
        compare(requests.length, 1)
        compare(requests[0], data.request)
        compare(view._delKey, "")
    }

    function test_adminControlsOnlyForAdministrator_data() {
        return [ { tag: "administrator", user: "99", perm: -1, shown: true },
                 { tag: "operator", user: "5", perm: 3 | 0x10, shown: false } ]
    }

    function test_adminControlsOnlyForAdministrator(data) {
        notifyFixture.setUser(data.user, data.perm)
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        compare(findAll(view, "presSimAdd").length === 1, data.shown)
        compare(findAll(view, "presSimDeleteAll").length === 1, data.shown)
        view.stack.currentItem.forceLayout()
        compare(findAll(view.stack.currentItem, "rowDelete").length > 0, data.shown)
    }

    function test_editorGetsSevenParameters() {
        notifyFixture.setUser("99", -1)
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsData.qml", makeElement())
        view.openWeekday("3")
        view.addAction()
        compare(appcore.detailViews[0].name, "DetailSettingsEdit")
        compare(appcore.detailViews[0].parameters, ["", "3", "-1", "", "", "", ""])
        view.openHour("7")
        view.editAction({ action_minute: "5", action_id: "22", action_value: "0", element_id: "11",
                          element_value: "Kitchen light - Switch: Off" })
        compare(appcore.detailViews[1].parameters, [dbman.getLocalizedWeekday(3) + " 07:05 Kitchen light - Switch: Off",
                                                   "3", "7", "5", "22", "0", "11"])
    }

    // --- action editor -----------------------------------------------------------------------

    // The first empty field in the order Day, Time, Action is named; nothing is sent.
    function test_editorRefusesInvalidValue_data() {
        return [
            { tag: "fewer than seven parameters", parameters: ["x", "3", "7"], field: "Day" },
            { tag: "no weekday", parameters: ["", "x", "7", "5", "22", "0", "11"], field: "Day" },
            { tag: "no hour", parameters: ["", "3", "-1", "5", "22", "0", "11"], field: "Time" },
            { tag: "no minute", parameters: ["", "3", "7", "", "22", "0", "11"], field: "Time" },
            { tag: "no action chosen", parameters: ["", "3", "7", "5", "", "", ""], field: "Action" },
            { tag: "function without action", parameters: ["", "3", "7", "5", "22", "", "11"], field: "Action" }
        ]
    }

    function test_editorRefusesInvalidValue(data) {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsEdit.qml", makeElement(), data.parameters)
        requests = []
        view.aboutToSave()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, "Invalid value!")
        compare(appcore.dialogs[0].description, "\"" + data.field + "\"")
        compare(appcore.dialogs[0].buttons, 1024)
        compare(requests.length, 0)
    }

    function test_editorTitleAndFields() {
        var add = makeView("Rendering_PresenceSimulation_DetailSettingsEdit.qml", makeElement(),
                           ["", "3", "7", "", "", "", ""])
        compare(add.renderingLabel, "Add action")
        compare(add.dayPicker.text, dbman.getLocalizedWeekday(3))
        compare(add.timePicker.text, "-")
        var edit = makeView("Rendering_PresenceSimulation_DetailSettingsEdit.qml", makeElement(),
                            ["Wed 07:05", "3", "7", "5", "22", "0", "11"])
        compare(edit.renderingLabel, "Edit action")
        compare(edit.timePicker.text, "07:05")
        compare(String(edit.actionElement.name), "Kitchen light")
        compare(edit.functionKeys, ["onoff"])
        compare(edit.functionPicker.currentIndex, 0)
        verify(edit.actionKeys.length > 0)
        verify(edit.actionPicker.enabled)
    }

    // A moved action is deleted at its old place before it is set at the new one.
    function test_editorSavesMovedActionDeleteThenSet_data() {
        return [
            { tag: "value only", change: function (v) { v.actionValue = "1" },
              expected: [["dbRequestPresenceSimulationDataSetAction", 3, 7, 5, "22", "1"]] },
            { tag: "minute", change: function (v) { v.minute = 20 },
              expected: [["dbRequestPresenceSimulationDataDeleteAction", 3, 7, 5, "22"],
                         ["dbRequestPresenceSimulationDataSetAction", 3, 7, 20, "22", "0"]] },
            { tag: "weekday", change: function (v) { v.weekday = 4 },
              expected: [["dbRequestPresenceSimulationDataDeleteAction", 3, 7, 5, "22"],
                         ["dbRequestPresenceSimulationDataSetAction", 4, 7, 5, "22", "0"]] },
            { tag: "new action", parameters: ["", "3", "7", "", "", "", ""],
              change: function (v) { v.minute = 5; v.chooseElement(dbman.element_store.model.getInstanceByKey("11")); v.chooseFunction(0); v.chooseAction(0) },
              expected: [["dbRequestPresenceSimulationDataSetAction", 3, 7, 5, "22", "chosen"]] }
        ]
    }

    function test_editorSavesMovedActionDeleteThenSet(data) {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsEdit.qml", makeElement(),
                            data.parameters || ["Wed 07:05", "3", "7", "5", "22", "0", "11"])
        data.change(view)
        requests = []
        view.aboutToSave()
        compare(appcore.dialogs.length, 0)
        var expected = data.expected
        if (expected[0][5] === "chosen") {
            verify(view.actionValue !== "")
            expected = [expected[0].slice(0, 5).concat([view.actionValue])]
        }
        compare(requests, expected)
    }

    function test_choosingElementClearsAction() {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsEdit.qml", makeElement(),
                            ["Wed 07:05", "3", "7", "5", "22", "0", "11"])
        view.chooseElement(dbman.element_store.model.getInstanceByKey("10"))
        compare(view.actionKey, "")
        compare(view.actionValue, "")
        compare(view.actionPicker.enabled, false)
        compare(view.functionKeys, ["onoff"])
        view.chooseFunction(0)
        compare(view.actionKey, "20")
        verify(view.actionPicker.enabled)
        // Only the elements whose items the simulation records can be picked.
        view.elementFilter.update()
        compare(view.elementFilter.rowCount(), 2)
    }

    // --- playback selection ------------------------------------------------------------------

    function test_playbackSwitchesFollowItemFlags() {
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsElements.qml", makeElement())
        view.list.forceLayout()
        var living = findAll(view.list.contentItem, "presSimSwitch_onoff")
        compare(living.length, 2)
        living.sort(function (a, b) { return a.mapToItem(view, 0, 0).y - b.mapToItem(view, 0, 0).y })
        var checkedStates = living.map(function (s) { return s.checked })
        // Both switch items carry the play flag; the dimming items do not, so they are not listed.
        compare(checkedStates, [true, true])
    }

    function test_playbackSwitchSendsItemCopy_data() {
        return [ { tag: "granted", user: "5", perm: 3 | 0x10, sent: 1 }, { tag: "refused", user: "6", perm: 1, sent: 0 } ]
    }

    function test_playbackSwitchSendsItemCopy(data) {
        notifyFixture.setUser(data.user, data.perm)
        var view = makeView("Rendering_PresenceSimulation_DetailSettingsElements.qml", makeElement())
        var target = dbman.element_store.model.getInstanceByKey("10")
        var control = { checked: false }
        requests = []
        view.switchToggled(target, "onoff", false, control)
        if (data.sent === 0)
            appcore.pinLocks[0].callback.canceledCodeInput(appcore.pinLocks[0].tag, null)
        var sent = requestsNamed("dbRequestSetItem")
        compare(sent.length, data.sent)
        if (data.sent) {
            compare(sent[0][1], "20")
            compare(sent[0][2].flags & 1, 0)
            compare(sent[0][2].flags & 2, 2)
            compare(dbman.item_store.getInstanceByKey("20").flags, 3, "the held item waits for the core")
        } else {
            compare(control.checked, true, "a refused switch goes back")
        }
    }

    // --- plug-in page ------------------------------------------------------------------------

    function test_pluginPageSavesState_data() {
        return [ { tag: "on", held: "stop", choice: true, state: "rec", hint: 1 },
                 { tag: "off", held: "rec", choice: false, state: "stop", hint: 0 } ]
    }

    function test_pluginPageSavesState(data) {
        notifyFixture.setUser("99", -1)
        notifyFixture.setPresSimState(data.held)
        appcore.prefWindow = createTemporaryObject(prefWindowComponent, testCase)
        var component = Qt.createComponent("qrc:/PrefStack_Config_Plugins_PresSim.qml")
        verify(component.status === Component.Ready, component.errorString())
        var page = createTemporaryObject(component, testCase, { width: 600, height: 400 })
        page.push()
        compare(appcore.prefWindow.prefWizardMode, 17)
        compare(page.enableEntry.entrySwitchChecked, data.held !== "stop")
        page.enableEntry.emitActionSwitch(data.choice)
        compare(appcore.dialogs.length, data.hint)
        if (data.hint)
            compare(appcore.dialogs[0].level, 5)
        requests = []
        page.aboutToSave()
        var sent = requestsNamed("dbRequestSetPresenceSimulation")
        compare(sent.length, 1)
        compare(sent[0][1].state, data.state)
        compare(appcore.prefWindow.wizardPops, 1)
        page.pop()
        compare(appcore.prefWindow.prefWizardMode, 0)
    }
}
