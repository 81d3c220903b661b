import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.AppCore 1.0

// The preference window over stand-in pages: pushing by name, the page making in the background,
// wizards and their exit depths, the back and tool buttons.
TestCase {
    id: testCase
    name: "PrefWindow"
    when: windowShown
    visible: true
    width: 480
    height: 800

    property var window: null

    function makeWindow() {
        var component = Qt.createComponent("qrc:/main_pref.qml")
        compare(component.status, Component.Ready, component.errorString())
        var made = createTemporaryObject(component, testCase, {
            "width": 480, "height": 800,
            "viewFolder": programStandIns.stubFolder,
            "controlsFolder": programStandIns.stubFolder
        })
        verify(made)
        return made
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        prefFixtures.takeErrors()
        window = makeWindow()
    }

    function page(name) {
        return window.page(name)
    }

    function stack() {
        return findChild(window, "prefStack")
    }

    function calls(name) {
        return programStandIns.callsNamed(name).length
    }

    // Clicks need a settled stack: a transition still running moves the page under the mouse.
    function settle() {
        tryCompare(stack(), "busy", false)
    }

    function test_tableHoldsEveryPageUnderItsId() {
        compare(window.pageTable.length, 81)
        var names = {}
        for (var i = 0; i < window.pageTable.length; ++i) {
            var row = window.pageTable[i]
            verify(!(row[0] in names), "twice: " + row[0])
            names[row[0]] = true
            verify(row[2] in window, "no property " + row[2])
            // The id is the view's name in lower camel case; the second item list goes by its own name.
            var view = row[1] === "" || row[1] === "PrefStack_Config_Visu_Items" ? row[0] : row[1]
            compare(row[2], view.charAt(0).toLowerCase() + view.substring(1).replace(/_/g, ""))
        }
        compare(prefFixtures.takeErrors(), [])
    }

    function test_firstPageComesWithTheWindowTheRestAfterReady() {
        compare(stack().depth, 1)
        compare(stack().currentItem, page("PrefStack_Main"))
        compare(window.getTitle(), "PrefStack_Main")
        verify(!window.pagesComplete())
        wait(50)
        compare(page("PrefStack_Config_Main"), null)

        programStandIns.appcore.appGuiStatus = AppCore.APP_GUI_STATUS_READY
        tryVerify(function () { return window.pagesComplete() }, 5000)
        verify(page("PrefStack_Config_Visu_Room_Detail"))
        compare(window.prefStackConfigVisuRoomDetail, page("PrefStack_Config_Visu_Room_Detail"))
        // The item list twice: two objects of one view.
        verify(window.prefStackConfigVisuElementDetailFunctionsItemSelection !== window.prefStackConfigVisuItems)
        // Views that are not there stay absent without a word.
        compare(window.prefStackConfigRules, null)
        compare(prefFixtures.takeErrors(), [])
    }

    // The window reports its pages once, when every one is made: the last ones are still being
    // incubated when the last is started, and they count too.
    function test_reportCountsEveryPageMade() {
        prefFixtures.takeInfos()
        programStandIns.appcore.appGuiStatus = AppCore.APP_GUI_STATUS_READY
        tryVerify(function () { return window.pagesComplete() }, 5000)
        var made = 0
        for (var i = 0; i < window.pageTable.length; ++i) {
            if (window.page(window.pageTable[i][0]))
                ++made
        }
        var reports = prefFixtures.takeInfos().filter(function (line) { return line.indexOf("settings pages") >= 0 })
        compare(reports, ["main_pref: " + made + " of " + window.pageTable.length
                          + " settings pages started, the others have no view"])
    }

    // A hidden window makes no page, not even once the program is on screen; shown, it has its
    // first one and the others follow.
    function test_hiddenWindowMakesItsFirstPageWhenShown() {
        var component = Qt.createComponent("qrc:/main_pref.qml")
        var hidden = createTemporaryObject(component, testCase, {
            "visible": false, "width": 480, "height": 800,
            "viewFolder": programStandIns.stubFolder, "controlsFolder": programStandIns.stubFolder
        })
        var hiddenStack = findChild(hidden, "prefStack")
        programStandIns.appcore.appGuiStatus = AppCore.APP_GUI_STATUS_READY
        wait(50)
        compare(hidden.page("PrefStack_Main"), null)
        compare(hidden.page("PrefStack_Config_Main"), null)
        compare(hiddenStack.depth, 0)
        hidden.visible = true
        compare(hiddenStack.depth, 1)
        compare(hiddenStack.currentItem, hidden.page("PrefStack_Main"))
        compare(hidden.getTitle(), "PrefStack_Main")
        tryVerify(function () { return hidden.pagesComplete() }, 5000)
    }

    // The root window loads the preference window asynchronously: the first page comes a moment
    // after the window and is shown all the same.
    function test_firstPageInAnAsynchronousLoader() {
        var loader = createTemporaryQmlObject("import QtQuick 2.15; Loader { asynchronous: true; width: 480; height: 800 }",
                                              testCase)
        loader.setSource("qrc:/main_pref.qml", { "viewFolder": programStandIns.stubFolder,
                                                 "controlsFolder": programStandIns.stubFolder })
        tryCompare(loader, "status", Loader.Ready)
        var loaded = loader.item
        tryVerify(function () { return loaded.page("PrefStack_Main") !== null })
        var loadedStack = findChild(loaded, "prefStack")
        compare(loadedStack.depth, 1)
        compare(loadedStack.currentItem, loaded.page("PrefStack_Main"))
        compare(loaded.getTitle(), "PrefStack_Main")
    }

    function test_firstPushMakesEveryPage() {
        window.prefStackPush("PrefStack_Config_Main", true)
        verify(window.pagesComplete())
        compare(stack().currentItem, page("PrefStack_Config_Main"))
        compare(page("PrefStack_Config_Main").pushes, 1)
        verify(page("PrefStack_Config_Driver_Knx"))
    }

    function test_pushByName_data() {
        return [
            { tag: "plain name", name: "PrefStack_Config_Main", pushed: true },
            { tag: "timeout page, upper-case T", name: "PrefStack_Config_Plugins_Smartbuttons_Timeout", pushed: true },
            { tag: "timeout page by its view name", name: "PrefStack_Config_Plugins_Smartbuttons_timeout", pushed: false },
            { tag: "interface page, lower-case s", name: "PrefStack_Config_Driver_Knx_Interface_selection", pushed: true },
            { tag: "interface page by its view name", name: "PrefStack_Config_Driver_Knx_Interface_Selection", pushed: false },
            { tag: "item choice of a function", name: "PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection", pushed: true },
            { tag: "view not in the tree", name: "PrefStack_Config_Rules", pushed: false },
            { tag: "runtime detail view", name: "TimeSchedule_Overview", pushed: false },
            { tag: "no such name", name: "prefstack_config_main", pushed: false }
        ]
    }

    function test_pushByName(data) {
        window.prefStackPush(data.name, true)
        var errors = prefFixtures.takeErrors()
        if (data.pushed) {
            compare(stack().depth, 2)
            compare(stack().currentItem, page(data.name))
            compare(stack().currentItem.pushes, 1)
            compare(errors, [])
        } else {
            compare(stack().depth, 1)
            compare(errors, ["Failed to push " + data.name + " on prestack, there is no id for this name!"])
        }
    }

    // An editor names the page in its push hook, while a wizard keeps the window hidden: the bar
    // shows that name, not the one the page had from the editor's last use.
    function test_titleNamedByThePushHook() {
        window.prefStackPush("PrefStack_Config_Main", true)
        window.prefStackPop(null, true)
        page("PrefStack_Config_Main").titleOnPush = "Anna"
        window.prefStackPush("PrefStack_Config_Main", true)
        compare(window.getTitle(), "Anna")
    }

    function test_popCallsThePagesHook() {
        window.prefStackPush("PrefStack_Config_Main", true)
        window.prefStackPush("PrefStack_Config_Datapoints", true)
        window.prefStackPush("PrefStack_Config_Datapoint_Ets_Import", true)
        compare(window.prefStackCurrentIndex(), 3)
        window.prefStackPop(1, true)
        compare(window.prefStackCurrentIndex(), 1)
        compare(page("PrefStack_Config_Datapoint_Ets_Import").pops, 1)
        window.prefStackPop(null, true)
        compare(page("PrefStack_Config_Main").pops, 1)
        compare(stack().currentItem, page("PrefStack_Main"))
        // The first page stays.
        window.prefStackPop(null, true)
        compare(stack().depth, 1)
    }

    function test_wizard_data() {
        var save = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        return [
            { tag: "new room", call: "adminWizardBaisc", arg: AppCore.PREF_WIZARD_TYPE_ROOM, page: "PrefStack_Config_Visu_Room_Detail",
              mode: AppCore.PREF_MODE_WIZARD_BASIC, tool: save, property: "element", value: null },
            { tag: "new element", call: "adminWizardBaisc", arg: AppCore.PREF_WIZARD_TYPE_ELEMENT, page: "PrefStack_Config_Visu_Element_Detail",
              mode: AppCore.PREF_MODE_WIZARD_BASIC, tool: save, property: "element", value: null },
            { tag: "advanced room", call: "adminWizardAdvanced", arg: "room1", page: "PrefStack_Config_Visu_Room_Detail",
              mode: AppCore.PREF_MODE_WIZARD_ADVANCED, tool: save, property: "element", value: programStandIns.appcore.room },
            { tag: "advanced element", call: "adminWizardAdvanced", arg: "light1", page: "PrefStack_Config_Visu_Element_Detail",
              mode: AppCore.PREF_MODE_WIZARD_ADVANCED, tool: save, property: "element", value: programStandIns.appcore.light },
            { tag: "functions", call: "adminWizardFunctions", arg: "light1", page: "PrefStack_Config_Visu_Element_Detail_Functions",
              mode: AppCore.PREF_MODE_WIZARD_FUNCTIONS, tool: save, property: "element", value: programStandIns.appcore.light },
            { tag: "item", call: "adminWizardItem", arg: "17", page: "PrefStack_Config_Visu_Item_Detail",
              mode: AppCore.PREF_MODE_WIZARD_ITEM, tool: save, property: "itemKey", value: "17" },
            { tag: "KNX driver", call: "adminWizardDriverKnx", arg: "knx1", page: "PrefStack_Config_Driver_Knx",
              mode: AppCore.PREF_MODE_STANDARD, tool: save, property: "_driver_key", value: "knx1" },
            { tag: "ETS import", call: "adminWizardEtsImportProcess", arg: undefined, page: "PrefStack_Config_Datapoint_Ets_Import_S1",
              mode: AppCore.PREF_MODE_STANDARD, tool: AppCore.PREF_NAVBAR_TOOLBTN_NEXT, property: "", value: undefined }
        ]
    }

    function test_wizard(data) {
        window.prefStackPush("PrefStack_Config_Main", true)
        window[data.call](data.arg)
        compare(stack().currentItem, page(data.page))
        compare(stack().depth, 3)
        compare(window.prefStackExitDepth, [3])
        compare(window.prefWizardMode, data.mode)
        compare(window.navBarToolBtnType, data.tool)
        compare(calls("lockRuntime"), 1)
        if (data.property !== "")
            compare(page(data.page)[data.property], data.value)
        compare(prefFixtures.takeErrors(), [])
    }

    function test_itemWizardInsideTheFunctionsWizardKeepsItsMode() {
        window.adminWizardFunctions("light1")
        window.adminWizardItem("17")
        compare(window.prefWizardMode, AppCore.PREF_MODE_WIZARD_FUNCTIONS)
        compare(window.prefStackExitDepth, [2, 3])
        window.resetWizardMode()
        compare(window.prefWizardMode, AppCore.PREF_MODE_STANDARD)
        compare(window.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    // The back button goes back inside the inner wizard and closes only at the depth it recorded.
    function test_nestedWizardsCloseAtTheInnerDepth() {
        var back = findChild(window, "prefBackArea")
        var icon = findChild(window, "prefBackButton")
        window.adminWizardFunctions("light1")
        window.adminWizardItem("17")
        window.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
        settle()
        compare(stack().depth, 4)
        compare(String(icon.controlIconImage.source), String(ThemeMan.sourcePrefNavBarBack))

        mouseClick(back)
        settle()
        compare(stack().depth, 3)
        compare(calls("hidePrefs"), 0)
        compare(String(icon.controlIconImage.source), String(ThemeMan.sourcePrefNavBarCancel))

        mouseClick(back)
        compare(calls("hidePrefs"), 1)
        compare(stack().depth, 3)

        // What the root window does once the window has slid out: leave the inner wizard.
        window.prefStackExitDepth = [2]
        window.prefStackPop(1, true)
        compare(String(icon.controlIconImage.source), String(ThemeMan.sourcePrefNavBarCancel))
        mouseClick(back)
        compare(calls("hidePrefs"), 2)
        compare(stack().depth, 2)
    }

    function test_backButtonTypes_data() {
        return [
            { tag: "back", type: AppCore.PREF_NAVBAR_BACKBTN_BACK, depth: 1, hides: 0 },
            { tag: "close", type: AppCore.PREF_NAVBAR_BACKBTN_CLOSE, depth: 2, hides: 1 },
            { tag: "none", type: AppCore.PREF_NAVBAR_BACKBTN_NONE, depth: 2, hides: 0 }
        ]
    }

    function test_backButtonTypes(data) {
        window.prefStackPush("PrefStack_Config_Devices", true)
        window.navBarBackBtnType = data.type
        mouseClick(findChild(window, "prefBackArea"))
        settle()
        compare(stack().depth, data.depth)
        compare(calls("hidePrefs"), data.hides)
    }

    function test_doubleClickOnTheToolButtonSavesOnce() {
        window.adminWizardBaisc(AppCore.PREF_WIZARD_TYPE_ROOM)
        var room = page("PrefStack_Config_Visu_Room_Detail")
        var tool = findChild(window, "prefToolArea")
        verify(findChild(window, "prefToolButton").visible)
        mouseDoubleClickSequence(tool)
        mouseClick(tool)
        tryCompare(room, "saves", 1)
        wait(400)
        compare(room.saves, 1)
        mouseClick(tool)
        tryCompare(room, "saves", 2)
        compare(calls("hidePrefs"), 0)
    }

    function test_toolButtonWithoutHookEndsTheWizard() {
        window.adminWizardUser()
        compare(stack().currentItem, page("PrefStack_Config_Auth_User_Detail"))
        mouseClick(findChild(window, "prefToolArea"))
        tryVerify(function () { return calls("hidePrefs") === 1 })
    }

    function test_nextButtonCallsTheNextHook() {
        window.adminWizardEtsImportProcess()
        mouseClick(findChild(window, "prefToolArea"))
        tryCompare(page("PrefStack_Config_Datapoint_Ets_Import_S1"), "nexts", 1)
    }

    function test_longPressOnBackGoesToTheFirstPage() {
        window.prefStackPush("PrefStack_Config_Main", true)
        window.prefStackPush("PrefStack_Config_Datapoints", true)
        window.prefStackPush("PrefStack_Config_Datapoint_Ets_Import", true)
        window.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        window.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_BACK
        var back = findChild(window, "prefBackArea")
        mousePress(back)
        wait(900)
        mouseRelease(back)
        settle()
        compare(stack().depth, 1)
        compare(stack().currentItem, page("PrefStack_Main"))
        // Each dropped page hears it was popped, once.
        compare(page("PrefStack_Config_Main").pops, 1)
        compare(page("PrefStack_Config_Datapoints").pops, 1)
        compare(page("PrefStack_Config_Datapoint_Ets_Import").pops, 1)
        compare(window.navBarBackBtnType, AppCore.PREF_NAVBAR_BACKBTN_AUTO)
        compare(window.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        // The release after the long press is no click.
        compare(calls("hidePrefs"), 0)
    }

    function test_showEtsImport() {
        window.prefStackPush("PrefStack_Config_Devices", true)
        window.showEtsImport()
        compare(stack().depth, 4)
        compare(stack().get(1), page("PrefStack_Config_Main"))
        compare(stack().get(2), page("PrefStack_Config_Datapoints"))
        var ets = page("PrefStack_Config_Datapoint_Ets_Import")
        compare(stack().currentItem, ets)
        compare(ets.inits, 0)
        window.showEtsImport()
        compare(stack().depth, 4)
        compare(ets.inits, 1)
    }

    function test_toolbarShieldAndAddButton() {
        var shield = findChild(window, "prefToolbarShield")
        window.disableToolbar(true)
        verify(shield.visible)
        compare(findChild(window, "prefNavBar").opacity, 0.5)
        window.disableToolbar(false)
        verify(!shield.visible)
        compare(findChild(window, "prefNavBar").opacity, 1)

        var added = 0
        window.addItem.connect(function () { ++added })
        var add = findChild(window, "prefAddButton")
        verify(!add.visible)
        window.visibleToolBtnAdd = true
        window.disableToolBtnAdd = true
        mouseClick(add)
        compare(added, 0)
        window.disableToolBtnAdd = false
        mouseClick(add)
        compare(added, 1)
    }
}
