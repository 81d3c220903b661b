import QtQuick 2.15
import QtTest 1.2
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

TestCase {
    id: testCase
    name: "ClientPrefPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var clientMenu: prefWindow.prefStackClient
    readonly property var langPage: prefWindow.prefStackClientLang
    readonly property var autostartPage: prefWindow.prefStackClientAutostart
    readonly property var dateTimeMenu: prefWindow.prefStackConfigDateTime
    readonly property var astroMenu: prefWindow.prefStackConfigDateTimeAstroclock
    readonly property var synchPage: prefWindow.prefStackConfigDateTimeSynchronization
    readonly property var modePage: prefWindow.prefStackConfigDateTimeSynchronizationMode
    readonly property var itemList: prefWindow.prefStackConfigVisuItems

    readonly property var demoClock: ({ "enabled": true, "mode": 0, "init_read": 0, "id_item_time": "72",
                                        "id_item_date": "73", "id_item_datetime": "", "time_to_write": 300,
                                        "date_to_write": 3600, "datetime_to_write": 0 })
    property bool disclaimerWas: false

    function initTestCase() {
        disclaimerWas = ThemeMan.disclaimerUpdateEnable
    }
    function cleanupTestCase() {
        ThemeMan.disclaimerUpdateEnable = disclaimerWas
    }

    function init() {
        prefWindow.reset()
        appcore.reset()
        clientPrefFixture.reset()
        ThemeMan.disclaimerUpdateEnable = true
        prefWindow.parent = testCase
    }

    // The rows a page shows, as its delegates draw them.
    function shownTags(page) {
        var list = page.mainList
        list.forceLayout()
        var tags = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            verify(cell, "row " + row + " is drawn")
            if (cell.visible && cell.height > 0)
                tags.push(cell.tag)
        }
        return tags
    }

    function cellByTag(page, tag) {
        var list = page.mainList
        list.forceLayout()
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.tag === tag)
                return cell
        }
        return null
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    function callNames() {
        return appcore.calls.map(function (call) { return call.name })
    }

    function openClientMenu() {
        prefWindow.prefStackPush("PrefStack_Client")
        compare(prefWindow.top(), clientMenu)
    }

    // Opens the synchronisation editor on a clock driver as the core holds it.
    function openSynch(clock) {
        verify(clientPrefFixture.answerClock(clock))
        prefWindow.prefStackPush("PrefStack_Config_DateTime")
        entryByTag(dateTimeMenu, "datetime_synchronization").emitActionEntryClicked()
        compare(prefWindow.top(), synchPage)
    }

    function withClock(changes) {
        var clock = JSON.parse(JSON.stringify(demoClock))
        for (var key in changes)
            clock[key] = changes[key]
        return clock
    }

    // --- Client menu -----------------------------------------------------------------------------

    function test_clientMenuRows_data() {
        var all = ["client_Lang_selection", "client_theme_selection", "client_log", "client_demo_mode",
                   "client_software_update"]
        return [
            { tag: "designer", set: {}, disclaimer: true, rows: all },
            { tag: "panel with autostart", set: { isBrandDevice: true, autostartEnable: true }, disclaimer: true,
              rows: ["client_theme_selection", "client_autostart_selection", "client_log", "client_demo_mode",
                     "client_software_update"] },
            { tag: "autostart off the panel", set: { autostartEnable: true }, disclaimer: true, rows: all },
            { tag: "panel client", set: { isBrandClient: true }, disclaimer: true, rows: all.slice(1) },
            { tag: "no log, demo or hint", set: { logEnable: false, demoModeAvailable: false }, disclaimer: false,
              rows: ["client_Lang_selection", "client_theme_selection"] }
        ]
    }

    function test_clientMenuRows(data) {
        for (var key in data.set)
            appcore[key] = data.set[key]
        ThemeMan.disclaimerUpdateEnable = data.disclaimer
        openClientMenu()
        compare(clientMenu.preftitle, "App")
        compare(shownTags(clientMenu), data.rows)
    }

    function test_clientMenuTexts() {
        appcore.isBrandDevice = true
        appcore.autostartEnable = true
        dbman.user_pref.autostart = UserPref.AUTOSTART_MODE_ANDROID_BACKGROUND
        dbman.user_pref.theme = 1
        openClientMenu()
        compare(cellByTag(clientMenu, "client_autostart_selection").selectionText, "Background")
        compare(cellByTag(clientMenu, "client_autostart_selection").subtitle, "Automatically start Tavodesk")
        compare(cellByTag(clientMenu, "client_theme_selection").selectionText, ThemeMan.getLocalizedThemeName(1))
        appcore.isBrandDevice = false
        compare(cellByTag(clientMenu, "client_Lang_selection").selectionText, "Auto")
        dbman.user_pref.language = "de_DE"
        tryCompare(cellByTag(clientMenu, "client_Lang_selection"), "selectionText", "German")
    }

    // Each sub-page carries the menu's title.
    function test_subPagesTakeTheMenuTitle_data() {
        return [
            { tag: "language", row: "client_Lang_selection", page: "prefStackClientLang" },
            { tag: "design", row: "client_theme_selection", page: "prefStackClientTheme" },
            { tag: "log", row: "client_log", page: "prefStackClientLog" },
            { tag: "autostart", row: "client_autostart_selection", page: "prefStackClientAutostart" }
        ]
    }

    function test_subPagesTakeTheMenuTitle(data) {
        appcore.isBrandDevice = data.page === "prefStackClientAutostart"
        appcore.autostartEnable = true
        openClientMenu()
        prefWindow[data.page].preftitle = ""
        entryByTag(clientMenu, data.row).emitActionEntryClicked()
        compare(prefWindow.top(), prefWindow[data.page])
        compare(prefWindow.top().preftitle, "App")
        compare(prefWindow.title, "App")
    }

    // The switch shows whether the hint appears; the file keeps whether it is no longer wanted.
    function test_softwareUpdateHint() {
        openClientMenu()
        var cell = cellByTag(clientMenu, "client_software_update")
        verify(cell.setSwitchChecked, "shown while discl_update is false")
        entryByTag(clientMenu, "client_software_update").emitActionSwitch(false)
        compare(dbman.user_pref.discl_update, true)
        compare(clientPrefFixture.userPrefFile().discl_update, true)
        tryCompare(cellByTag(clientMenu, "client_software_update"), "setSwitchChecked", false)
        entryByTag(clientMenu, "client_software_update").emitActionSwitch(true)
        compare(clientPrefFixture.userPrefFile().discl_update, false)
    }

    function test_demoSwitchSavesThenSwitches() {
        openClientMenu()
        entryByTag(clientMenu, "client_demo_mode").emitActionSwitch(true)
        compare(clientPrefFixture.userPrefFile().demo_mode, true)
        compare(appcore.callsNamed("demo_modeChanged").length, 0, "the switch waits for its animation")
        tryVerify(function () { return appcore.callsNamed("demo_modeChanged").length === 1 }, 1000)
        compare(appcore.callsNamed("demo_modeChanged")[0].args[0], true)

        // Back and forth within the delay: only the last choice is carried out.
        appcore.calls = []
        entryByTag(clientMenu, "client_demo_mode").emitActionSwitch(false)
        entryByTag(clientMenu, "client_demo_mode").emitActionSwitch(true)
        entryByTag(clientMenu, "client_demo_mode").emitActionSwitch(false)
        compare(clientPrefFixture.userPrefFile().demo_mode, false)
        wait(400)
        compare(appcore.callsNamed("demo_modeChanged").length, 1)
        compare(appcore.callsNamed("demo_modeChanged")[0].args[0], false)
    }

    // Locked only while the panel's BAOS interface is in ETS programming mode.
    function test_demoSwitchLock_data() {
        return [
            { tag: "programming the panel", baos: true, progSwitch: true, panel: true, prog: true, locked: true },
            { tag: "not in programming mode", baos: true, progSwitch: true, panel: true, prog: false, locked: false },
            { tag: "not on the panel", baos: true, progSwitch: true, panel: false, prog: true, locked: false },
            { tag: "no programming switch", baos: true, progSwitch: false, panel: true, prog: true, locked: false },
            { tag: "not BAOS", baos: false, progSwitch: true, panel: true, prog: true, locked: false }
        ]
    }

    function test_demoSwitchLock(data) {
        appcore.knxBaosMode = data.baos
        appcore.knxBaosSoftwareProgSwitch = data.progSwitch
        appcore.isBrandDevice = data.panel
        clientPrefFixture.setBaosEtsProgMode(data.prog)
        openClientMenu()
        compare(cellByTag(clientMenu, "client_demo_mode").disabled, data.locked)
    }

    // --- Language and autostart --------------------------------------------------------------------

    function test_languageIsSavedBeforeItLoads_data() {
        return [
            { tag: "another language", language: "de_DE" },
            { tag: "the language already set", language: "auto" }
        ]
    }

    function test_languageIsSavedBeforeItLoads(data) {
        openClientMenu()
        entryByTag(clientMenu, "client_Lang_selection").emitActionEntryClicked()
        compare(prefWindow.top(), langPage)
        compare(langPage.headerTitle, "Language")
        verify(cellByTag(langPage, "auto").selected)
        verify(!cellByTag(langPage, "de_DE").selected)

        cellByTag(langPage, data.language).entryClicked(0)
        compare(callNames(), ["showLoadingScreen", "setLanguage", "hideLoadingScreen"])
        compare(appcore.calls[0].args[0], AppCore.LSLID_NOLOCK)
        compare(appcore.calls[1].args[0], data.language, "the file holds the language when it loads")
        compare(dbman.user_pref.language, data.language)
        compare(prefWindow.top(), clientMenu)
        compare(langPage.mainListModel, null)
    }

    function test_autostartChoice() {
        dbman.user_pref.autostart = UserPref.AUTOSTART_MODE_ANDROID_FOREGROUND
        prefWindow.prefStackPush("PrefStack_Client")
        prefWindow.prefStackPush("PrefStack_Client_Autostart")
        compare(autostartPage.headerTitle, "Autostart")
        compare(shownTags(autostartPage), ["0", "1", "2"])
        verify(cellByTag(autostartPage, "1").selected)
        verify(!cellByTag(autostartPage, "0").selected)
        var background = cellByTag(autostartPage, "2")
        compare(background.title, "Background")
        background.entryClicked(0)
        compare(clientPrefFixture.userPrefFile().autostart, 2)
        compare(prefWindow.top(), clientMenu)
    }

    // --- Date and time menus -----------------------------------------------------------------------

    function test_dateTimeMenu() {
        prefWindow.prefStackPush("PrefStack_Config_DateTime")
        compare(dateTimeMenu.preftitle, "Date/time")
        compare(shownTags(dateTimeMenu), ["datetime_astroclock", "datetime_synchronization"])
        entryByTag(dateTimeMenu, "datetime_astroclock").emitActionEntryClicked()
        compare(prefWindow.top(), astroMenu)
        prefWindow.prefStackPop()
        entryByTag(dateTimeMenu, "datetime_synchronization").emitActionEntryClicked()
        compare(prefWindow.top(), synchPage)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(appcore.callsNamed("lockRuntime").length, 1)
    }

    function test_astroclockStatusFollowsTheSetting() {
        prefWindow.prefStackPush("PrefStack_Config_DateTime_Astroclock")
        compare(astroMenu.preftitle, "Astronomical clock")
        verify(dbman.general.enable_astro)
        verify(!cellByTag(astroMenu, "astroclock_status").disabled)
        dbman.general.enable_astro = false
        tryCompare(cellByTag(astroMenu, "astroclock_status"), "disabled", true)
        dbman.general.enable_astro = true
        tryCompare(cellByTag(astroMenu, "astroclock_status"), "disabled", false)
        entryByTag(astroMenu, "astroclock_status").emitActionEntryClicked()
        compare(prefWindow.top(), prefWindow.prefStackConfigDateTimeAstroclockStatus)
    }

    function test_astroclockSettingsOpenTheWizard() {
        prefWindow.prefStackPush("PrefStack_Config_DateTime_Astroclock")
        entryByTag(astroMenu, "astroclock_settings").emitActionEntryClicked()
        compare(prefWindow.top(), prefWindow.prefStackConfigDateTimeAstroclockPref)
        compare(prefWindow.title, "Astronomical clock")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    // --- Synchronisation editor --------------------------------------------------------------------

    function test_synchLoadsMinutes() {
        openSynch(demoClock)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION)
        compare(prefWindow.title, "Date/time synchronization")
        compare(shownTags(synchPage), ["synch_enable", "synch_mode", "clock_time", "clock_date", "clock_datetime",
                                       "synch_time_interval", "synch_date_interval", "synch_datetime_interval"])
        verify(cellByTag(synchPage, "synch_enable").setSwitchChecked)
        compare(cellByTag(synchPage, "synch_mode").selectionText, "KNX Quillon --> bus")
        compare(cellByTag(synchPage, "clock_time").selectionText, "SYSTEM.Time")
        compare(cellByTag(synchPage, "clock_date").selectionText, "SYSTEM.Date")
        compare(cellByTag(synchPage, "clock_datetime").selectionText, "Choose datapoint")
        verify(cellByTag(synchPage, "clock_time").editControl, "a linked datapoint can be removed")
        verify(!cellByTag(synchPage, "clock_datetime").editControl)
        compare(cellByTag(synchPage, "synch_time_interval").setInputFieldText, "5")
        compare(cellByTag(synchPage, "synch_date_interval").setInputFieldText, "60")
        compare(cellByTag(synchPage, "synch_datetime_interval").setInputFieldText, "0")
        prefWindow.prefStackPop()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
    }

    function test_synchNonPositiveIntervalShowsZero() {
        openSynch(withClock({ "time_to_write": -60, "date_to_write": 0 }))
        compare(cellByTag(synchPage, "synch_time_interval").setInputFieldText, "0")
        compare(cellByTag(synchPage, "synch_date_interval").setInputFieldText, "0")
    }

    // What the fields hold, in minutes, goes out in seconds.
    function test_synchSavesSeconds_data() {
        return [
            { tag: "minutes", time: "7", date: "120", datetime: "1", seconds: [420, 7200, 60] },
            { tag: "empty fields save 0", time: "", date: "", datetime: "", seconds: [0, 0, 0] },
            { tag: "zero switches sending off", time: "0", date: "00", datetime: "0", seconds: [0, 0, 0] }
        ]
    }

    function test_synchSavesSeconds(data) {
        openSynch(demoClock)
        entryByTag(synchPage, "synch_time_interval").emitActionTextinputChanged(data.time)
        entryByTag(synchPage, "synch_date_interval").emitActionTextinputChanged(data.date)
        entryByTag(synchPage, "synch_datetime_interval").emitActionTextinputChanged(data.datetime)
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks.length, 1)
        var sent = clientPrefFixture.clocks[0]
        compare([sent.time_to_write, sent.date_to_write, sent.datetime_to_write], data.seconds)
        compare(sent.enabled, true)
        compare(sent.mode, 0)
        compare(prefWindow.popWizards, 1)
        compare(prefWindow.top(), dateTimeMenu)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
    }

    // An interval the page shows rounded down and nobody touched goes back as it came; so does the
    // start-up read the page does not show.
    function test_synchKeepsWhatItCannotShow() {
        openSynch(withClock({ "time_to_write": 90, "init_read": 1 }))
        compare(cellByTag(synchPage, "synch_time_interval").setInputFieldText, "1")
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks[0].time_to_write, 90)
        compare(clientPrefFixture.clocks[0].date_to_write, 3600)
        compare(clientPrefFixture.clocks[0].init_read, 1)

        openSynch(withClock({ "time_to_write": 90 }))
        entryByTag(synchPage, "synch_time_interval").emitActionTextinputChanged("2")
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks[1].time_to_write, 120)
    }

    // More minutes than the core can count in seconds are refused, and nothing is sent.
    function test_synchRefusesAnIntervalTooLong() {
        openSynch(demoClock)
        entryByTag(synchPage, "synch_date_interval").emitActionTextinputChanged("35791395")
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].title, "Invalid value!")
        verify(appcore.dialogs[0].text.indexOf("Send date interval") >= 0, appcore.dialogs[0].text)
        compare(clientPrefFixture.clocks.length, 0)
        compare(prefWindow.top(), synchPage)

        entryByTag(synchPage, "synch_date_interval").emitActionTextinputChanged("35791394")
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks.length, 1)
        compare(clientPrefFixture.clocks[0].date_to_write, 35791394 * 60)
    }

    function test_synchFieldTakesDigitsOnly() {
        openSynch(demoClock)
        var field = cellByTag(synchPage, "synch_time_interval").inputField
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Minus)
        keyClick(Qt.Key_5)
        compare(field.text, "15")
        compare(synchPage.intervalTime, "15")
    }

    function test_synchDisabledRows_data() {
        return [
            { tag: "off", enabled: false, mode: 0,
              disabled: [false, true, true, true, true, true, true, true] },
            { tag: "panel to bus", enabled: true, mode: 0,
              disabled: [false, false, false, false, false, false, false, false] },
            { tag: "bus to panel", enabled: true, mode: 1,
              disabled: [false, false, false, false, false, true, true, true] }
        ]
    }

    function test_synchDisabledRows(data) {
        openSynch(withClock({ "enabled": data.enabled, "mode": data.mode }))
        var tags = ["synch_enable", "synch_mode", "clock_time", "clock_date", "clock_datetime",
                    "synch_time_interval", "synch_date_interval", "synch_datetime_interval"]
        compare(tags.map(function (tag) { return cellByTag(synchPage, tag).disabled }), data.disabled)
        // Switched off, a linked datapoint cannot be removed either.
        compare(cellByTag(synchPage, "clock_time").editControl, data.enabled)
    }

    function test_synchSwitchRefreshesTheRows() {
        openSynch(withClock({ "enabled": false }))
        verify(cellByTag(synchPage, "synch_mode").disabled)
        entryByTag(synchPage, "synch_enable").emitActionSwitch(true)
        tryCompare(cellByTag(synchPage, "synch_mode"), "disabled", false)
        tryCompare(cellByTag(synchPage, "synch_time_interval"), "disabled", false)
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks[0].enabled, true)
    }

    // In BAOS mode the program keeps the datapoints itself: they are hidden, and what was loaded
    // goes back unchanged.
    function test_synchBaosModeKeepsHiddenValues() {
        appcore.knxBaosMode = true
        openSynch(withClock({ "datetime_to_write": 1800 }))
        compare(shownTags(synchPage), ["synch_enable", "synch_mode", "synch_time_interval", "synch_date_interval"])
        prefWindow.toolButton()
        var sent = clientPrefFixture.clocks[0]
        compare(sent.datetime_to_write, 1800)
        compare(sent.id_item_time, "72")
        compare(sent.id_item_date, "73")
    }

    function test_synchDatapointPickAndRemove() {
        openSynch(demoClock)
        entryByTag(synchPage, "clock_time").emitActionEntryClicked()
        compare(prefWindow.top(), itemList)
        compare(itemList.listMode, itemList.listModeSelect)
        compare(itemList.selected_id, "72")
        compare(itemList.selection_tag, "clock_time")
        compare(itemList.preftitle, "Time datapoint")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        itemList.pick("10")
        compare(prefWindow.top(), synchPage)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(cellByTag(synchPage, "clock_time").selectionText, dbman.item_store.getInstanceByKey("10").name)

        // Nothing linked yet: the list marks no row.
        entryByTag(synchPage, "clock_datetime").emitActionEntryClicked()
        compare(itemList.selected_id, "none")
        itemList.pick("11")
        compare(synchPage.keyDatetime, "11")

        entryByTag(synchPage, "clock_date").emitActionEditClicked()
        compare(synchPage.keyDate, "")
        tryCompare(cellByTag(synchPage, "clock_date"), "selectionText", "Choose datapoint")
        verify(!cellByTag(synchPage, "clock_date").editControl)
        // The item list's pick reaches this page only while it asked for one.
        itemList.didSelection("12", "clock_time")
        compare(synchPage.keyTime, "10")

        entryByTag(synchPage, "synch_enable").emitActionSwitch(false)
        prefWindow.toolButton()
        var sent = clientPrefFixture.clocks[0]
        compare(sent.enabled, false)
        compare(sent.time_to_write, 300)
    }

    function test_synchModeChoice() {
        openSynch(demoClock)
        entryByTag(synchPage, "synch_mode").emitActionEntryClicked()
        compare(prefWindow.top(), modePage)
        compare(modePage.headerTitle, "Mode")
        compare(modePage.selection, 0)
        compare(shownTags(modePage), ["0", "1"])
        verify(cellByTag(modePage, "0").selected)
        compare(cellByTag(modePage, "1").title, "KNX Quillon <-- bus")
        cellByTag(modePage, "1").entryClicked(0)
        compare(prefWindow.top(), synchPage)
        compare(synchPage.synchMode, 1)
        tryCompare(cellByTag(synchPage, "synch_time_interval"), "disabled", true)
        compare(cellByTag(synchPage, "synch_mode").selectionText, "KNX Quillon <-- bus")

        // The mode page's own save button saves the editor.
        entryByTag(synchPage, "synch_mode").emitActionEntryClicked()
        compare(modePage.selection, 1)
        prefWindow.toolButton()
        compare(clientPrefFixture.clocks.length, 1)
        compare(clientPrefFixture.clocks[0].mode, 1)
        compare(prefWindow.top(), dateTimeMenu)
    }
}
