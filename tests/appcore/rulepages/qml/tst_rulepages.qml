import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.Models 1.0

TestCase {
    id: testCase
    name: "RulePages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var ruleList: prefWindow.prefStackConfigRules
    readonly property var ruleDetail: prefWindow.prefStackConfigRulesDetail
    readonly property var notifyMenu: prefWindow.prefStackConfigNotifications
    readonly property var notifyList: prefWindow.prefStackConfigNotificationsList
    readonly property var notifyDetail: prefWindow.prefStackConfigNotificationsDetail
    readonly property var rules: dbman.rules_store

    function initTestCase() {
        prefWindow.parent = testCase
    }

    function init() {
        prefWindow.reset()
        driverFixture.reset()
        ruleFixture.clearSent()
        appcore.reset()
        rules.removalTimeout = 10000
    }

    function sentOf(request) {
        return ruleFixture.sent.filter(function (s) { return s.request === request })
    }

    function lastDialogTitle() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1].title : ""
    }

    // A rule as the core reports it, then opened in the editor.
    function openRule(key, when, then, otherwise) {
        ruleFixture.answerRule(key, { name: "Test rule", type: "ondemand", enabled: true, permission: 0,
                                      when_: when, then_: then, else_: otherwise })
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        rules.currentKey = key
        prefWindow.prefStackPush("PrefStack_Config_Rules_Detail")
        compare(prefWindow.top(), ruleDetail)
    }

    function pickerFilter() {
        return findChild(ruleDetail, "rulePicker").model
    }

    function pickerRawTypes() {
        var filter = pickerFilter()
        var types = {}
        for (var row = 0; row < filter.rowCount(); ++row)
            types[filter.data(filter.index(row, 0), ItemPickerList.ITEM_PICKER_RAW_TYPE)] = true
        return Object.keys(types).sort()
    }

    // The filter row whose source row satisfies test.
    function pickerRow(test) {
        var filter = pickerFilter()
        for (var row = 0; row < filter.rowCount(); ++row) {
            if (test(filter.getModelIndex(row)))
                return row
        }
        return -1
    }

    // --- Rules ---------------------------------------------------------------------------------

    function test_roundTrip_data() {
        return [
            { tag: "item and colour", when: "@item[12]>=21.5 & '@item[3]'='FF;00;80'", then: "@scenary[3]=1",
              otherwise: "", joins: ["", "&"] },
            { tag: "negative value, else", when: "@item[68]>-5.5", then: "@item[65]=0", otherwise: "@item[18]=20",
              joins: [""] },
            { tag: "or and and", when: "@item[68]>10 | @item[63]=1 & @item[29]<1", then: "@rule[1]=1",
              otherwise: "", joins: ["", "|", "&"] },
            { tag: "operator outside the combo", when: "@item[29]==1", then: "@notify[2]=1", otherwise: "",
              joins: [""] }
        ]
    }

    // What the page parses it builds again unchanged, and saving sends the copy under the key.
    function test_roundTrip(data) {
        openRule("9", data.when, data.then, data.otherwise)
        compare(ruleDetail.mifData.map(function (r) { return r.binaryOperator }), data.joins)
        compare(ruleDetail.melseData.enabled, data.otherwise !== "")
        compare(ruleDetail.buildIf(), data.when)
        compare(ruleDetail.buildThen(), data.then)
        compare(ruleDetail.buildElse(), data.otherwise)

        ruleFixture.clearSent()
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, lastDialogTitle())
        var sent = sentOf("setRule")
        compare(sent.length, 1)
        compare(sent[0].key, "9")
        compare(sent[0].json.when_, data.when)
        compare(sent[0].json.then_, data.then)
        compare(sent[0].json.else_, data.otherwise)
        compare(sent[0].json.type, "ondemand")
        compare(prefWindow.top(), ruleList)
        compare(rules.currentKey, "")
    }

    // Names and values come from the project: the element with its room, the function whose item
    // is named, the action of the value, the colour as hex; a value the functions do not offer
    // is shown and kept as it stands.
    function test_parsedRecordsShowTheProject() {
        openRule("9", "@item[29]=1 & '@item[5]'='FF;00;80' | @item[12]>=21.5", "@scenary[2]=1", "@notify[3]=1")
        var smoke = ruleDetail.mifData[0]
        compare(smoke.name, "Kitchen Smoke detector")
        compare(smoke.functions[smoke.idIndex], "onoff")
        compare(smoke.functionActions[smoke.valueIndex], "on")
        var colour = ruleDetail.mifData[1]
        compare(colour.kind, "rgb")
        compare(findChild(ruleDetail, "valueText_if_1").text, "#FF0080")
        var setpoint = ruleDetail.mifData[2]
        compare(setpoint.name, "Living room Floor heating")
        compare(setpoint.valueIndex, -1)
        compare(findChild(ruleDetail, "value_if_2").displayText, "21.5")
        compare(ruleDetail.mthenData.name, dbman.scenary_store.getScenaryNameByKey("2"))
        compare(ruleDetail.mthenData.functions, ["knxscenario"])
        compare(ruleDetail.mthenData.valueIndex, 0)
        compare(ruleDetail.melseData.name, "Storm warning")
        compare(ruleDetail.melseData.functionActions, ["trigger"])

        // A colour typed in the field is stored in the database's form, quoted in a comparison.
        ruleDetail.setTextValue("if", 1, "#00ff80")
        compare(ruleDetail.buildIf(), "@item[29]=1 & '@item[5]'='00;FF;80' | @item[12]>=21.5")
    }

    // A new rule put together through the picker, the function and value choices and the Else switch.
    function test_buildNewRule() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        prefWindow.addItem()
        compare(prefWindow.top(), ruleDetail)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_EDIT_INLINE)
        compare(prefWindow.title, "New rule")
        var newKey = rules.currentKey
        compare(newKey, "6")

        findChild(ruleDetail, "ruleName").text = "Smoke reaction"
        ruleDetail.openPicker("if", 0)
        var picker = findChild(ruleDetail, "rulePicker")
        tryCompare(picker, "opened", true)
        var list = ruleDetail.pickerList
        var smoke = pickerRow(function (source) {
            return list.isElement(source) && list.getElementByIndex(source).name === "Smoke detector"
        })
        verify(smoke >= 0)
        picker.itemClicked(smoke)
        var record = ruleDetail.mifData[0]
        compare(record.type, "@item")
        compare(record.id, "29")
        compare(record.name, "Kitchen Smoke detector")
        var on = record.functionActions.indexOf("on")
        verify(on >= 0)
        ruleDetail.chooseValue("if", 0, on)

        ruleDetail.addCondition()
        ruleDetail.openPicker("if", 1)
        var window = pickerRow(function (source) {
            return list.isElement(source) && list.getElementByIndex(source).name === "Window"
        })
        picker.itemClicked(window)
        ruleDetail.setBinaryOperator(1, 1)
        ruleDetail.setOperator(1, ruleDetail.mifData[1].ops.indexOf("<"))
        ruleDetail.chooseValue("if", 1, ruleDetail.mifData[1].functionActions.indexOf("on"))

        ruleDetail.openPicker("then", 0)
        var scene = pickerRow(function (source) { return list.getScenarioKeyByIndex(source) === "2" })
        verify(scene >= 0)
        picker.itemClicked(scene)

        tryCompare(picker, "visible", false)
        var elseSwitch = findChild(ruleDetail, "elseEnabled")
        var flick = findChild(ruleDetail, "ruleFlick")
        flick.contentY = flick.contentHeight - flick.height
        waitForRendering(flick)
        mouseClick(elseSwitch)
        compare(ruleDetail.melseData.enabled, true)
        ruleDetail.openPicker("else", 0)
        var notification = pickerRow(function (source) { return list.getNotificationKeyByIndex(source) === "2" })
        picker.itemClicked(notification)

        ruleFixture.clearSent()
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, lastDialogTitle())
        var sent = sentOf("setRule")
        compare(sent.length, 1)
        compare(sent[0].key, newKey)
        compare(sent[0].json.name, "Smoke reaction")
        compare(sent[0].json.when_, "@item[29]=1 | @item[28]<1")
        compare(sent[0].json.then_, "@scenary[2]=1")
        compare(sent[0].json.else_, "@notify[2]=1")
        verify(!rules.getRuleByKey(newKey), "listed only when the core reports it")
    }

    // The If picker offers elements only, and no picker offers the rule being edited.
    function test_pickerKinds() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        rules.currentKey = "3"
        prefWindow.prefStackPush("PrefStack_Config_Rules_Detail")
        var list = ruleDetail.pickerList

        ruleDetail.openPicker("if", 1)
        compare(pickerRawTypes(), ["@item"])
        compare(ruleDetail.ifConditionIndex, 1)

        ruleDetail.openPicker("then", 0)
        compare(pickerRawTypes(), ["@item", "@notify", "@rules", "@scenary"])
        compare(pickerRow(function (source) { return list.getRuleKeyByIndex(source) === "3" }), -1)
        verify(pickerRow(function (source) { return list.getRuleKeyByIndex(source) === "1" }) >= 0)
    }

    function test_saveRefused_data() {
        return [
            { tag: "no name", title: "Name required!", edit: function (page) { findChild(page, "ruleName").text = "" } },
            { tag: "lower-case colour", title: "Invalid if condition",
              edit: function (page) { page.mifData[1].value = "'ff;00;80'" } },
            { tag: "empty comparison", title: "Invalid if condition", edit: function (page) { page.addCondition() } },
            { tag: "no then", title: "Invalid then condition",
              edit: function (page) { page.mthenData = page._emptyRecord("") } },
            { tag: "else on but empty", title: "Invalid else condition",
              edit: function (page) { page.melseData = page._elseRecord(true) } }
        ]
    }

    // A refused save says why, sends nothing, stays on the page and leaves the store's rule as it
    // was; leaving the page then drops the edits.
    function test_saveRefused(data) {
        openRule("9", "@item[12]>=21.5 & '@item[5]'='FF;00;80'", "@scenary[3]=1", "")
        var before = ruleFixture.storedRule("9")
        findChild(ruleDetail, "ruleName").text = "Edited"
        data.edit(ruleDetail)
        ruleFixture.clearSent()
        prefWindow.toolButton()

        compare(lastDialogTitle(), data.title)
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_OK)
        compare(sentOf("setRule").length, 0)
        compare(prefWindow.top(), ruleDetail)
        compare(ruleFixture.storedRule("9"), before)

        prefWindow.prefStackPop()
        compare(prefWindow.top(), ruleList)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
        compare(ruleFixture.storedRule("9"), before)
        compare(ruleFixture.sent.length, 0)
    }

    // A rule the page cannot read leaves its block empty, and saving asks for a valid choice.
    function test_unreadableRuleText() {
        openRule("9", "@item[12] ~ 3 & @item[3]=1", "nonsense", "")
        compare(ruleDetail.mifData.length, 2)
        compare(ruleDetail.mifData[0].type, "")
        compare(ruleDetail.mifData[1].id, "3")
        compare(ruleDetail.mthenData.type, "")
        prefWindow.toolButton()
        compare(lastDialogTitle(), "Invalid if condition")
        compare(ruleFixture.sent.length, 0)
    }

    // A deletion only asks: the row stays (dimmed) until the core's answer, and an unanswered
    // request is reported with the rule still listed.
    function test_deleteWaitsForTheCore() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        compare(ruleList.mainList.count, 5)
        ruleList.remove("2")
        var sent = sentOf("setRule")
        compare(sent.length, 1)
        compare(sent[0].key, "2")
        compare(Object.keys(sent[0].json).length, 0)
        compare(ruleList.mainList.count, 5)
        verify(rules.getRuleByKey("2"))
        compare(rules.pendingRemovals, ["2"])
        var cell = null
        for (var row = 0; row < ruleList.mainList.count; ++row) {
            var item = ruleList.mainList.itemAtIndex(row)
            if (item && item.tag === "2")
                cell = item
        }
        verify(cell && cell.disabled)
        ruleList.remove("2")
        compare(sentOf("setRule").length, 1, "a pending deletion is not asked again")

        ruleFixture.answerRule("2", {})
        tryCompare(ruleList.mainList, "count", 4)
        compare(rules.pendingRemovals, [])
        compare(appcore.dialogs.length, 0)

        rules.removalTimeout = 50
        ruleList.remove("4")
        tryVerify(function () { return appcore.dialogs.length === 1 })
        compare(lastDialogTitle(), "Rule not deleted")
        verify(appcore.dialogs[0].text.indexOf("Storm warning") >= 0)
        compare(ruleList.mainList.count, 4)
        verify(rules.getRuleByKey("4"))
    }

    // Without a connection nothing can answer: the deletion fails at once and sends nothing.
    function test_deleteWithoutConnection() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        driverFixture.setConnectivity(ConnectivityModel.CONNECTIVITY_STATUS_WAIT_SERVER)
        ruleList.remove("2")
        compare(ruleFixture.sent.length, 0)
        compare(lastDialogTitle(), "Rule not deleted")
        compare(rules.pendingRemovals, [])
        compare(ruleList.mainList.count, 5)

        // Offline programming answers through the program's own engine.
        driverFixture.setConnectivity(ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING)
        ruleList.remove("2")
        compare(sentOf("setRule").length, 1)
    }

    function test_searchAndSort() {
        prefWindow.prefStackPush("PrefStack_Config_Rules")
        var names = []
        for (var row = 0; row < ruleList.mainListFilter.rowCount(); ++row)
            names.push(ruleList.mainListFilter.data(ruleList.mainListFilter.index(row, 0), RulesModel.ROLE_NAME))
        compare(names, ["Check wind protection", "Music or movie", "Smoke alarm", "Storm warning",
                        "Wind protection for the awning"])
        ruleList.searchFor("WIND")
        compare(ruleList.mainListFilter.rowCount(), 2)
    }

    // --- Notifications -------------------------------------------------------------------------

    function test_params_data() {
        return [
            { tag: "new, sound only", key: "", popup: false, sound: true, params: 8 },
            { tag: "new, popup and sound", key: "", popup: true, sound: true, params: 9 },
            { tag: "alarm and push kept", key: "2", popup: true, sound: false, params: 7 }
        ]
    }

    function test_params(data) {
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        prefWindow.prefStackPush("PrefStack_Config_Notifications_List")
        if (data.key === "") {
            prefWindow.addItem()
            compare(prefWindow.title, "New notification")
            findChild(notifyDetail, "notificationName").text = "Door bell"
            findChild(notifyDetail, "notificationMessage").text = "Someone rang"
        } else {
            notifyList.open(data.key)
        }
        compare(prefWindow.top(), notifyDetail)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        findChild(notifyDetail, "notificationPopup").checked = data.popup
        findChild(notifyDetail, "notificationSound").checked = data.sound
        prefWindow.toolButton()

        var sent = sentOf("setNotification")
        compare(sent.length, 1)
        compare(sent[0].json.params, data.params)
        compare(sent[0].key, data.key === "" ? "5" : data.key)
        compare(prefWindow.top(), notifyList)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
    }

    function test_notificationRefused_data() {
        return [
            { tag: "no name", name: "", message: "Text", title: "Name required!" },
            { tag: "no message", name: "Name", message: "", title: "Message required!" }
        ]
    }

    function test_notificationRefused(data) {
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        prefWindow.prefStackPush("PrefStack_Config_Notifications_List")
        notifyList.open("1")
        var stored = dbman.notify_store.getNotificationByKey("1")
        findChild(notifyDetail, "notificationName").text = data.name
        findChild(notifyDetail, "notificationMessage").text = data.message
        prefWindow.toolButton()
        compare(lastDialogTitle(), data.title)
        compare(ruleFixture.sent.length, 0)
        compare(prefWindow.top(), notifyDetail)
        compare(stored.name, "Window open")
        compare(stored.message, "The %1 window is open")
    }

    function storedNotification(key) {
        var stored = dbman.notify_store.getNotificationByKey(key)
        return stored ? { name: stored.name, enabled: stored.enabled, verbosity: stored.verbosity,
                          message: stored.message, params: stored.params, args: stored.args } : null
    }

    function shownNotification() {
        return { name: findChild(notifyDetail, "notificationName").text,
                 type: findChild(notifyDetail, "notificationType").currentIndex,
                 enabled: findChild(notifyDetail, "notificationEnabled").checked,
                 message: findChild(notifyDetail, "notificationMessage").text,
                 popup: findChild(notifyDetail, "notificationPopup").checked,
                 sound: findChild(notifyDetail, "notificationSound").checked }
    }

    function test_notificationChangesWithTheCoreOnly_data() {
        return [
            { tag: "refused by the page", name: "", sent: false, answer: false },
            { tag: "never answered", name: "Window left open", sent: true, answer: false },
            { tag: "answered", name: "Window left open", sent: true, answer: true }
        ]
    }

    // The page edits a copy: the store's definition, and what the page shows when opened again,
    // change only with the core's answer.
    function test_notificationChangesWithTheCoreOnly(data) {
        var before = storedNotification("1")
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        prefWindow.prefStackPush("PrefStack_Config_Notifications_List")
        notifyList.open("1")
        var shownBefore = shownNotification()
        findChild(notifyDetail, "notificationName").text = data.name
        findChild(notifyDetail, "notificationType").currentIndex = 2
        findChild(notifyDetail, "notificationEnabled").checked = false
        findChild(notifyDetail, "notificationMessage").text = "Close the %1 window"
        findChild(notifyDetail, "notificationSound").checked = true
        prefWindow.toolButton()
        compare(storedNotification("1"), before)
        var sent = sentOf("setNotification")
        compare(sent.length, data.sent ? 1 : 0)
        if (!data.sent) {
            compare(lastDialogTitle(), "Name required!")
            compare(prefWindow.top(), notifyDetail)
            prefWindow.prefStackPop()
        } else {
            compare(sent[0].key, "1")
            compare(sent[0].json.name, data.name)
            compare(sent[0].json.verbosity, "alarm")
            compare(sent[0].json.enabled, false)
            compare(sent[0].json.params, 9)
            compare(sent[0].json.args, ["kitchen"])
            compare(prefWindow.top(), notifyList)
        }
        if (data.answer)
            ruleFixture.answerNotification("1", sent[0].json)

        notifyList.open("1")
        if (data.answer) {
            compare(storedNotification("1"), { name: data.name, enabled: false, verbosity: "alarm",
                                               message: "Close the %1 window", params: 9, args: ["kitchen"] })
            compare(shownNotification(), { name: data.name, type: 2, enabled: false,
                                            message: "Close the %1 window", popup: true, sound: true })
        } else {
            compare(storedNotification("1"), before)
            compare(shownNotification(), shownBefore)
        }
        prefWindow.prefStackPop()
    }

    // Switching off sends at once and disables the list row; the page shows the store's value
    // again when pushed anew.
    function test_switchNotificationsOff() {
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        var entries = {}
        for (var row = 0; row < notifyMenu.mainListFilter.rowCount(); ++row)
            entries[notifyMenu.entryAt(row).entryTag] = notifyMenu.entryAt(row)
        compare(entries.notifications_enabled.entrySwitchChecked, true)
        compare(entries.notifications_list.entryDisabled, false)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        compare(prefWindow.visibleToolBtnAdd, false)

        entries.notifications_enabled.emitActionSwitch(false)
        var sent = sentOf("setNotificationsEnabled")
        compare(sent.length, 1)
        compare(sent[0].json.enabled, false)
        compare(entries.notifications_list.entryDisabled, true)
        entries.notifications_list.emitActionEntryClicked()
        compare(prefWindow.top(), notifyMenu)

        prefWindow.reset()
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        compare(entries.notifications_enabled.entrySwitchChecked, true, "no answer yet: the store's value")
        ruleFixture.answerNotificationsEnabled(false)
        prefWindow.reset()
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        compare(entries.notifications_list.entryDisabled, true)
    }

    function test_notificationListDeleteAsksTheCore() {
        prefWindow.prefStackPush("PrefStack_Config_Notifications")
        prefWindow.prefStackPush("PrefStack_Config_Notifications_List")
        compare(notifyList.mainList.count, 4)
        compare(prefWindow.visibleToolBtnAdd, true)
        notifyList.remove("3")
        var sent = sentOf("setNotification")
        compare(sent.length, 1)
        compare(sent[0].key, "3")
        compare(notifyList.mainList.count, 4)
        ruleFixture.answerNotification("3", {})
        tryCompare(notifyList.mainList, "count", 3)
        prefWindow.prefStackPop()
        compare(prefWindow.visibleToolBtnAdd, false)
    }
}
