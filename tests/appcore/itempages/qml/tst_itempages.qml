import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Models 1.0

TestCase {
    id: testCase
    name: "ItemPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property string knxDriver: "drivers/driver_knx/bus/1"
    readonly property string baosDriver: "drivers/driver_baos/bus/1"

    readonly property var items: prefWindow.prefStackConfigVisuItems
    readonly property var functionItems: prefWindow.prefStackConfigVisuElementDetailFunctionsItemSelection
    readonly property var itemDetail: prefWindow.prefStackConfigVisuItemDetail
    readonly property var itemPresSim: prefWindow.prefStackConfigVisuItemDetailPresSim
    readonly property var guiFunc: prefWindow.prefStackConfigVisuDesignGuiFunc
    readonly property var design: prefWindow.prefStackConfigVisuDesign
    readonly property var functions: prefWindow.prefStackConfigVisuElementDetailFunctions
    readonly property var itemDriverSelection: prefWindow.prefStackConfigVisuItemDetailDriverSelection
    readonly property var itemStore: dbman.item_store

    function init() {
        prefWindow.reset()
        appcore.reset()
        driverFixture.reset()
        itemFixture.clearSent()
        prefWindow.parent = testCase
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    // A long list keeps only the rows in view: the row is scrolled into view before it is used.
    function cellByTag(page, tag) {
        var list = page.mainList
        list.forceLayout()
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.tag === tag)
                return cell
        }
        return null
    }

    // What a list page shows, row by row, through its filter.
    function shownRoles(page, role) {
        var filter = page.mainListFilter
        var values = []
        for (var row = 0; row < filter.rowCount(); ++row)
            values.push(filter.data(filter.index(row, 0), role))
        return values
    }

    function storeNamesWhere(test) {
        var names = []
        var model = itemStore.model
        for (var row = 0; row < model.count(); ++row) {
            var item = model.get(row)
            if (test(item))
                names.push(item.name)
        }
        return names.sort()
    }

    function lastDialog() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1] : null
    }

    // The detail page for a new item, as the list's add opens it.
    function openNewItem(key, driver, type) {
        prefWindow.adminWizardItem(key)
        compare(prefWindow.top(), itemDetail)
        itemDetail.itemIdDriver = driver
        itemDetail.itemType = type
    }

    function fill(fields) {
        if (fields.name !== undefined)
            entryByTag(itemDetail, "itemDetailName").emitActionTextinputChanged(fields.name)
        if (fields.command !== undefined)
            entryByTag(itemDetail, "itemDetailCommand").emitActionTextinputChanged(fields.command)
        if (fields.status !== undefined)
            entryByTag(itemDetail, "itemDetailStatus").emitActionTextinputChanged(fields.status)
    }

    // --- Item detail: saving -------------------------------------------------------------------

    function test_saveRefused_data() {
        return [
            { tag: "no name", driver: knxDriver, type: "dtp_1", fields: { command: "1/1/1" },
              title: "Datapoint name is required!" },
            { tag: "no driver", driver: "", type: "dtp_1", fields: { name: "Hall light", command: "1/1/1" },
              title: "Driver selection required!" },
            { tag: "KNX without type", driver: knxDriver, type: "",
              fields: { name: "Hall light", command: "1/1/1" }, title: "Datapoint type required!" },
            // A BAOS item needs no type, so it gets as far as the addresses.
            { tag: "BAOS without addresses", driver: baosDriver, type: "", fields: { name: "Hall light" },
              title: "Command or status required!" },
            { tag: "KNX without addresses", driver: knxDriver, type: "dtp_1", fields: { name: "Hall light" },
              title: "Command or status required!" },
            { tag: "four-level command", driver: knxDriver, type: "dtp_1",
              fields: { name: "Hall light", command: "1/2/3/4" }, title: "Command address invalid!", hint: true },
            { tag: "main group 32", driver: knxDriver, type: "dtp_1",
              fields: { name: "Hall light", command: "32/0/0" }, title: "Command address invalid!", hint: true },
            { tag: "bad status", driver: knxDriver, type: "dtp_1",
              fields: { name: "Hall light", command: "1/1/1", status: "1/x/2" }, title: "Status address invalid!",
              hint: true },
            { tag: "BAOS index as text", driver: baosDriver, type: "",
              fields: { name: "Hall light", command: "abc" }, title: "Command address invalid!", hint: true }
        ]
    }

    function test_saveRefused(data) {
        openNewItem("100", data.driver, data.type)
        fill(data.fields)
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 1)
        compare(lastDialog().title, data.title)
        compare(lastDialog().level, AppCore.MSG_LEVEL_NEUTRAL)
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_OK)
        compare(lastDialog().tag, AppCore.MSG_TAG_NO_VALIDATION)
        if (data.hint) {
            var hint = dbman.driver_store.getLocalizedAddressFormatHint(dbman.driver_store.resolveDriverType(data.driver))
            verify(hint !== "")
            compare(lastDialog().text, hint)
        }
        compare(itemFixture.sent.length, 0, "nothing is sent")
        compare(prefWindow.top(), itemDetail, "the page stays open")
        compare(prefWindow.popWizards, 0)
    }

    function test_saveAddresses_data() {
        return [
            { tag: "blanks become slashes", driver: knxDriver, type: "dtp_1", command: "1 2 3", status: "",
              sentCommand: "1/2/3", sentStatus: "", feedback: "1/2/3" },
            { tag: "status is the feedback", driver: knxDriver, type: "dtp_1", command: "1/2/3", status: "1/2/4",
              sentCommand: "1/2/3", sentStatus: "1/2/4", feedback: "1/2/4" },
            { tag: "status only", driver: knxDriver, type: "dtp_9", command: "", status: "3/1/1",
              sentCommand: "", sentStatus: "3/1/1", feedback: "3/1/1" },
            { tag: "BAOS without type", driver: baosDriver, type: "", command: "12", status: "",
              sentCommand: "12", sentStatus: "", feedback: "12" }
        ]
    }

    function test_saveAddresses(data) {
        openNewItem("100", data.driver, data.type)
        fill({ name: "Hall light", command: data.command, status: data.status })
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, appcore.dialogs.length ? lastDialog().title : "")
        compare(itemFixture.sent.length, 1)
        var sent = itemFixture.sent[0]
        compare(sent.key, "100")
        compare(sent.json.name, "Hall light")
        compare(sent.json.id_driver, data.driver)
        compare(sent.json.type, data.type)
        compare(sent.json.command, data.sentCommand)
        compare(sent.json.status, data.sentStatus)
        compare(sent.json.feedback, data.feedback)
        compare(prefWindow.popWizards, 1)
        compare(prefWindow.stack.length, 0, "the wizard is closed")
        verify(itemStore.getInstanceByKey("100") === null, "the store waits for the core")
    }

    // Editing sends the whole item again: what the page does not show stays as the core has it.
    function test_editKeepsTheItem() {
        itemFixture.setItemFlags("1", CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION
                                      | CoreItem.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION)
        var stored = itemStore.getInstanceByKey("1")
        prefWindow.adminWizardItem("1")
        compare(itemDetail.itemName, stored.name)
        compare(itemDetail.itemCommand, "1/1/1")
        compare(itemDetail.itemStatus, "1/1/2")
        compare(itemDetail.itemType, "dtp_1")
        compare(itemDetail.itemTypeFormat, "001")
        compare(itemDetail.preftitle, stored.name)
        compare(prefWindow.title, stored.name)
        fill({ name: "Ceiling light", command: "1 1 9" })
        prefWindow.toolButton()
        compare(itemFixture.sent.length, 1)
        var json = itemFixture.sent[0].json
        compare(itemFixture.sent[0].key, "1")
        compare(json.name, "Ceiling light")
        compare(json.command, "1/1/9")
        compare(json.status, "1/1/2")
        compare(json.typeformat, "001")
        compare(json.flags, 3)
        compare(stored.name, "Living room.Ceiling light - On/Off", "the store waits for the core")
    }

    function test_newItemForm() {
        // A form left by an earlier edit is not carried into the next item.
        prefWindow.adminWizardItem("1")
        prefWindow.prefStackPopWizard()
        prefWindow.adminWizardItem("100")
        compare(itemDetail.itemName, "")
        compare(itemDetail.itemCommand, "")
        compare(itemDetail.preftitle, "Add datapoint")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        verify(!prefWindow.visibleToolBtnAdd)
        verify(!entryByTag(itemDetail, "itemDetailType"), "no type row without a KNX driver")
        compare(entryByTag(itemDetail, "itemDetailDriver").entrySelectionText, "Choose driver")
        entryByTag(itemDetail, "itemDetailName").emitActionTextinputChanged("Hall")
        compare(prefWindow.title, "Hall")
        // The name is typed first.
        tryVerify(function () {
            var field = findChild(itemDetail.mainList.itemAtIndex(0), "cellInputField")
            return field && field.activeFocus
        })
    }

    // The real driver picker answers into the page; the type row and the address rule follow.
    function test_driverChoiceShowsTypeRow() {
        prefWindow.adminWizardItem("100")
        entryByTag(itemDetail, "itemDetailDriver").emitActionEntryClicked()
        compare(prefWindow.top(), itemDriverSelection)
        itemDriverSelection.choose("1", DriverStore.DRIVER_TYPE_KNX)
        compare(prefWindow.top(), itemDetail)
        compare(itemDetail.itemIdDriver, knxDriver)
        tryVerify(function () { return entryByTag(itemDetail, "itemDetailType") !== null })
        compare(entryByTag(itemDetail, "itemDetailType").entrySelectionText, "Choose datapoint type")
        compare(entryByTag(itemDetail, "itemDetailCommand").entryInputFieldTextValidator,
                dbman.driver_store.getAddressInputFilter(DriverStore.DRIVER_TYPE_KNX))
        entryByTag(itemDetail, "itemDetailType").emitActionEntryClicked()
        compare(prefWindow.top(), prefWindow.prefStackConfigVisuItemDetailTypeSelection)
        prefWindow.prefStackPop()

        entryByTag(itemDetail, "itemDetailDriver").emitActionEntryClicked()
        compare(itemDriverSelection.selected_key, "1")
        compare(itemDriverSelection.selected_type, DriverStore.DRIVER_TYPE_KNX)
        itemDriverSelection.choose("1", DriverStore.DRIVER_TYPE_BAOS)
        tryVerify(function () { return entryByTag(itemDetail, "itemDetailType") === null })
    }

    // --- Item list ------------------------------------------------------------------------------

    function openItemList() {
        items.headerTitle = "Datapoints"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Items")
        compare(prefWindow.top(), items)
    }

    function test_listRows() {
        openItemList()
        compare(items.mainListFilter.rowCount(), itemStore.model.count())
        var names = shownRoles(items, ItemModel.ROLE_NAME)
        var sorted = names.slice().sort(function (a, b) { return a.toLowerCase().localeCompare(b.toLowerCase()) })
        compare(names, sorted, "sorted by name")
        compare(cellByTag(items, "1").subtitle, "command: 1/1/1 - status: 1/1/2")
        compare(cellByTag(items, "11").subtitle, "status: 3/1/1")
        compare(cellByTag(items, "19").subtitle, "command: 4/1/5")
        verify(prefWindow.visibleToolBtnAdd)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        // A tap in edit mode picks nothing.
        cellByTag(items, "1").entryClicked(0)
        compare(prefWindow.top(), items)
    }

    function test_search_data() {
        return [
            { tag: "name", text: "kitchen", expect: function (item) { return item.name.indexOf("Kitchen") >= 0 } },
            { tag: "address", text: "1/2/", expect: function (item) {
                return item.command.indexOf("1/2/") >= 0 || item.status.indexOf("1/2/") >= 0 } },
            // Two parts: the name and an address must each match one of them.
            { tag: "name and address", text: "Kitchen,1/2/3", expect: function (item) {
                return item.name.indexOf("Kitchen") >= 0 && (item.command === "1/2/3" || item.status === "1/2/3") } },
            { tag: "empty parts dropped", text: ",kitchen,", expect: function (item) {
                return item.name.indexOf("Kitchen") >= 0 } },
            { tag: "cleared", text: "", expect: function (item) { return true } }
        ]
    }

    function test_search(data) {
        openItemList()
        var box = findChild(items.mainList, "itemSearch")
        verify(box)
        box.searchInputText = "zzz"
        compare(items.mainListFilter.rowCount(), 0)
        box.searchInputText = data.text
        compare(shownRoles(items, ItemModel.ROLE_NAME).sort(), storeNamesWhere(data.expect))
        verify(items.mainListFilter.rowCount() > 0)
    }

    // Each function lists only items of its types; a tag never lets a longer one through
    // ("dtp_1" keeps "dtp_16" and "dtp_18" out).
    function test_pickListTypes_data() {
        return [
            { tag: "on/off", fn: "onoff", types: ["dtp_1"] },
            { tag: "temperature", fn: "temperature", types: ["dtp_9"] },
            { tag: "operation mode", fn: "operation_mode", types: ["dtp_20", "dtp_5"] },
            { tag: "no function", fn: "", types: [] }
        ]
    }

    function test_pickListTypes(data) {
        functionItems.listMode = functionItems.listModeSelect
        functionItems.selection_tag = data.fn
        functionItems.selected_id = "none"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection")
        var shown = shownRoles(functionItems, ItemModel.ROLE_NAME).sort()
        if (data.types.length === 0) {
            compare(functionItems.dptfilter, "")
            compare(shown.length, itemStore.model.count())
            return
        }
        compare(functionItems.dptfilter.split(","), data.types)
        compare(shown, storeNamesWhere(function (item) { return data.types.indexOf(item.type) >= 0 }))
        verify(shown.length > 0)
        // A search keeps the type rule.
        findChild(functionItems.mainList, "itemSearch").searchInputText = "Bedroom"
        compare(shownRoles(functionItems, ItemModel.ROLE_NAME).sort(), storeNamesWhere(function (item) {
            return data.types.indexOf(item.type) >= 0 && item.name.indexOf("Bedroom") >= 0 }))
        findChild(functionItems.mainList, "itemSearch").searchInputText = ""
    }

    function test_deleteWaitsForTheCore() {
        openItemList()
        var rows = items.mainListFilter.rowCount()
        cellByTag(items, "5").deleteClicked(0)
        compare(itemFixture.sent.length, 1)
        compare(itemFixture.sent[0].key, "5")
        compare(itemFixture.sent[0].json, {})
        compare(items.mainListFilter.rowCount(), rows, "the row stays until the core answers")
        itemFixture.answerItem("5", {})
        compare(items.mainListFilter.rowCount(), rows - 1)
        verify(cellByTag(items, "5") === null)
    }

    function test_editOpensWizard() {
        itemFixture.linkItem("1", "1")
        openItemList()
        cellByTag(items, "1").editClicked(0)
        compare(prefWindow.wizards, ["PrefStack_Config_Visu_Item_Detail"])
        compare(prefWindow.top(), itemDetail)
        compare(itemDetail.itemKey, "1")
        compare(itemDetail._linked, true, "an element uses the item")
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_ITEM)
        // Closing returns to the list, which is filled again.
        itemDetail.aboutToClose()
        compare(prefWindow.top(), items)
        verify(prefWindow.visibleToolBtnAdd)
        compare(items.mainListFilter.rowCount(), itemStore.model.count())
    }

    function test_addFromEditList() {
        openItemList()
        prefWindow.addItem()
        compare(appcore.calls.length, 1)
        compare(appcore.calls[0].name, "showItemPref")
        var key = appcore.calls[0].args[0]
        verify(key !== "")
        verify(itemStore.getInstanceByKey(key) === null, "a key no item holds")
        compare(prefWindow.top(), itemDetail)
        compare(itemDetail.itemKey, key)
        compare(itemDetail.itemName, "")
        compare(itemDetail.functionKey, "")
        compare(itemDetail.itemIdDriver, dbman.driver_store.checkForSingleDriver())
        compare(functions.autoCloses, 0)
        // Hidden, the list no longer answers the add button.
        prefWindow.addItem()
        compare(appcore.calls.length, 1)
    }

    // A list opened without adding answers no add button, and a popped list stops answering it.
    function test_addButtonFollowsTheList() {
        functionItems.hideAddButton = true
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection")
        verify(!prefWindow.visibleToolBtnAdd)
        prefWindow.addItem()
        compare(appcore.calls.length, 0)
        prefWindow.prefStackPop()
        functionItems.hideAddButton = false

        openItemList()
        verify(prefWindow.visibleToolBtnAdd)
        prefWindow.prefStackPop()
        verify(!prefWindow.visibleToolBtnAdd)
        compare(items.mainListFilter.rowCount(), 0, "a popped list lets go of the items")
        prefWindow.addItem()
        compare(appcore.calls.length, 0)
    }

    // Made for an element function: the name is proposed, the type follows the function's first tag
    // once a KNX driver is chosen, and the functions page closes with the wizard.
    function test_addForFunction_data() {
        return [
            { tag: "temperature", fn: "temperature", driver: "drivers/driver_knx/bus/1", type: "dtp_9" },
            { tag: "operation mode", fn: "operation_mode", driver: "drivers/driver_knx/bus/1", type: "dtp_20" },
            { tag: "KNX scene", fn: "knxscenario", driver: "drivers/driver_knx/bus/1", type: "dtp_5" },
            { tag: "BAOS", fn: "temperature", driver: "drivers/driver_baos/bus/1", type: "" }
        ]
    }

    function test_addForFunction(data) {
        prefWindow.prefWizardMode = AppCore.PREF_MODE_WIZARD_FUNCTIONS
        functionItems.listMode = functionItems.listModeSelect
        functionItems.selection_tag = data.fn
        functionItems._element_function_name = "Bath heating-Temperature"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection")
        prefWindow.addItem()
        compare(functions.autoCloses, 1)
        compare(prefWindow.top(), itemDetail)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_FUNCTIONS, "still the functions wizard")
        compare(itemDetail.itemName, "Bath heating-Temperature")
        compare(itemDetail.functionKey, data.fn)
        itemDetail.itemIdDriver = data.driver
        compare(itemDetail.itemType, data.type)
    }

    // --- GUI functions and the pick ------------------------------------------------------------

    function openGuiFunc(type) {
        guiFunc.functype = type
        prefWindow.prefStackPush("PrefStack_Config_Visu_Design_Gui_Func")
        compare(prefWindow.top(), guiFunc)
    }

    function test_guiFuncPicksTemperature() {
        design._designEnableTempOutdoor = true
        design._designItemKeyTempOutdoor = "69"
        openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
        compare(guiFunc.headerTitle, dbman.guifunc_store.getLocalizedGuiFuncName(1))
        var row = entryByTag(guiFunc, "guiFuncOutdoorItem")
        compare(row.entrySelectionText, itemStore.getInstanceByKey("69").name)
        verify(row.entryEnableEdit)
        row.emitActionEntryClicked()

        compare(prefWindow.top(), items)
        compare(items.listMode, items.listModeSelect)
        compare(items.preftitle, guiFunc.headerTitle)
        compare(items.selected_id, "69")
        var types = shownRoles(items, ItemModel.ROLE_TYPE)
        verify(types.length > 0)
        compare(types.filter(function (type) { return type !== "dtp_9" }), [])
        // The current choice is marked and in view.
        var selected = cellByTag(items, "69")
        verify(selected.selected)
        verify(!cellByTag(items, "11").selected)

        cellByTag(items, "36").entryClicked(0)
        compare(prefWindow.top(), guiFunc)
        compare(design._designItemKeyTempOutdoor, "36")
        compare(design._designItemKeyTempIndoor, "")
        compare(entryByTag(guiFunc, "guiFuncOutdoorItem").entrySelectionText, itemStore.getInstanceByKey("36").name)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    function test_pickCentresSelection() {
        design._designEnableTempIndoor = true
        design._designItemKeyTempIndoor = "11"
        openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR)
        prefWindow.height = 200
        entryByTag(guiFunc, "guiFuncIndoorItem").emitActionEntryClicked()
        var row = items.rowOfKey("11")
        verify(row >= 0)
        tryVerify(function () {
            var cell = items.mainList.itemAtIndex(row)
            return cell && cell.y + cell.height > items.mainList.contentY
                   && cell.y < items.mainList.contentY + items.mainList.height
        })
        prefWindow.height = 800
    }

    function test_guiFuncRemoveAndSave() {
        design._designEnableTempIndoor = true
        design._designItemKeyTempIndoor = "11"
        openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR)
        verify(!entryByTag(guiFunc, "guiFuncOutdoorItem"))
        var row = entryByTag(guiFunc, "guiFuncIndoorItem")
        row.emitActionEditClicked()
        compare(design._designItemKeyTempIndoor, "")
        compare(row.entrySelectionText, "Choose")
        verify(!row.entryEnableEdit)
        prefWindow.toolButton()
        compare(design.saves.length, 1)
        compare(design.saves[0].indoorKey, "")
        compare(design.saves[0].indoor, true)
    }

    function test_guiFuncRows() {
        openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
        var row = entryByTag(guiFunc, "guiFuncOutdoorItem")
        verify(row.entryDisabled, "off, the item cannot be chosen")
        compare(row.entrySelectionText, "Choose")
        entryByTag(guiFunc, "guiFuncOutdoorEnable").emitActionSwitch(true)
        verify(design._designEnableTempOutdoor)
        verify(!design._designEnableTempIndoor)
        verify(!row.entryDisabled)
        // A key whose item is gone shows the placeholder.
        design._designItemKeyTempOutdoor = "999"
        compare(row.entrySelectionText, "Choose")
        prefWindow.reset()
        appcore.knxBaosMode = true
        openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
        tryVerify(function () { return entryByTag(guiFunc, "guiFuncOutdoorItem") === null })
        verify(entryByTag(guiFunc, "guiFuncOutdoorEnable"))
    }

    // --- Presence-simulation flags -------------------------------------------------------------

    function openPresSim(key, flags) {
        itemFixture.setItemFlags(key, flags)
        itemPresSim.item_key = key
        itemPresSim.headerTitleOverride = "Presence simulation-On/Off"
        prefWindow.adminWizardItemPresSim()
        compare(prefWindow.top(), itemPresSim)
    }

    function test_presSimSave_data() {
        var play = CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION
        var rec = CoreItem.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION
        return [
            { tag: "record on", flags: 0, record: true, play: undefined, sent: rec },
            { tag: "record and play on", flags: 0, record: true, play: true, sent: rec | play },
            { tag: "record off takes play along", flags: rec | play, record: false, play: undefined, sent: 0 },
            { tag: "play off", flags: rec | play, record: undefined, play: false, sent: rec },
            // Bits the page does not own stay as they are.
            { tag: "other bits kept", flags: 8 | rec, record: undefined, play: true, sent: 8 | rec | play }
        ]
    }

    function test_presSimSave(data) {
        openPresSim("1", data.flags)
        compare(itemPresSim.headerTitle, "Presence simulation-On/Off")
        if (data.record !== undefined)
            entryByTag(itemPresSim, "itemPresSimRecord").emitActionSwitch(data.record)
        if (data.play !== undefined)
            entryByTag(itemPresSim, "itemPresSimPlay").emitActionSwitch(data.play)
        compare(entryByTag(itemPresSim, "itemPresSimPlay").entryDisabled, !itemPresSim._enable_record)
        prefWindow.toolButton()
        compare(itemFixture.sent.length, 1)
        compare(itemFixture.sent[0].key, "1")
        compare(itemFixture.sent[0].json.flags, data.sent)
        compare(itemFixture.sent[0].json.name, itemStore.getInstanceByKey("1").name)
        compare(itemFixture.sent[0].json.command, "1/1/1")
        compare(prefWindow.stack.length, 0)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
        compare(itemPresSim.headerTitleOverride, "")
    }

    function test_presSimShowsStoredFlags() {
        openPresSim("2", CoreItem.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION)
        verify(entryByTag(itemPresSim, "itemPresSimRecord").entrySwitchChecked)
        verify(!entryByTag(itemPresSim, "itemPresSimPlay").entrySwitchChecked)
        verify(!entryByTag(itemPresSim, "itemPresSimPlay").entryDisabled)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    function test_presSimMissingItem() {
        itemPresSim.item_key = "999"
        prefWindow.adminWizardItemPresSim()
        verify(!itemPresSim._enable_record)
        entryByTag(itemPresSim, "itemPresSimRecord").emitActionSwitch(true)
        prefWindow.toolButton()
        compare(itemFixture.sent.length, 0)
        compare(prefWindow.top(), itemPresSim, "the page stays open")
    }

    // --- Rights ---------------------------------------------------------------------------------

    function test_rowsNeedAdminRight() {
        openItemList()
        driverFixture.setUser("0", 63 & ~CoreUser.USER_PERMISSION_ADMIN_PREF)
        var cell = items.mainList.itemAtIndex(0)
        verify(!cell.visible)
        prefWindow.prefStackPop()
        prefWindow.adminWizardItem("1")
        compare(itemDetail.mainListFilter.rowCount(), 0)
        driverFixture.setUser("99", -1)
        compare(itemDetail.mainListFilter.rowCount(), 6)
    }
}
