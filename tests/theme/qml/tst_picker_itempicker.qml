import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

// The drawer as the editors use it: an ItemPickerList of the installed project seen through an
// ItemPickerListFilter, the filter's search bound to the drawer's search text.
TestCase {
    id: testCase
    name: "ItemPickerOverTheFilter"
    width: 800
    height: 900
    visible: true
    when: windowShown

    Component {
        id: listComponent
        ItemPickerList {
        }
    }

    Component {
        id: filterComponent
        ItemPickerListFilter {
        }
    }

    Component {
        id: pickerComponent
        Control_ItemPicker {
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The list behind the last drawer made.
    property var source: null

    // Returns the drawer open over a new list and filter (the filter is picker.model).
    function makePicker(settings) {
        source = createTemporaryObject(listComponent, testCase)
        source.updateData()
        var filter = createTemporaryObject(filterComponent, testCase, settings || {})
        filter.sourceModel = source
        var picker = createTemporaryObject(pickerComponent, testCase, { model: filter })
        filter.filter = Qt.binding(function() { return picker.searchInputText })
        picker.open()
        tryCompare(picker, "opened", true)
        return picker
    }

    function list(picker) {
        return findNamed(picker.contentItem, "itemPickerList")
    }

    function typeSearch(picker, text) {
        var input = findNamed(picker.contentItem, "searchInput")
        verify(input)
        mouseClick(input)
        tryCompare(input, "activeFocus", true)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function shownTexts(picker) {
        var view = list(picker)
        view.forceLayout()
        var texts = []
        for (var i = 0; i < view.count; ++i) {
            view.positionViewAtIndex(i, ListView.Contain)
            var entry = findNamed(view.contentItem, "itemPickerEntry" + i)
            verify(entry, "row " + i + " has a delegate")
            texts.push(findNamed(entry, "itemPickerEntryText").text)
        }
        view.positionViewAtBeginning()
        return texts
    }

    function sectionHeaders(picker) {
        var view = list(picker)
        view.forceLayout()
        var headers = []
        var kids = view.contentItem.children
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].font !== undefined && kids[i].font.bold && kids[i].visible)
                headers.push({ y: kids[i].y, text: kids[i].text })
        }
        headers.sort(function (a, b) { return a.y - b.y })
        return headers.map(function (h) { return h.text })
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    // Settings of the filter (as the scene and rule editors set them) and a search typed into the
    // drawer give the rows in kind, room and name order; a row without room shows its name alone.
    function test_rows_data() {
        return [
            { tag: "everything", settings: {}, search: "",
              texts: ["Dimmer", "KNX scene", "Kitchen Light", "Alarm", "Rule A", "Morning", "Kitchen Evening"],
              sections: ["Elements", "Notifications", "Rules", "Sequences"] },
            { tag: "search kit", settings: {}, search: "kit",
              texts: ["Kitchen Light", "Kitchen Evening"], sections: ["Elements", "Sequences"] },
            { tag: "search across room and name", settings: {}, search: "KITCHEN L",
              texts: ["Kitchen Light"], sections: ["Elements"] },
            { tag: "scene editor", settings: { hideRules: true, excludedScenarioKey: "7" }, search: "",
              texts: ["Dimmer", "KNX scene", "Kitchen Light", "Alarm", "Morning"],
              sections: ["Elements", "Notifications", "Sequences"] },
            { tag: "rule editor, if part", settings: { hideRules: true, hideNotifications: true, hideScenarios: true },
              search: "", texts: ["Dimmer", "KNX scene", "Kitchen Light"], sections: ["Elements"] },
            { tag: "presence simulation", settings: { hidePsiDisabled: true }, search: "",
              texts: ["Kitchen Light"], sections: ["Elements"] },
        ]
    }

    function test_rows(data) {
        var picker = makePicker(data.settings)
        typeSearch(picker, data.search)
        compare(picker.model.filter, data.search)
        compare(shownTexts(picker), data.texts)
        compare(sectionHeaders(picker), data.sections)
    }

    // The click reports the shown row; mapped through the filter it names the clicked target.
    function test_clickEmitsShownRowAndCloses_data() {
        return [
            { tag: "unfiltered scene", search: "", row: 6, name: "Evening", kind: "scene" },
            { tag: "filtered element", search: "kit", row: 0, name: "Light", kind: "element" },
            { tag: "filtered rule", search: "rule", row: 0, name: "Rule A", kind: "rule" },
        ]
    }

    function test_clickEmitsShownRowAndCloses(data) {
        var picker = makePicker()
        var clicked = spy(picker, "itemClicked")
        typeSearch(picker, data.search)
        var view = list(picker)
        view.forceLayout()
        view.positionViewAtIndex(data.row, ListView.Contain)
        var entry = findNamed(view.contentItem, "itemPickerEntry" + data.row)
        verify(entry)
        mouseClick(entry)
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], data.row)
        var sourceRow = picker.model.getModelIndex(data.row)
        verify(sourceRow >= 0)
        compare(source.data(source.index(sourceRow, 0), ItemPickerList.ITEM_PICKER_NAME), data.name)
        compare(source.isElement(sourceRow), data.kind === "element")
        compare(source.isScenario(sourceRow), data.kind === "scene")
        compare(source.isRule(sourceRow), data.kind === "rule")
        tryCompare(picker, "visible", false)
    }

    function test_reopeningClearsSearch() {
        var picker = makePicker()
        typeSearch(picker, "kit")
        compare(list(picker).count, 2)
        picker.close()
        tryCompare(picker, "visible", false)
        picker.open()
        tryCompare(picker, "opened", true)
        compare(picker.searchInputText, "")
        compare(picker.model.filter, "")
        compare(list(picker).count, 7)
        compare(list(picker).contentY, list(picker).originY)
    }
}
