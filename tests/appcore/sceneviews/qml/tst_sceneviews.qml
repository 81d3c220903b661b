import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0

// The scene overview and action list over the demo project: rows and icon
// strip, the limit and delete questions, the save checks in their order,
// the delay list, the colour tumblers, dragging and the picker drawer.
TestCase {
    id: testCase
    name: "SceneViews"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    function init() {
        appcore.reset()
        ThemeMan.pageColumns = 3
        sceneFixtures.setUser("99", -1)
    }

    function cleanup() {
        sceneFixtures.removeFillers()
    }

    function makeView(file, properties) {
        var component = Qt.createComponent("qrc:/" + file)
        verify(component.status === Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, properties)
        verify(view, "the view is made")
        view.width = testCase.width
        view.height = testCase.height
        view.visible = true
        waitForRendering(view)
        return view
    }

    function find(parentItem, name) {
        var item = findChild(parentItem, name)
        verify(item, name + " exists")
        return item
    }

    // --- Overview ------------------------------------------------------------------------

    function makeOverview() {
        return makeView("Scenario_Overview.qml",
                        { scenarios: sceneFixtures.scenarioList("10"), element: sceneFixtures.element("10") })
    }

    function test_overviewRowsOpenTheirSequence() {
        var view = makeOverview()
        var list = find(view, "scenarioList")
        tryCompare(list, "count", view.scenarios.rowCount())
        verify(list.count > 0)
        var row = find(view, "scenarioRow0")
        compare(find(row, "scenarioName").text, view.scenarios.data(view.scenarios.index(0, 0), 258))
        mouseClick(row, 5, row.height / 2)
        compare(appcore.opened.length, 1)
        compare(appcore.opened[0].view, "ActionList")
        compare(appcore.opened[0].data.name, find(row, "scenarioName").text)
    }

    // Icons that do not fit whole are hidden and "..." stands for them.
    function test_iconStripShowsWhatFits() {
        var view = makeOverview()
        var row = find(view, "scenarioRow0")
        var strip = find(row, "scenarioIcons")
        var more = find(row, "scenarioIconsMore")
        tryVerify(function() { return strip.count > 0 })
        compare(more.visible, false)
        view.width = 330
        tryCompare(more, "visible", true)
        for (var i = 0; i < strip.contentItem.children.length; ++i) {
            var icon = strip.contentItem.children[i]
            if (icon.objectName === "scenarioIcon" && icon.visible)
                verify(icon.x + icon.width <= strip.width, "icon " + i + " shows whole")
        }
    }

    function test_addButtonRefusesAtTheElementLimit() {
        var view = makeOverview()
        sceneFixtures.fillElementsUpTo(300)
        mouseClick(find(view, "scenarioAdd"))
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].body, "Max. allowed element count reached: 300")
        compare(appcore.opened.length, 0)
        sceneFixtures.removeFillers()
        mouseClick(find(view, "scenarioAdd"))
        compare(appcore.opened.length, 1)
        compare(appcore.opened[0].view, "ActionList")
        compare(appcore.opened[0].data.name, "")
    }

    function test_deleteAsksFirst() {
        var view = makeOverview()
        var rows = view.scenarios.rowCount()
        mouseClick(find(find(view, "scenarioRow0"), "scenarioDelete"))
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].body, "Are you sure you want delete the sequence?")
        compare(appcore.dialogs[0].level, 0)
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(appcore.dialogs[0].tag, 0)
        compare(appcore.dialogs[0].callback, view)
        view.dlgCallback(0, false)
        compare(view.scenarios.rowCount(), rows)
    }

    // --- Action list ---------------------------------------------------------------------

    // "Movie night" seen from its scene element: six steps, step 4 the colour of item 5.
    function makeActionList(sceneKey) {
        var scene = sceneFixtures.scenario(sceneKey || "2", "16")
        var view = makeView("Scenario_ActionList.qml", {})
        view.visible = false
        view.scenarioPickerList = sceneFixtures.pickerList()
        view.scenario = scene
        view.steps = scene.getSteps()
        view.element = sceneFixtures.element("16")
        view.visible = true
        // The list lays its steps out when the window is drawn next.
        waitForRendering(view)
        return view
    }

    // The row of the step on the item with key id.
    function rowOf(steps, id) {
        for (var r = 0; r < steps.rowCount(); ++r) {
            if (steps.data(steps.index(r, 0), 259) === id)
                return r
        }
        return -1
    }

    function test_saveChecksInTheirOrder_data() {
        return [
            { tag: "no name and no steps", name: "", steps: false, body: "Please enter a name for the sequence." },
            { tag: "no steps", name: "Dinner", steps: false, body: "Please add at lest one action." },
            { tag: "a new element beyond the limit", name: "Dinner", steps: true, fill: true,
              body: "Too many elements in the project (max 300)" },
            // No core answers here: the new scene element is never confirmed.
            { tag: "a new element the core does not confirm", name: "Dinner", steps: true,
              body: "The panel did not confirm the sequence. Please check the connection and save again." }
        ]
    }
    function test_saveChecksInTheirOrder(data) {
        var list = sceneFixtures.scenarioList("10")
        var scene = list.createScenario()
        var view = makeView("Scenario_ActionList.qml", {})
        view.visible = false
        view.scenario = scene
        view.steps = scene.getSteps()
        view.visible = true
        find(view, "scenarioName").text = data.name
        compare(scene.name, data.name)
        if (data.steps)
            scene.getSteps().addStepFromElement(sceneFixtures.element("10"))
        if (data.fill)
            sceneFixtures.fillElementsUpTo(300)
        view.aboutToSave()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].body, data.body)
        verify(view.visible, "the view stays")
    }

    function test_delays() {
        var view = makeActionList()
        var steps = view.steps
        var list = find(view, "stepList")
        tryCompare(list, "count", steps.rowCount())
        var row = rowOf(steps, "3")
        var step = find(view, "step" + row)
        var picker = find(step, "delayPicker")
        steps.setData(steps.index(row, 0), 100, 257)
        compare(picker.text, "0.1s")
        compare(view.delayList.length, 62)
        compare(picker.model[picker.model.length - 1], "59s")

        picker._popup.open()
        picker._popup.contentItem.currentIndex = view.delayList.indexOf(2)
        picker._popup.accept()
        compare(steps.data(steps.index(row, 0), 257), 2000)
        compare(picker.text, "2s")

        steps.setData(steps.index(row, 0), 1500, 257)
        compare(picker.text, "1.5s")
        compare(picker.currentIndex, -1)
    }

    function test_colourTumblersOpenOnTheValue() {
        var view = makeActionList()
        var steps = view.steps
        tryCompare(find(view, "stepList"), "count", steps.rowCount())
        var row = rowOf(steps, "5")
        steps.setFunctionValueByValue(row, "FF;80;00")
        var picker = find(find(view, "step" + row), "colorPicker")
        verify(picker.visible)
        picker._popup.open()
        compare(picker._tumbler(0).currentIndex, 255)
        compare(picker._tumbler(1).currentIndex, 128)
        compare(picker._tumbler(2).currentIndex, 0)
        picker._tumbler(2).currentIndex = 16
        picker._popup.accept()
        compare(steps.data(steps.index(row, 0), 263).toUpperCase(), "FF;80;10")
    }

    function orders(view) {
        var result = []
        var steps = view.steps
        for (var r = 0; r < steps.rowCount(); ++r)
            result.push(steps.data(steps.index(r, 0), 261))
        return result.sort(function(a, b) { return a - b })
    }

    function orderOf(view, id) {
        return view.steps.data(view.steps.index(rowOf(view.steps, id), 0), 261)
    }

    // "Leaving home" plays its steps on items "1", "3", "4" first; dragging the
    // first below the third gives the passed steps its former places and it the third.
    function test_dragSetsOrdersOneToN() {
        var view = makeActionList("3")
        var list = find(view, "stepList")
        var handle = find(list.itemAtIndex(0), "stepHandle")
        var target = list.itemAtIndex(2)
        var to = target.mapToItem(handle, 20, target.height / 2).y
        mousePress(handle, 20, 20)
        for (var y = 20; y < to; y += 10)
            mouseMove(handle, 20, y)
        mouseMove(handle, 20, to)
        mouseRelease(handle, 20, to)
        compare([orderOf(view, "3"), orderOf(view, "4"), orderOf(view, "1")], [1, 2, 3])
        list.forceLayout()
        compare(list.itemAtIndex(2).row, rowOf(view.steps, "1"))
        var expected = []
        for (var i = 1; i <= view.steps.rowCount(); ++i)
            expected.push(i)
        compare(orders(view), expected)
    }

    function test_tapExpandsOnNarrowLayouts() {
        ThemeMan.pageColumns = 1
        var view = makeActionList()
        var list = find(view, "stepList")
        tryCompare(list, "count", view.steps.rowCount())
        var step = list.itemAtIndex(0)
        var controls = find(step, "stepControls")
        compare(controls.visible, false)
        verify(find(step, "stepTitle").text.indexOf(" - ") > 0)
        mouseClick(find(step, "stepHandle"), 20, 20)
        compare(view.expandedItemIndex, step.row)
        compare(controls.visible, true)
        wait(600) // not a double click
        mouseClick(find(step, "stepHandle"), 20, 20)
        compare(view.expandedItemIndex, -1)
    }

    function test_pickerAddsAnExpandedStep() {
        ThemeMan.pageColumns = 2
        var view = makeActionList()
        var rows = view.steps.rowCount()
        mouseClick(find(view, "stepAdd"))
        var drawer = find(view, "stepPicker")
        tryCompare(drawer, "position", 1)
        var entries = find(drawer, "itemPickerList")
        tryVerify(function() { return entries.count > 0 })
        view.pickEntry(0)
        compare(view.steps.rowCount(), rows + 1)
        compare(view.expandedItemIndex, rows)
        tryCompare(drawer, "visible", false)
    }

    // --- Rights --------------------------------------------------------------------------

    // The runtime view's frame: a real stack view over the home page.
    Component {
        id: stackFrame
        Item {
            property alias mainStackView: _stack
            width: testCase.width
            height: testCase.height
            StackView {
                id: _stack
                anchors.fill: parent
                initialItem: Item { objectName: "runtimeHome" }
            }
        }
    }

    // A page of another editor, counting the calls of its closing().
    Component {
        id: otherPage
        Item {
            objectName: "otherPage"
            property int closed: 0
            function closing() { closed++ }
        }
    }

    // Users "1" and "3" of the demo project: all rights but administration,
    // and viewing and operating only.
    function test_lostSceneRightClosesTheEditor_data() {
        return [
            { tag: "overview on top", pages: ["overview"], after: 1 },
            { tag: "action list above the overview", pages: ["overview", "actionList"], after: 1 },
            { tag: "another editor above the overview", pages: ["other", "overview", "other"], after: 2 },
            { tag: "overview not on the stack", pages: ["other"], after: 2 },
        ]
    }

    function test_lostSceneRightClosesTheEditor(data) {
        var frame = createTemporaryObject(stackFrame, testCase)
        appcore.appFrame = frame
        var stack = frame.mainStackView
        var overview = makeOverview()
        var others = []
        for (var i = 0; i < data.pages.length; ++i) {
            var page
            if (data.pages[i] === "overview") {
                page = overview
            } else if (data.pages[i] === "actionList") {
                page = makeActionList()
            } else {
                page = createTemporaryObject(otherPage, testCase)
                others.push(page)
            }
            stack.push(page, StackView.Immediate)
        }
        var depth = stack.depth
        compare(overview.visible, stack.currentItem === overview || data.pages.indexOf("overview") < 0)

        sceneFixtures.setUser("1", 63)
        compare(stack.depth, depth)
        sceneFixtures.setUser("3", 3)
        compare(stack.depth, data.after)
        if (data.after === 1)
            compare(stack.currentItem.objectName, "runtimeHome")
        // Only the pages above the overview are told to close.
        var above = data.pages.lastIndexOf("overview")
        for (var j = 0; j < others.length; ++j)
            compare(others[j].closed, above >= 0 && j === others.length - 1 ? 1 : 0, "closing() of page " + j)
    }

    function test_backDiscardsTheName() {
        var view = makeActionList()
        var scene = view.scenario
        find(view, "scenarioName").text = "Cinema"
        compare(scene.name, "Cinema")
        view.aboutToPop()
        compare(scene.name, "Movie night")
    }
}
