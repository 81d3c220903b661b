import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The first settings pages alone, with a stand-in preference window: which entries each build
// and project shows, where they lead, and the administrator's PIN for configuration mode.
TestCase {
    id: testCase
    name: "PrefMainPages"
    when: windowShown
    visible: true
    width: 480
    height: 800

    readonly property int admin: CoreUser.USER_PERMISSION_ADMIN_PREF | CoreUser.USER_PERMISSION_USER_PREF
                                 | CoreUser.USER_PERMISSION_VIEW | CoreUser.USER_PERMISSION_OPERATION

    property var pinBox: QtObject {
        property var matches: []
        function pinMatch(match) { matches = matches.concat([match]) }
    }

    function makePage(view) {
        var component = Qt.createComponent("qrc:/" + view + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        // As the preference window shows a page: made hidden, then shown.
        var page = createTemporaryObject(component, testCase, { "width": 480, "height": 800, "visible": false })
        verify(page)
        page.visible = true
        return page
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        pinBox.matches = []
        prefFixtures.setUser(ThemeMan, "99", admin)
    }

    function cleanupTestCase() {
        prefFixtures.setUser(ThemeMan, "0", 0)
    }

    // The titles of the rows the page shows, in order.
    function shown(page) {
        page.mainListFilter.update()
        var titles = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            titles.push(page.entryAt(row).entryTitle)
        return titles
    }

    function entry(page, title) {
        var list = page.mainListModel.list
        for (var i = 0; i < list.length; ++i) {
            if (list[i].entryTitle === title)
                return list[i]
        }
        return null
    }

    function calls(name) {
        return programStandIns.callsNamed(name)
    }

    function test_mainEntriesPerBuild_data() {
        var designer = { ideOnly: true, baosMode: true, isBrandDevice: false }
        var panel = { ideOnly: false, baosMode: true, isBrandDevice: true, launcherLink: true, cleanerLink: true,
                      writeBack: true }
        var client = { ideOnly: false, baosMode: false, isBrandDevice: false }
        return [
            { tag: "designer", settings: designer, astro: false, user: "99", perm: admin,
              titles: ["Administrator", "Configuration mode", "Configuration", "App", "About Tavodesk"] },
            { tag: "designer, astronomical clock on", settings: designer, astro: true, user: "99", perm: admin,
              titles: ["Administrator", "Configuration mode", "Astronomical clock", "Configuration", "App", "About Tavodesk"] },
            { tag: "designer, nobody logged in", settings: designer, astro: false, user: "0", perm: 0,
              titles: ["Login", "Configuration mode", "About Tavodesk"] },
            { tag: "maker's panel", settings: panel, astro: false, user: "99", perm: admin,
              titles: ["Administrator", "ETS programming mode", "Configuration", "Pairing", "Panel preference", "App",
                       "Clean screen", "Save user changes", "About Tavodesk"] },
            { tag: "client app", settings: client, astro: false, user: "99", perm: admin,
              titles: ["Administrator", "Configuration", "Devices", "App", "About Tavodesk"] }
        ]
    }

    function test_mainEntriesPerBuild(data) {
        for (var key in data.settings)
            programStandIns.appcore[key] = data.settings[key]
        programStandIns.dbman.astro = data.astro
        prefFixtures.setUser(ThemeMan, data.user, data.perm)
        var page = makePage("PrefStack_Main")
        compare(shown(page), data.titles)
    }

    function test_mainEntriesDisabledWithoutDevice() {
        programStandIns.appcore.ideOnly = false
        programStandIns.appcore.ideConfigMode = false
        programStandIns.dbman.withDevices = true
        var page = makePage("PrefStack_Main")
        var login = entry(page, "Administrator")
        var config = entry(page, "Configuration")
        var devices = entry(page, "Devices")
        verify(login.entryDisabled)
        verify(config.entryDisabled)
        compare(devices.entrySelectionText, "No device")
        programStandIns.dbman.currentKey = "3"
        verify(!login.entryDisabled)
        verify(!config.entryDisabled)
        compare(devices.entrySelectionText, "Living room panel")
        programStandIns.dbman.demo = true
        verify(devices.entryDisabled)
    }

    function test_mainEntryActions() {
        var page = makePage("PrefStack_Main")
        compare(programStandIns.prefWindow.visibleToolBtnAdd, false)
        entry(page, "Configuration").emitActionEntryClicked()
        entry(page, "About Tavodesk").emitActionEntryClicked()
        var pushes = calls("prefStackPush").map(function (c) { return c.args[0] })
        compare(pushes, ["PrefStack_Config_Main", "PrefStack_About"])

        // Logged in, the login entry logs out; nobody logged in, it asks for a PIN for the root window.
        programStandIns.appcore.ideConfigMode = false
        entry(page, "Administrator").emitActionEntryClicked()
        compare(calls("logout").length, 1)
        prefFixtures.setUser(ThemeMan, "0", 0)
        entry(page, "Login").emitActionEntryClicked()
        var pin = calls("showPinLock")
        compare(pin.length, 1)
        compare(pin[0].args[1], "prefLogin")
        compare(pin[0].args[2], programStandIns.root)
    }

    function test_astroclockEntryLeadsByRight_data() {
        return [
            { tag: "administrator", perm: admin, onPanel: false, target: "PrefStack_Config_DateTime_Astroclock" },
            { tag: "administrator on the panel", perm: admin, onPanel: true, target: "PrefStack_Config_DateTime_Astroclock_Status" },
            { tag: "user", perm: CoreUser.USER_PERMISSION_USER_PREF, onPanel: false, target: "PrefStack_Config_DateTime_Astroclock_Status" }
        ]
    }

    function test_astroclockEntryLeadsByRight(data) {
        programStandIns.dbman.astro = true
        programStandIns.appcore.adminOnPanel = data.onPanel
        prefFixtures.setUser(ThemeMan, "5", data.perm)
        var page = makePage("PrefStack_Main")
        entry(page, "Astronomical clock").emitActionEntryClicked()
        compare(calls("prefStackPush")[0].args[0], data.target)
    }

    // Configuration mode on is the administrator's: without the administrator logged in, the C++
    // PIN check must have confirmed the administrator's own code.
    function test_configModeAsksForTheAdministratorsPin_data() {
        return [
            { tag: "wrong code", code: "11111", on: false },
            { tag: "code of another administrator-right user", code: "54321", on: false },
            { tag: "administrator's code", code: "12345", on: true }
        ]
    }

    function test_configModeAsksForTheAdministratorsPin(data) {
        programStandIns.appcore.ideConfigMode = false
        programStandIns.appcore.adminOnPanel = true
        prefFixtures.setUser(ThemeMan, "0", 0)
        var page = makePage("PrefStack_Main")
        var mode = entry(page, "Configuration mode")
        mode.emitActionSwitch(true)
        compare(programStandIns.appcore.ideConfigMode, false)
        compare(mode.entrySwitchChecked, false)
        var pin = calls("showPinLock")
        compare(pin.length, 1)
        compare(pin[0].args[1], "main_config_mode")
        compare(pin[0].args[2], page)
        compare(pin[0].args[3], CoreUser.USER_PERMISSION_ADMIN_PREF)

        page.didCodeInput(data.code, pinBox, "main_config_mode", CoreUser.USER_PERMISSION_ADMIN_PREF)
        compare(pinBox.matches, [data.on])
        compare(programStandIns.appcore.ideConfigMode, data.on)
        compare(programStandIns.appcore.adminOnPanel, !data.on)
        compare(mode.entrySwitchChecked, data.on)
        var logins = calls("loginWithUser")
        compare(logins.length, data.on ? 1 : 0)
        if (data.on)
            compare(logins[0].args[0], "99")
    }

    function test_configModeWithTheAdministratorLoggedIn() {
        programStandIns.appcore.ideConfigMode = false
        var page = makePage("PrefStack_Main")
        var mode = entry(page, "Configuration mode")
        mode.emitActionSwitch(true)
        compare(calls("showPinLock").length, 0)
        compare(programStandIns.appcore.ideConfigMode, true)
        compare(programStandIns.appcore.adminOnPanel, false)
        mode.emitActionSwitch(false)
        compare(programStandIns.appcore.ideConfigMode, false)
        compare(programStandIns.appcore.adminOnPanel, true)
        compare(calls("logout").length, 1)
        // Switching off needs no code.
        compare(calls("showPinLock").length, 0)
    }

    function test_etsProgrammingSwitch() {
        programStandIns.appcore.isBrandDevice = true
        var page = makePage("PrefStack_Main")
        var prog = entry(page, "ETS programming mode")
        verify(!prog.entryDisabled)
        prog.emitActionSwitch(true)
        compare(calls("requestSetBaosEtsProgrammingMode")[0].args[0], true)
        programStandIns.dbman.demo = true
        verify(prog.entryDisabled)
    }

    function test_configMainEntries_data() {
        return [
            { tag: "designer in configuration mode", baos: true, configMode: true, onPanel: false,
              titles: ["Visualisation", "Rules", "Notifications", "User management", "Plugins"] },
            { tag: "BAOS, configuration mode off", baos: true, configMode: false, onPanel: false,
              titles: ["Visualisation", "Drivers", "Rules", "Notifications", "User management", "Plugins"] },
            { tag: "without BAOS", baos: false, configMode: true, onPanel: false,
              titles: ["Visualisation", "Drivers", "Datapoints", "Rules", "Notifications", "User management", "Plugins"] },
            { tag: "administrator on the panel", baos: true, configMode: true, onPanel: true, titles: [] }
        ]
    }

    function test_configMainEntries(data) {
        programStandIns.appcore.baosMode = data.baos
        programStandIns.appcore.ideConfigMode = data.configMode
        programStandIns.appcore.adminOnPanel = data.onPanel
        var page = makePage("PrefStack_Config_Main")
        compare(shown(page), data.titles)
    }

    function test_configMainShowsTheExportPagesTexts() {
        var exportPage = Qt.createQmlObject('import QtQuick 2.15; QtObject { property string preftitle: "Export/Import";'
                                            + ' property string prefSubtitle: "Export/import configuration";'
                                            + ' property int updates: 0; function updatePrefTitle() { ++updates } }',
                                            testCase)
        programStandIns.prefWindow.prefStackConfigExportImport = exportPage
        var page = makePage("PrefStack_Config_Main")
        verify(exportPage.updates > 0)
        var titles = shown(page)
        compare(titles[titles.length - 1], "Export/Import")
        compare(entry(page, "Export/Import").entrySubtitle, "Export/import configuration")
        programStandIns.prefWindow.prefStackConfigExportImport = null
        exportPage.destroy()
    }

    function test_pluginEntries() {
        var page = makePage("PrefStack_Config_Plugins")
        compare(shown(page), ["Astronomical clock", "Date/time Synchronization", "Presence simulation", "Sequence button"])
        entry(page, "Astronomical clock").emitActionEntryClicked()
        entry(page, "Date/time Synchronization").emitActionEntryClicked()
        entry(page, "Presence simulation").emitActionEntryClicked()
        entry(page, "Sequence button").emitActionEntryClicked()
        compare(calls("prefStackPush")[0].args[0], "PrefStack_Config_DateTime_Astroclock")
        compare(calls("adminWizardDateTimeSynchronization").length, 1)
        compare(calls("adminWizardPluginsPresSim").length, 1)
        compare(calls("adminWizardPluginsSmartbuttons").length, 1)
        prefFixtures.setUser(ThemeMan, "5", CoreUser.USER_PERMISSION_USER_PREF)
        compare(shown(page), [])
    }

    function test_aboutLines_data() {
        return [
            { tag: "desktop", brand: false, core: "2.4.1",
              lines: ["Velko Tavodesk", "Version 1.0.22", "build 2026-12-17", "\u00a9 2026 Velko",
                      "<a href=\"https://www.velko.example\">www.velko.example</a>",
                      "<a href=\"mailto:support@velko.example\">support@velko.example</a>", "+49 761 000000"] },
            { tag: "maker's panel", brand: true, core: "2.4.1",
              lines: ["Velko Tavodesk", "Version 1.0.22", "core 2.4.1", "build 2026-12-17", "\u00a9 2026 Velko",
                      "www.velko.example", "support@velko.example", "+49 761 000000"] }
        ]
    }

    function test_aboutLines(data) {
        programStandIns.appcore.isBrandDevice = data.brand
        programStandIns.appcore.version_core = data.core
        var page = makePage("PrefStack_About")
        compare(page.preftitle, "Tavodesk - Info")
        compare(page.lines.map(function (line) { return line.text }), data.lines)
    }
}
