import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0

TestCase {
    id: testCase
    name: "RulePagesOnCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var ruleList: prefWindow.prefStackConfigRules
    readonly property var rules: dbman.rules_store

    function initTestCase() {
        prefWindow.parent = testCase
    }

    function listedKeys() {
        var keys = []
        for (var row = 0; row < ruleList.mainListFilter.rowCount(); ++row)
            keys.push(ruleList.mainListFilter.data(ruleList.mainListFilter.index(row, 0), 257))
        return keys.sort()
    }

    // A rule deleted through the list stays listed, dimmed, until the core's status removes it.
    function test_deleteStaysUntilTheCoreAnswers() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        compare(listedKeys(), ["1", "2", "3", "4", "5"])

        ruleList.remove("5")
        compare(listedKeys(), ["1", "2", "3", "4", "5"], "listed before the core's status")
        verify(rules.getRuleByKey("5"))
        compare(rules.pendingRemovals, ["5"])

        tryCompare(ruleList.mainList, "count", 4, 5000)
        compare(listedKeys(), ["1", "2", "3", "4"])
        compare(rules.pendingRemovals, [])
        compare(appcore.dialogs.length, 0)
    }

    // A saved rule goes to the core as a copy: the store's rule changes only with the core's status.
    function test_savedRuleArrivesWithTheCore() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        rules.currentKey = "1"
        prefWindow.prefStackPush("PrefStack_Config_Rules_Detail")
        findChild(prefWindow.prefStackConfigRulesDetail, "ruleName").text = "Awning guard"
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0)
        compare(rules.getRuleNameByKey("1"), "Wind protection for the awning", "unchanged before the core's status")
        tryVerify(function () { return rules.getRuleNameByKey("1") === "Awning guard" }, 5000)
        compare(rules.getRuleByKey("1").then_, "@item[65]=0")
    }
}
