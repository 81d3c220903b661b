import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import Core.Elements 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "SequenceButton"
    width: 480
    height: 800
    visible: true
    when: windowShown

    // The manager as the page sees it, with the save recorded instead of sent: what the page
    // hands over is the subject here, not the items the manager makes from it.
    QtObject {
        id: recorder
        readonly property var smartbuttons: dbman.smartbuttons
        readonly property var item_store: dbman.item_store
        readonly property var element_store: dbman.element_store
        property var saved: []
        function createSmartbuttonsFrom(sm) { return dbman.createSmartbuttonsFrom(sm) }
        function updateSmartbuttons(sm) {
            saved = saved.concat([{ enabled: sm.enabled, timeout: sm.timeout, listener: sm.id_item_listen_index,
                                    rgb: sm.id_item_rgb, color: sm.value_item_rgb }])
        }
    }

    Component {
        id: pageComponent
        PrefStack_Config_Plugins_Smartbuttons {
            width: 480
            height: 800
        }
    }

    Component {
        id: timeoutComponent
        PrefStack_Config_Plugins_Smartbuttons_timeout {
            width: 480
            height: 800
        }
    }

    readonly property string listenerTag: dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_KNXSCENARIO)
    readonly property string rgbTag: dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)

    function init() {
        programStandIns.reset()
        pageFixtures.resetProject()
        appcore.baosMode = false
        recorder.saved = []
    }

    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false, database: recorder })
        prefWindow.prefStackConfigPluginsSmartbuttons = page
        page.push()
        page.visible = true
        return page
    }

    function entry(page, tag) {
        return page.mainListModel.getInstanceByProperty("entryTag", tag)
    }

    function shownTags(page) {
        page.mainListFilter.update()
        var tags = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            tags.push(page.entryAt(row).entryTag)
        return tags
    }

    function test_pageShowsTheStoredSettings() {
        var page = makePage()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS)
        compare(entry(page, "sm_enable").entrySwitchChecked, true)
        compare(entry(page, "timeout").entrySelectionText, "1min")
        compare(entry(page, "tag_item_listener").entrySelectionText, "Sequence button")
        compare(entry(page, "tag_item_rgb").entrySelectionText, "Button LED")
        compare(entry(page, "color_rgb").entryInputFieldText, "#FFFFFF")
        compare(page.editButtonLabel, "REMOVE")
        page.pop()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
    }

    // With the switch on each missing or wrong value stops the save with the entry's title.
    function test_switchOnChecksBeforeSaving_data() {
        return [
            { tag: "timeout below 30 s", timeout: 20, listener: "901", rgb: "902", color: "#FFFFFF",
              text: "Invalid value!", description: "\"Timeout\"" },
            { tag: "no listener", timeout: 60, listener: "", rgb: "902", color: "#FFFFFF",
              text: "Datapoint required!", description: "\"Datapoint \"listener\"\"" },
            { tag: "listener none", timeout: 60, listener: "none", rgb: "902", color: "#FFFFFF",
              text: "Datapoint required!", description: "\"Datapoint \"listener\"\"" },
            { tag: "no LED", timeout: 60, listener: "901", rgb: "", color: "#FFFFFF",
              text: "Datapoint required!", description: "\"Datapoint \"LED RGB\"\"" },
            { tag: "empty colour", timeout: 60, listener: "901", rgb: "902", color: "",
              text: "Invalid value!", description: "\"LED RGB colour\"" },
            { tag: "five digits", timeout: 60, listener: "901", rgb: "902", color: "#12345",
              text: "Invalid value!", description: "\"LED RGB colour\"" },
        ]
    }

    function test_switchOnChecksBeforeSaving(data) {
        var page = makePage()
        page.smTimeout = data.timeout
        page.listenerKey = data.listener
        page.rgbKey = data.rgb
        entry(page, "color_rgb").emitActionTextinputChanged(data.color)
        page.aboutToSave()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, data.text)
        compare(appcore.dialogs[0].description, data.description)
        compare(recorder.saved.length, 0)
        compare(prefWindow.popWizards, 0)
    }

    function test_saveSendsTheChosenSettings_data() {
        return [
            { tag: "on", baos: false, enabled: true, listener: "903", rgb: "902", typed: "#12abEF",
              saved: { enabled: true, timeout: 60, listener: "903", rgb: "902", color: "12;ab;EF" } },
            { tag: "longer colour is cut", baos: false, enabled: true, listener: "903", rgb: "902", typed: "#A1B2C3D4",
              saved: { enabled: true, timeout: 60, listener: "903", rgb: "902", color: "A1;B2;C3" } },
            // Off, nothing is checked and a missing colour becomes white.
            { tag: "off", baos: false, enabled: false, listener: "", rgb: "", typed: "",
              saved: { enabled: false, timeout: 60, listener: "", rgb: "", color: "FF;FF;FF" } },
            // The BAOS device has the button's datapoints itself.
            { tag: "BAOS mode", baos: true, enabled: true, listener: "", rgb: "", typed: "#00FF00",
              saved: { enabled: true, timeout: 60, listener: "", rgb: "", color: "00;FF;00" } },
        ]
    }

    function test_saveSendsTheChosenSettings(data) {
        appcore.baosMode = data.baos
        var page = makePage()
        entry(page, "sm_enable").emitActionSwitch(data.enabled)
        page.listenerKey = data.listener
        page.rgbKey = data.rgb
        entry(page, "color_rgb").emitActionTextinputChanged(data.typed)
        page.aboutToSave()
        compare(appcore.dialogs.length, 0)
        compare(recorder.saved, [data.saved])
        compare(prefWindow.popWizards, 1)
    }

    function test_datapointEntriesOnlyOutsideBaosMode() {
        var page = makePage()
        compare(shownTags(page), ["sm_enable", "timeout", "tag_item_listener", "tag_item_rgb", "color_rgb"])
        page.destroy()
        appcore.baosMode = true
        compare(shownTags(makePage()), ["sm_enable", "timeout", "color_rgb"])
    }

    // The item list opens on the entry's datapoint, narrowed to its function; its pick comes back
    // to the entry of that function, and only while this page waits for it.
    function test_datapointIsChosenFromTheItemList() {
        var page = makePage()
        var items = prefWindow.prefStackConfigVisuItems
        items.didSelection("903", listenerTag)
        compare(page.listenerKey, "901")

        entry(page, "tag_item_listener").emitActionEntryClicked()
        compare(prefWindow.pushes, ["PrefStack_Config_Visu_Items"])
        compare(items.preftitle, "Datapoint \"listener\"")
        compare(items.selected_id, "901")
        compare(items.selection_tag, listenerTag)
        compare(items.listMode, items.listModeSelect)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        items.didSelection("903", listenerTag)
        items.popped()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(page.listenerKey, "903")
        compare(entry(page, "tag_item_listener").entrySelectionText, "Hall button")

        entry(page, "tag_item_rgb").emitActionEditClicked()
        compare(page.rgbKey, "")
        compare(entry(page, "tag_item_rgb").entrySelectionText, "Choose datapoint")
        compare(entry(page, "tag_item_rgb").entryEnableEdit, false)
        entry(page, "tag_item_rgb").emitActionEntryClicked()
        compare(items.selected_id, "none")
        compare(items.selection_tag, rgbTag)
    }

    function test_timeoutPageChoosesAndSaves() {
        var page = makePage()
        var timeoutPage = createTemporaryObject(timeoutComponent, testCase, { visible: false })
        prefWindow.prefStackConfigPluginsSmartbuttonstimeout = timeoutPage
        entry(page, "timeout").emitActionEntryClicked()
        compare(prefWindow.pushes, ["PrefStack_Config_Plugins_Smartbuttons_Timeout"])
        compare(timeoutPage.selection, 60)
        compare(timeoutPage.preftitle, "Sequence button")
        timeoutPage.visible = true

        var titles = []
        var marked = []
        for (var row = 0; row < timeoutPage.mainListFilter.rowCount(); ++row) {
            titles.push(timeoutPage.entryAt(row).entryTitle)
            if (timeoutPage.entryAt(row).entrySelected)
                marked.push(timeoutPage.entryAt(row).entryTitle)
        }
        compare(titles, ["30s", "1min", "2min", "5min"])
        compare(marked, ["1min"])
        compare(timeoutPage.headerTitle, "Timeout")

        timeoutPage.entryAt(3).emitActionEntryClicked()
        compare(timeoutPage.selection, 300)
        compare(prefWindow.pops, 1)
        compare(page.smTimeout, 300)
        compare(entry(page, "timeout").entrySelectionText, "5min")

        // The tool button on the timeout page saves the sequence button page.
        timeoutPage.aboutToSave()
        compare(recorder.saved.length, 1)
        compare(recorder.saved[0].timeout, 300)
    }
}
