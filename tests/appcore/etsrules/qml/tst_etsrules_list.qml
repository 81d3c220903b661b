import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "EtsImportRulesList"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var rules: dbman.etsirmodel
    // Animations run late on a loaded machine; every wait ends on the state it waits for, so a
    // long limit costs nothing when all is well.
    readonly property int settleMs: 20000

    Component {
        id: pageComponent
        PrefStack_Config_Datapoint_Ets_Import_Rules {
            width: 480
            height: 800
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

    // Rules in model order; only the name tells them apart.
    function addRules(names) {
        for (var i = 0; i < names.length; ++i) {
            var rule = rules.createObject()
            rule.name = names[i]
            rule.cmd_keyword = "cmd" + i
            rules.append(rule)
        }
    }

    function modelNames() {
        var names = []
        for (var i = 0; i < rules.count(); ++i)
            names.push(rules.get(i).name)
        return names
    }

    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.visible = true
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    function cellAt(page, row) {
        page.mainList.positionViewAtIndex(row, ListView.Contain)
        page.mainList.currentIndex = row
        return page.mainList.currentItem
    }

    function shownTitles(page) {
        var titles = []
        page.mainList.forceLayout()
        for (var row = 0; row < page.mainList.count; ++row)
            titles.push(cellAt(page, row).title)
        return titles
    }

    // Slides the row open and presses one of its buttons, as a user would.
    function pressRowButton(page, row, button) {
        var cell = cellAt(page, row)
        var x = 300, y = cell.height / 2
        mousePress(cell, x, y)
        mouseMove(cell, x - 50, y, -1, Qt.LeftButton)
        mouseMove(cell, x - 100, y, -1, Qt.LeftButton)
        mouseRelease(cell, x - 100, y)
        tryCompare(findChild(cell, "cellSlide"), "x", -cell._buttonsWidth, settleMs)
        mouseClick(findChild(cell, button))
    }

    // A deleted row slides out over the rows that moved up into its place, and takes their
    // presses and their place in the list until it is gone: the returned spy counts its end.
    function rowLeaving(page, row) {
        return spy(cellAt(page, row), "deleted")
    }

    function init() {
        programStandIns.reset()
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    // Model rows Beta, alpha, Gamma stand sorted by name, case aside; each row reads its rule.
    function test_sortedRows() {
        addRules(["Beta", "alpha", "Gamma"])
        var page = makePage()
        compare(shownTitles(page), ["alpha", "Beta", "Gamma"])
        compare(cellAt(page, 0).subtitle, "Link status feedback")
        compare(cellAt(page, 0).textFormat, Text.PlainText)
        compare(page.headerTitle, "Rules")
        compare(page.mainListFilter.filterMode, DataModelFilter.FILTER_MODEL_DEFAULT)

        // A rule added while the page is shown takes its place by name.
        addRules(["Delta"])
        compare(shownTitles(page), ["alpha", "Beta", "Delta", "Gamma"])
    }

    // Two deletes in a row: after the first, the model rows behind it moved up, and the second
    // must still remove the rule whose row the user touched.
    function test_deletesTheTouchedRule_data() {
        return [
            { tag: "first shown, then last shown", rows: [0, 1], left: ["Beta"] },
            { tag: "last shown twice", rows: [2, 1], left: ["alpha"] },
            { tag: "middle, then first", rows: [1, 0], left: ["Gamma"] },
        ]
    }

    function test_deletesTheTouchedRule(data) {
        addRules(["Beta", "alpha", "Gamma"])
        var page = makePage()
        var shown = shownTitles(page)
        var expected = modelNames()
        for (var i = 0; i < data.rows.length; ++i) {
            var name = shown[data.rows[i]]
            var gone = rowLeaving(page, data.rows[i])
            pressRowButton(page, data.rows[i], "deleteButton")
            expected.splice(expected.indexOf(name), 1)
            tryVerify(function() { return rules.count() === expected.length }, settleMs)
            compare(modelNames(), expected)
            shown.splice(data.rows[i], 1)
            tryVerify(function() { return page.mainList.count === shown.length }, settleMs)
            tryCompare(gone, "count", 1, settleMs)
            compare(shownTitles(page), shown)
        }
        compare(modelNames(), data.left)
        compare(appcore.detailCalls, [])
    }

    // Editing opens the editor on the rule's model row, also after a delete moved it up.
    function test_editOpensTheRuleRow() {
        addRules(["Beta", "alpha", "Gamma"])
        var page = makePage()
        pressRowButton(page, 0, "editButton")
        tryCompare(appcore, "detailCalls", [1], settleMs)

        var gone = rowLeaving(page, 0)
        pressRowButton(page, 0, "deleteButton")
        tryVerify(function() { return rules.count() === 2 }, settleMs)
        tryCompare(gone, "count", 1, settleMs)
        compare(shownTitles(page), ["Beta", "Gamma"])
        pressRowButton(page, 1, "editButton")
        tryCompare(appcore, "detailCalls", [1, 1], settleMs)
        compare(rules.get(1).name, "Gamma")
    }

    // Shown: no tool button, the add button, one new rule per add click however often the page
    // was shown; hidden: no add button and the add click no longer reaches the page.
    function test_addButton() {
        var page = makePage()
        compare(prefWindow.navBarToolBtnType, 0)
        compare(prefWindow.visibleToolBtnAdd, true)
        prefWindow.addItem()
        compare(appcore.detailCalls, [-1])

        page._show()
        prefWindow.addItem()
        compare(appcore.detailCalls, [-1, -1])

        page.visible = false
        compare(prefWindow.visibleToolBtnAdd, false)
        prefWindow.addItem()
        compare(appcore.detailCalls, [-1, -1])

        page.visible = true
        prefWindow.addItem()
        compare(appcore.detailCalls, [-1, -1, -1])
        compare(rules.count(), 0)
    }

    function test_popResetsSorting() {
        addRules(["Beta", "alpha"])
        var page = makePage()
        compare(page.mainListFilter.sortRole, EtsImportRuleModel.ROLE_NAME)
        page.pop()
        compare(page.mainListFilter.sortRole, 0)
        page.visible = false
        page.visible = true
        compare(page.mainListFilter.sortRole, EtsImportRuleModel.ROLE_NAME)
        compare(shownTitles(page), ["alpha", "Beta"])
    }

    function test_titleTranslated_data() {
        return [
            { tag: "de", language: "de_DE", title: "Regeln" },
            { tag: "es", language: "es_ES", title: "Reglas" },
        ]
    }

    function test_titleTranslated(data) {
        verify(pageFixtures.useCatalogue(data.language))
        var page = makePage()
        verify(pageFixtures.useCatalogue(""))
        compare(page.headerTitle, data.title)
    }
}
