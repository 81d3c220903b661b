import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "EtsImportRuleDetail"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var rules: dbman.etsirmodel
    readonly property int admin: 0x8000

    Component {
        id: pageComponent
        PrefStack_Config_Datapoint_Ets_Import_Rule_Detail {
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

    function addRule(name, cmd, fb) {
        var rule = rules.createObject()
        rule.name = name
        rule.cmd_keyword = cmd
        rule.fb_keyword = fb
        rules.append(rule)
        return rule
    }

    // The editor as the preference window opens it: the row first, then shown.
    function openEditor(index) {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false, _index: index })
        page.visible = true
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    function cellTitled(page, title) {
        for (var row = 0; row < page.mainList.count; ++row) {
            page.mainList.positionViewAtIndex(row, ListView.Contain)
            page.mainList.currentIndex = row
            if (page.mainList.currentItem.title === title)
                return page.mainList.currentItem
        }
        return null
    }

    function shownTitles(page) {
        var titles = []
        for (var row = 0; row < page.mainList.count; ++row) {
            page.mainList.positionViewAtIndex(row, ListView.Contain)
            page.mainList.currentIndex = row
            titles.push(page.mainList.currentItem.title)
        }
        return titles
    }

    // Types into a row's text field as a user would.
    function type(page, title, text) {
        var cell = cellTitled(page, title)
        verify(cell, title)
        var field = cell.inputField
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.text, text)
    }

    function init() {
        programStandIns.reset()
        verify(pageFixtures.setUserPermission(ThemeMan, admin))
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function cleanupTestCase() {
        pageFixtures.setUserPermission(ThemeMan, 0)
    }

    // The title the preference window shows last, and the page's own for when it becomes current.
    function windowTitle(page) {
        compare(page.preftitle, prefWindow.titles[prefWindow.titles.length - 1])
        return page.preftitle
    }

    function test_newRule() {
        addRule("Existing", "a", "")
        var page = openEditor(-1)
        compare(windowTitle(page), "New rule")
        compare(prefWindow.navBarToolBtnType, 1)
        compare(prefWindow.visibleToolBtnAdd, false)
        compare(page.headerTitle, "Rules")
        compare(shownTitles(page), ["Name", "Type", "Command keyword", "Feedback keyword"])
        compare(cellTitled(page, "Type").selectionText, "Link status feedback")
        compare(cellTitled(page, "Name").getInputFieldText, "")
        compare(cellTitled(page, "Command keyword").inputFieldPlaceholder, "Enter keyword for commanding address")
        // Nothing enters the list before it is saved.
        compare(rules.count(), 1)

        type(page, "Name", "Switch feedback")
        type(page, "Feedback keyword", "RM, Status")
        compare(rules.count(), 1)
        page.aboutToSave()
        compare(appcore.dialogs.length, 0)
        compare(prefWindow.popWizards, 1)
        compare(rules.count(), 2)
        var made = rules.get(1)
        compare(made.name, "Switch feedback")
        compare(made.cmd_keyword, "")
        compare(made.fb_keyword, "RM, Status")
        compare(made.type, EtsImportRule.RULE_TYPE_AUTOLINK_FEEDBACK)
        compare(made.enabled, true)
        compare(rules.get(0).name, "Existing")
    }

    // Without any keyword the dialog says so and the page stays; blanks and commas are no keyword.
    function test_saveNeedsAKeyword_data() {
        return [
            { tag: "both empty", row: -1, cmd: "", fb: "", saved: false },
            { tag: "blanks and commas", row: -1, cmd: " , ", fb: " ", saved: false },
            { tag: "existing rule emptied", row: 0, cmd: "", fb: "", saved: false },
            { tag: "command only", row: -1, cmd: "SW", fb: "", saved: true },
            { tag: "feedback only", row: 0, cmd: "", fb: "RM", saved: true },
        ]
    }

    function test_saveNeedsAKeyword(data) {
        var original = addRule("Lights", "SW", "RM")
        var changed = spy(rules, "dataChanged")
        var page = openEditor(data.row)
        type(page, "Command keyword", data.cmd)
        type(page, "Feedback keyword", data.fb)
        page.aboutToSave()
        if (data.saved) {
            compare(appcore.dialogs.length, 0)
            compare(prefWindow.popWizards, 1)
        } else {
            compare(appcore.dialogs.length, 1)
            compare(appcore.dialogs[0], { text: "Command and/or feedback input required!",
                                          description: "Please enter keyword for command and/or feedback",
                                          level: 0, buttons: 1024, tag: 0, nativeDialog: 0 })
            compare(prefWindow.popWizards, 0)
        }
        compare(rules.count(), data.saved && data.row < 0 ? 2 : 1)
        // The rule in the list changes only by a save.
        compare(rules.get(0), original)
        compare(original.cmd_keyword, data.saved && data.row === 0 ? data.cmd : "SW")
        compare(original.fb_keyword, data.saved && data.row === 0 ? data.fb : "RM")
        compare(changed.count, data.saved && data.row === 0 ? 1 : 0)
        changed.target = null // the model outlives the spy
    }

    // An existing rule: the window takes its name; leaving without saving keeps it as it was,
    // saving writes into the same rule object and announces its row.
    function test_existingRule() {
        addRule("Other", "x", "")
        var rule = addRule("Blinds", "AUF", "RM")
        var page = openEditor(1)
        compare(windowTitle(page), "Blinds")
        compare(cellTitled(page, "Name").getInputFieldText, "Blinds")
        compare(cellTitled(page, "Command keyword").getInputFieldText, "AUF")

        var changed = spy(rules, "dataChanged")
        type(page, "Name", "Shutters")
        type(page, "Command keyword", "UP")
        page.visible = false
        compare(rule.name, "Blinds")
        compare(rule.cmd_keyword, "AUF")
        compare(changed.count, 0)

        // Shown again, the page starts from the rule, not from the dropped edits.
        page.visible = true
        compare(windowTitle(page), "Blinds")
        compare(cellTitled(page, "Name").getInputFieldText, "Blinds")
        type(page, "Name", "Shutters")
        type(page, "Command keyword", "UP")
        page.aboutToSave()
        compare(prefWindow.popWizards, 1)
        compare(rules.count(), 2)
        compare(rules.get(1), rule)
        compare(rule.name, "Shutters")
        compare(rule.cmd_keyword, "UP")
        compare(rule.fb_keyword, "RM")
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0].row, 1)
        compare(rules.get(0).name, "Other")
        changed.target = null // the model outlives the spy
    }

    // Name and type are the administrator's; every user sets the keywords.
    function test_permission_data() {
        return [
            { tag: "administrator", permission: -1, shown: ["Name", "Type", "Command keyword", "Feedback keyword"] },
            { tag: "user", permission: 1, shown: ["Command keyword", "Feedback keyword"] },
        ]
    }

    function test_permission(data) {
        verify(pageFixtures.setUserPermission(ThemeMan, data.permission))
        addRule("Lights", "SW", "RM")
        var page = openEditor(0)
        compare(shownTitles(page), data.shown)
    }

    function test_textsTranslated_data() {
        return [
            { tag: "de", language: "de_DE", title: "Neue Regel", header: "Regeln", name: "Name" },
            { tag: "es", language: "es_ES", title: "Nueva regla", header: "Reglas", name: "Nombre" },
        ]
    }

    function test_textsTranslated(data) {
        verify(pageFixtures.useCatalogue(data.language))
        var page = openEditor(-1)
        var titles = shownTitles(page)
        verify(pageFixtures.useCatalogue(""))
        compare(windowTitle(page), data.title)
        compare(page.headerTitle, data.header)
        compare(titles[0], data.name)
    }
}
