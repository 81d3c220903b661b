import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsItemPicker"
    width: 800
    height: 900
    visible: true
    when: windowShown

    // Stands in for the picker filter (this runner has no store types): the same roles, a
    // "filter" property and the same match against "room name", rows already in kind order.
    Component {
        id: modelComponent
        ListModel {
            id: standIn
            property string filter: ""
            readonly property var all: [
                { type: "Elements", icon: "_ico_lightOn", room: "Kitchen", name: "Light" },
                { type: "Elements", icon: "_ico_setting", room: "Kitchen", name: "Blind" },
                { type: "Elements", icon: "_ico_lightOn", room: "Hall", name: "Light" },
                { type: "Sequences", icon: "_ico_szenario", room: "", name: "Good night" },
                { type: "Rules", icon: "_ico_next", room: "", name: "Night <b>cooling</b>" }
            ]
            function rebuild() {
                clear()
                var key = filter.toLowerCase()
                for (var i = 0; i < all.length; ++i) {
                    var row = all[i]
                    var shown = row.room.length > 0 ? row.room + " " + row.name : row.name
                    if (shown.toLowerCase().indexOf(key) >= 0)
                        append(row)
                }
            }
            onFilterChanged: rebuild()
            Component.onCompleted: rebuild()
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

    function makePicker() {
        var model = createTemporaryObject(modelComponent, testCase)
        var picker = createTemporaryObject(pickerComponent, testCase, { model: model })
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
            var entry = findNamed(view.contentItem, "itemPickerEntry" + i)
            verify(entry, "row " + i + " has a delegate")
            texts.push(findNamed(entry, "itemPickerEntryText").text)
        }
        return texts
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_searchNarrowsRows_data() {
        return [
            { tag: "empty", search: "", texts: ["Kitchen Light", "Kitchen Blind", "Hall Light", "Good night",
                                                "Night <b>cooling</b>"] },
            { tag: "room", search: "kitch", texts: ["Kitchen Light", "Kitchen Blind"] },
            { tag: "name across rooms", search: "light", texts: ["Kitchen Light", "Hall Light"] },
            { tag: "room and name", search: "hall l", texts: ["Hall Light"] },
            { tag: "no row without room", search: "night", texts: ["Good night", "Night <b>cooling</b>"] },
            { tag: "nothing", search: "cellar", texts: [] }
        ]
    }

    function test_searchNarrowsRows(data) {
        var picker = makePicker()
        typeSearch(picker, data.search)
        compare(picker.searchInputText, data.search)
        compare(picker.model.filter, data.search)
        compare(shownTexts(picker), data.texts)
    }

    // Sections come from "type"; a row without a room shows its name alone, names as typed.
    function test_sectionsAndTexts() {
        var picker = makePicker()
        var view = list(picker)
        compare(view.section.property, "type")
        view.forceLayout()
        var headers = []
        var kids = view.contentItem.children
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].font !== undefined && kids[i].font.bold && kids[i].visible)
                headers.push({ y: kids[i].y, text: kids[i].text, format: kids[i].textFormat })
        }
        headers.sort(function (a, b) { return a.y - b.y })
        compare(headers.map(function (h) { return h.text }), ["Elements", "Sequences", "Rules"])
        for (var j = 0; j < headers.length; ++j)
            compare(headers[j].format, Text.PlainText)
        var rule = findNamed(findNamed(view.contentItem, "itemPickerEntry4"), "itemPickerEntryText")
        compare(rule.textFormat, Text.PlainText)
    }

    function test_clickEmitsShownRowAndCloses_data() {
        return [
            { tag: "unfiltered first", search: "", row: 0, name: "Light", room: "Kitchen" },
            { tag: "unfiltered scene", search: "", row: 3, name: "Good night", room: "" },
            { tag: "filtered first", search: "hall", row: 0, name: "Light", room: "Hall" },
            { tag: "filtered second", search: "night", row: 1, name: "Night <b>cooling</b>", room: "" }
        ]
    }

    function test_clickEmitsShownRowAndCloses(data) {
        var picker = makePicker()
        var clicked = spy(picker, "itemClicked")
        typeSearch(picker, data.search)
        var view = list(picker)
        view.forceLayout()
        var entry = findNamed(view.contentItem, "itemPickerEntry" + data.row)
        verify(entry)
        mouseClick(entry)
        compare(clicked.count, 1)
        var index = clicked.signalArguments[0][0]
        compare(index, data.row)
        // The index is a row of the shown (filtered) model.
        compare(picker.model.get(index).name, data.name)
        compare(picker.model.get(index).room, data.room)
        tryCompare(picker, "visible", false)
    }

    function test_closeIconCloses() {
        var picker = makePicker()
        var clicked = spy(picker, "itemClicked")
        mouseClick(findNamed(picker.contentItem, "itemPickerClose"))
        tryCompare(picker, "visible", false)
        compare(clicked.count, 0)
    }

    function test_reopeningClearsSearch() {
        var picker = makePicker()
        typeSearch(picker, "kitch")
        compare(list(picker).count, 2)
        picker.close()
        tryCompare(picker, "visible", false)
        picker.open()
        tryCompare(picker, "opened", true)
        compare(picker.searchInputText, "")
        compare(picker.model.filter, "")
        compare(list(picker).count, 5)
        compare(list(picker).contentY, list(picker).originY)
    }

    function test_searchPlaceholderTranslated_data() {
        return [
            { tag: "en", language: "", text: "Search..." },
            { tag: "de", language: "de_DE", text: "Suchen..." },
            { tag: "es", language: "es_ES", text: "Buscar..." }
        ]
    }

    function test_searchPlaceholderTranslated(data) {
        verify(controlFixtures.useCatalogue(data.language))
        var picker = createTemporaryObject(pickerComponent, testCase)
        controlFixtures.useCatalogue("")
        compare(findNamed(picker.contentItem, "searchInput").placeholderText, data.text)
    }
}
