import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Converter 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "ExportImport"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        PrefStack_Config_Export_Import {
            width: 480
            height: 800
        }
    }

    SignalSpy {
        id: statusSpy
        target: dbman
        signalName: "backupRestoreStatusChanged"
    }

    SignalSpy {
        id: errorSpy
        target: dbman
        signalName: "dbError"
    }

    SignalSpy {
        id: setDbSpy
        target: dbman
        signalName: "dbRequestSetDb"
    }

    function init() {
        programStandIns.reset()
        pageFixtures.resetProject()
        pageFixtures.setUserPermission(0x8000 | 0x20)
        statusSpy.clear()
        errorSpy.clear()
        setDbSpy.clear()
    }

    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.push()
        page.visible = true
        return page
    }

    function shownTags(page) {
        page.mainListFilter.update()
        var tags = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            tags.push(page.entryAt(row).entryTag)
        return tags
    }

    function click(page, tag) {
        page.mainListModel.getInstanceByProperty("entryTag", tag).emitActionEntryClicked()
    }

    function statuses() {
        var list = []
        for (var i = 0; i < statusSpy.count; ++i)
            list.push(statusSpy.signalArguments[i][0])
        return list
    }

    function dialogTexts() {
        return appcore.dialogs.map(function (d) { return d.text })
    }

    // Closes the update hint the export may have opened, with its switch as given.
    function closeHint(page, showAgain) {
        if (!page.updateHint.opened)
            return
        page.updateHint.checked = showAgain
        page.updateHint.close()
        tryCompare(page.updateHint, "visible", false)
    }

    function test_remoteAdministrationOnlyExports_data() {
        return [
            { tag: "local", panel: false, smart: false, title: "Export/Import", subtitle: "Export/import configuration",
              tags: ["save_export_file", "select_import_file", "reset_database"] },
            { tag: "from the panel", panel: true, smart: false, title: "Export", subtitle: "Export configuration",
              tags: ["save_export_file"] },
            { tag: "from a smart device", panel: false, smart: true, title: "Export", subtitle: "Export configuration",
              tags: ["save_export_file"] },
        ]
    }

    function test_remoteAdministrationOnlyExports(data) {
        appcore.adminOnPanel = data.panel
        appcore.adminOnSmartDevice = data.smart
        var page = makePage()
        compare(page.preftitle, data.title)
        compare(page.prefSubtitle, data.subtitle)
        compare(shownTags(page), data.tags)
    }

    // The name the user typed gets the suffix unless it ends with it exactly; the platform dialog
    // is asked with the manager's proposed name in its folder.
    function test_exportAppendsTheSuffix_data() {
        return [
            { tag: "no suffix", name: "backup", written: "backup.tvd", sub: "" },
            { tag: "with the suffix", name: "backup.tvd", written: "backup.tvd", sub: "" },
            { tag: "suffix in capitals", name: "backup.TVD", written: "backup.TVD.tvd", sub: "" },
            { tag: "dot in the folder only", name: "sub.dir/backup", written: "sub.dir/backup.tvd", sub: "/sub.dir" },
        ]
    }

    function test_exportAppendsTheSuffix(data) {
        var folder = pageFixtures.newFolder("export")
        pageFixtures.newFolder("export/sub.dir")
        var page = makePage()
        click(page, "save_export_file")
        compare(appcore.fileDialogs.length, 1)
        var asked = appcore.fileDialogs[0]
        compare(asked.save, true)
        compare(asked.title, "Save file")
        compare(asked.suffix, "tvd")
        compare(asked.defaultName, dbman.getPersistentDbToFileName())
        compare(asked.filters, ["*.tvd"])
        compare(asked.tag, "save_export_file")
        compare(asked.dir, dbman.getPersistentDbToFilePath())

        appcore.mainFileDialogAccepted("save_export_file", folder + "/" + data.name)
        verify(pageFixtures.exists(folder + "/" + data.written))
        if (data.written !== data.name)
            verify(!pageFixtures.exists(folder + "/" + data.name))
        compare(statuses()[0], CoreDbMan.DBMAN_BACKUP_STATUS_STARTED)
        compare(statuses()[statusSpy.count - 1], CoreDbMan.DBMAN_BACKUP_STATUS_DONE)
        compare(appcore.loadingScreen(), ["+-1", "--1"])
        compare(page.historySavePath, folder + data.sub)
        closeHint(page, true)
    }

    // The next export starts in the folder of the last one, as long as that folder is there.
    function test_exportStartsInTheLastFolder() {
        var folder = pageFixtures.newFolder("last")
        var page = makePage()
        page.historySavePath = folder
        click(page, "save_export_file")
        compare(appcore.fileDialogs[0].dir, folder)
        page.historySavePath = folder + "/gone"
        click(page, "save_export_file")
        compare(appcore.fileDialogs[1].dir, dbman.getPersistentDbToFilePath())
        compare(page.historySavePath, "")
    }

    // Without the platform's dialog the program's own browser chooses the file, within the
    // folders the system allows.
    function test_ownBrowserWithoutPlatformDialog_data() {
        return [
            { tag: "android export", os: "android", entry: "save_export_file", mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE,
              title: "Save file", root: "/documents" },
            { tag: "ios import", os: "ios", entry: "select_import_file", mode: AppCore.FILE_DIALOG_MODE_OPEN_FILE,
              title: "Select file", root: "start" },
        ]
    }

    function test_ownBrowserWithoutPlatformDialog(data) {
        var folder = pageFixtures.newFolder("browser")
        var page = makePage()
        page.platformOs = data.os
        page.historySavePath = folder
        page.historyPath = folder
        click(page, data.entry)
        compare(appcore.fileDialogs.length, 0)
        var browser = page.fileBrowser()
        verify(browser)
        tryCompare(browser, "opened", true)
        compare(browser.mode, data.mode)
        compare(browser.title, data.title)
        compare(browser.tag, data.entry)
        compare(browser.filter, ["*.tvd"])
        compare(browser.suffix, "tvd")
        compare(browser.enableDriveListing, false)
        compare(browser.currentPath, folder)
        compare(browser.maxRootPath, data.root === "start" ? folder : data.root)
        browser.close()

        if (data.entry === "save_export_file") {
            browser.accept(folder + "/mine.tvd", false, data.entry)
            verify(pageFixtures.exists(folder + "/mine.tvd"))
            closeHint(page, true)
        }
    }

    function test_emptyNameIsRefused() {
        var page = makePage()
        appcore.mainFileDialogAccepted("save_export_file", "")
        compare(dialogTexts(), ["File name required!"])
        compare(statusSpy.count, 0)
    }

    // Answers to another page's file dialog are not this page's, nor any while it is hidden.
    function test_otherAnswersAreIgnored() {
        var folder = pageFixtures.newFolder("other")
        var page = makePage()
        appcore.mainFileDialogAccepted("select_ets_import_file", folder + "/a")
        page.visible = false
        appcore.mainFileDialogAccepted("save_export_file", folder + "/b")
        compare(statusSpy.count, 0)
        verify(!pageFixtures.exists(folder + "/b.tvd"))
    }

    // A project whose database section does not fit the BAOS memory is written all the same, with
    // the warning; the update hint follows and remembers the user's choice.
    function test_largeExportWarnsAndHintRemembersTheChoice() {
        pageFixtures.useLargeProject()
        var folder = pageFixtures.newFolder("large")
        var page = makePage()
        appcore.mainFileDialogAccepted("save_export_file", folder + "/large")
        verify(pageFixtures.exists(folder + "/large.tvd"))
        var warnings = appcore.dialogs.filter(function (d) { return d.text === "Critical file size!" })
        compare(warnings.length, 1)
        compare(warnings[0].description, "Main database export exceeds the maximum size of 40KByte; "
                                         + "please reduce size by removing elements before downloading.")
        compare(warnings[0].level, AppCore.MSG_LEVEL_WARNING)
        compare(appcore.loadingScreen(), ["+-1", "--1"])

        tryCompare(page.updateHint, "opened", true)
        compare(page.updateHint.message, "For beeing able to import the data correctly on KNX Quillon, ensure that "
                                         + "your KNX Quillon has at least software version 1.0 installed.")
        compare(page.updateHint.url, ThemeMan.disclaimerUpdateUrl)
        verify(page.updateHint.urlEnableLink)
        compare(page.updateHint.checked, true)
        closeHint(page, false)
        compare(dbman.user_pref.discl_update_export, true)
        verify(pageFixtures.userPrefFile().indexOf("\"discl_update_export\": true") >= 0)

        // Not asked again once the user said so.
        appcore.mainFileDialogAccepted("save_export_file", folder + "/again")
        verify(!page.updateHint.opened)
    }

    function test_failedWriteEndsTheLoadingScreen() {
        var folder = pageFixtures.newFolder("readonly")
        if (!pageFixtures.makeReadOnly(folder))
            skip("this file system lets the test write into a read-only folder")
        var page = makePage()
        appcore.mainFileDialogAccepted("save_export_file", folder + "/backup")
        verify(!pageFixtures.exists(folder + "/backup.tvd"))
        verify(statuses().indexOf(CoreDbMan.DBMAN_BACKUP_STATUS_DONE) < 0)
        compare(errorSpy.count, 1)
        compare(errorSpy.signalArguments[0][1], 1005)
        compare(appcore.loadingScreen(), ["+-1", "--1"])
        var failed = appcore.dialogs.filter(function (d) { return d.text === "Export failed!" })
        compare(failed.length, 1)
        compare(failed[0].description, "Failed creating database.")
    }

    // Each status that tells the user something, and those that leave it to the manager's error.
    function test_statusShowsItsDialog_data() {
        var neutral = AppCore.MSG_LEVEL_NEUTRAL
        var warning = AppCore.MSG_LEVEL_WARNING
        return [
            { tag: "1", status: 1, text: "Export failed!", description: "Failed creating database.", level: neutral },
            { tag: "10", status: 10, text: "Import failed!", description: "Corrupt versioning section.", level: neutral },
            { tag: "11", status: 11, text: "Import failed!", description: "Corrupt import file.", level: neutral },
            { tag: "12", status: 12, text: "Import failed!", description: "Corrupt schedule section.", level: neutral },
            { tag: "13", status: 13, text: "Import failed!", description: "Corrupt sequence section.", level: neutral },
            { tag: "14", status: 14, text: "Import failed!", description: "Corrupt ets information section.", level: neutral },
            { tag: "19 foreign identity", status: 19, text: "Import failed!", description: "Corrupt import file.", level: neutral },
            { tag: "16", status: 16, text: "Critical file size!", level: warning,
              description: "Sequences export exceeds the maximum size of 10KByte; please reduce size by reducing sequences before downloading." },
            { tag: "17", status: 17, text: "Critical file size!", level: warning,
              description: "Scheduler export exceeds the maximum size of 10KByte; please reduce size by reducing schedulers before downloading." },
            { tag: "9 told by the manager", status: 9, text: "" },
            { tag: "18 told by the manager", status: 18, text: "" },
            { tag: "2", status: 2, text: "" },
            { tag: "20", status: 20, text: "" },
        ]
    }

    function test_statusShowsItsDialog(data) {
        makePage()
        dbman.backupRestoreStatusChanged(data.status)
        if (data.text === "") {
            compare(appcore.dialogs.length, 0)
            return
        }
        compare(appcore.dialogs.length, 1)
        var shown = appcore.dialogs[0]
        compare(shown.text, data.text)
        compare(shown.description, data.description)
        compare(shown.level, data.level)
        compare(shown.buttons, AppCore.MSG_BUTTONS_OK)
        compare(shown.tag, AppCore.MSG_TAG_NO_VALIDATION)
    }

    function test_loadingScreenFollowsTheStatuses() {
        makePage()
        var sequence = [0, 5, 6, 22, 23, 24, 0, 1]
        for (var i = 0; i < sequence.length; ++i)
            dbman.backupRestoreStatusChanged(sequence[i])
        compare(appcore.loadingScreen(), ["+-1", "--1", "+-1", "--1", "+-1", "--1", "+-1", "--1"])
    }

    function test_importOpensOnlyProjectFiles_data() {
        return [
            { tag: "project file", name: "project.tvd", imported: true },
            { tag: "suffix in capitals", name: "project.TVD", imported: false },
            { tag: "other file", name: "notes.txt", imported: false },
            { tag: "ends with a dot", name: "project.", imported: false },
        ]
    }

    function test_importOpensOnlyProjectFiles(data) {
        var folder = pageFixtures.newFolder("import")
        if (data.imported)
            dbman.backupPersistentDbToFile(folder + "/" + data.name)
        else
            verify(pageFixtures.writeFile(folder + "/" + data.name, "x"))
        var page = makePage()
        click(page, "select_import_file")
        var asked = appcore.fileDialogs[0]
        compare(asked.save, false)
        compare(asked.title, "Select file")
        compare(asked.defaultName, "")
        compare(asked.filters, ["*.tvd "])
        compare(asked.tag, "select_import_file")

        statusSpy.clear()
        appcore.calls = []
        appcore.mainFileDialogAccepted("select_import_file", folder + "/" + data.name)
        compare(page.historyPath, folder)
        if (!data.imported) {
            wait(200)
            compare(statusSpy.count, 0)
            compare(dialogTexts(), ["Import failed!"])
            compare(appcore.dialogs[0].description, "The selected file is not a project file.")
            return
        }
        // The loading screen is up before the file is read, and the file waits until the window
        // has drawn it, however long that takes on a busy machine.
        compare(appcore.loadingScreen(), ["+-1"])
        wait(300)
        compare(statusSpy.count, 0)
        compare(appcore.frameWaits.length, 1)
        appcore.drawFrame()
        tryVerify(function () { return statuses().indexOf(CoreDbMan.DBMAN_IMPORT_STATUS_DONE) >= 0 })
        compare(statuses()[0], CoreDbMan.DBMAN_IMPORT_STATUS_STARTED)
        compare(statuses()[statusSpy.count - 1], CoreDbMan.DBMAN_IMPORT_STATUS_DONE)
        compare(appcore.loadingScreen(), ["+-1", "+-1", "--1"])
    }

    // Every import the page starts ends with its outcome told: done, or the failure and never "done".
    function test_importTellsItsOutcome_data() {
        return [
            { tag: "project file", content: "", permission: 0x8000 | 0x20, dialogs: ["Import done!"], errors: 0 },
            { tag: "foreign bytes", content: "x".repeat(64), permission: 0x8000 | 0x20, dialogs: ["Import failed!"],
              errors: 0 },
            { tag: "too short", content: "tvd", permission: 0x8000 | 0x20, dialogs: ["Import failed!"], errors: 0 },
            { tag: "without the administrator", content: "", permission: 0x20, dialogs: [], errors: 1 },
        ]
    }

    function test_importTellsItsOutcome(data) {
        var folder = pageFixtures.newFolder("outcome")
        var file = folder + "/project.tvd"
        if (data.content === "")
            dbman.backupPersistentDbToFile(file)
        else
            verify(pageFixtures.writeFile(file, data.content))
        pageFixtures.setUserPermission(data.permission)
        makePage()
        statusSpy.clear()
        appcore.mainFileDialogAccepted("select_import_file", file)
        appcore.drawFrame()
        tryVerify(function () { return statuses().indexOf(CoreDbMan.DBMAN_IMPORT_STATUS_DONE) >= 0 })
        compare(dialogTexts(), data.dialogs)
        compare(errorSpy.count, data.errors)
        compare(setDbSpy.count, data.dialogs[0] === "Import done!" ? 1 : 0)
        var screens = appcore.loadingScreen()
        compare(screens[screens.length - 1], "--1")
    }

    function test_missingImportFileIsReported() {
        var folder = pageFixtures.newFolder("missing")
        var page = makePage()
        appcore.mainFileDialogAccepted("select_import_file", folder + "/gone.tvd")
        compare(dialogTexts(), ["File not found!"])
        compare(appcore.dialogs[0].description, "The selected file could not be found")
        compare(statusSpy.count, 0)
        compare(page.historyPath, "")
    }

    // The reset waits for the user's yes; the manager itself checks the right.
    function test_resetAsksFirst() {
        var page = makePage()
        click(page, "reset_database")
        compare(dialogTexts(), ["Are you sure?"])
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(appcore.dialogs[0].callback, page)
        appcore.answer(false)
        compare(setDbSpy.count, 0)
        appcore.answer(true)
        compare(setDbSpy.count, 1)

        pageFixtures.setUserPermission(0x20)
        compare(shownTags(page), [])
        page.dlgCallback(1, true)
        compare(setDbSpy.count, 1)
        compare(errorSpy.count, 1)
    }

    // A terminal's project as the converter hands it over, step by step; the tests send the steps.
    Component {
        id: fakeTerminal
        QtObject {
            property var calls: []
            property var floors: ["Ground floor", "First floor", "Attic"]
            property var converted: ({ items: { objects_list: {} } })
            property int errorCode: 0

            signal progress(int step)

            function _record(name, args) { calls = calls.concat([name + "(" + args.join(",") + ")"]) }
            function convert() { _record("convert", []) }
            function getProjects() { return ["House", "Office"] }
            function getFloors() { return floors }
            function setProjectIndex(row) { _record("setProjectIndex", [row]) }
            function setFloorSel(rows) { _record("setFloorSel", [rows.join("+")]) }
            function getConvertedData() { return converted }
            function getLocalizedErrorMsg(code) { return "error " + code }
            function getLocalizedProcessMsg(step) { return "step " + step }
        }
    }

    Component {
        id: fakeDatabase
        QtObject {
            property var converter: null
            property var calls: []
            property var restored: []
            function fileExists(file) { return true }
            function getFilesDir(file) { return "/terminal" }
            function createTerminalConverter(file) { calls = calls.concat(["create " + file]); return converter }
            function destroyTerminalConverter() { calls = calls.concat(["destroy"]) }
            function restorePersistentDbFromObject(json) { restored = restored.concat([json]) }
            function restorePersistentDbFromFile(file) { calls = calls.concat(["restore " + file]) }
        }
    }

    function terminalPage(converter) {
        appcore.terminalSupport = true
        appcore.terminalSuffix = "trm"
        var page = makePage()
        page.database = createTemporaryObject(fakeDatabase, testCase, { converter: converter })
        return page
    }

    function test_terminalFilesNeedTerminalSupport_data() {
        return [
            { tag: "supported", support: true, suffix: "trm", filter: "*.tvd , *.trm", converted: true },
            { tag: "not supported", support: false, suffix: "trm", filter: "*.tvd ", converted: false },
            { tag: "no suffix", support: true, suffix: "", filter: "*.tvd ", converted: false },
        ]
    }

    function test_terminalFilesNeedTerminalSupport(data) {
        appcore.terminalSupport = data.support
        appcore.terminalSuffix = data.suffix
        var page = makePage()
        click(page, "select_import_file")
        compare(appcore.fileDialogs[0].filters, [data.filter])
        var database = createTemporaryObject(fakeDatabase, testCase, { converter: createTemporaryObject(fakeTerminal, testCase) })
        page.database = database
        appcore.mainFileDialogAccepted("select_import_file", "/terminal/site.trm")
        appcore.mainFileDialogAccepted("select_import_file", "/terminal/site.")
        compare(database.calls, data.converted ? ["create /terminal/site.trm"] : [])
    }

    // The real manager's converter reports that this build cannot convert: the user reads why and
    // nothing is left behind.
    function test_terminalConverterErrorAbortsTheImport() {
        appcore.terminalSupport = true
        appcore.terminalSuffix = "trm"
        var folder = pageFixtures.newFolder("terminal")
        verify(pageFixtures.writeFile(folder + "/site.trm", "<project/>"))
        makePage()
        appcore.mainFileDialogAccepted("select_import_file", folder + "/site.trm")
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, "")
        compare(appcore.dialogs[0].level, AppCore.MSG_LEVEL_ERROR)
        verify(appcore.dialogs[0].description !== "")
        compare(appcore.loadingScreen(), ["+-1", "--1"])
        compare(dbman.cterminal, null)
        compare(statusSpy.count, 0)
        compare(errorSpy.count, 0)
    }

    // Project, then floors in the order ticked, then the converted project goes to the manager; the
    // hint on the drivers waits until the program is ready again, and shows once.
    function test_terminalImportAsksProjectAndFloors() {
        var converter = createTemporaryObject(fakeTerminal, testCase)
        var page = terminalPage(converter)
        appcore.mainFileDialogAccepted("select_import_file", "/terminal/site.trm")
        compare(converter.calls, ["convert()"])
        compare(appcore.loadingScreen(), ["+-1"])

        converter.progress(ConvTerminal.CONV_TERMINAL_PROGRESS_PROJECT_SELECTION)
        var projects = page.terminalProjectChoice
        tryVerify(function () { return projects.opened })
        compare(projects.title, "step 1")
        compare(projects.choices, ["House", "Office"])
        verify(projects.disableAcceptBtn)
        projects.choose(0)
        projects.choose(1)
        compare(projects.chosen, [1])
        projects.accept()
        compare(converter.calls, ["convert()", "setProjectIndex(1)", "convert()"])

        converter.progress(ConvTerminal.CONV_TERMINAL_PROGRESS_FLOOR_SELECTION)
        var floors = page.terminalFloorChoice
        tryVerify(function () { return floors.opened })
        compare(floors.chosen, [])
        verify(floors.disableAcceptBtn)
        floors.choose(2)
        floors.choose(1)
        floors.choose(0)
        floors.choose(1)
        compare(floors.chosen, [2, 0])
        floors.accept()
        compare(converter.calls.slice(3), ["setFloorSel(2+0)", "convert()"])

        converter.progress(ConvTerminal.CONV_TERMINAL_PROGRESS_DONE)
        compare(page.database.restored.length, 1)
        compare(Object.keys(page.database.restored[0]), ["items"])
        compare(page.database.calls, ["create /terminal/site.trm", "destroy"])
        compare(appcore.dialogs.length, 0)
        // Nothing more comes from a converter the page let go of.
        converter.progress(ConvTerminal.CONV_TERMINAL_PROGRESS_DONE)
        compare(page.database.restored.length, 1)

        appcore.appGuiStatusChanged(AppCore.APP_GUI_STATUS_LOADING)
        compare(appcore.dialogs.length, 0)
        appcore.appGuiStatusChanged(AppCore.APP_GUI_STATUS_READY)
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].description, "step 7")
        compare(appcore.dialogs[0].level, AppCore.MSG_LEVEL_NEUTRAL)
        appcore.appGuiStatusChanged(AppCore.APP_GUI_STATUS_READY)
        compare(appcore.dialogs.length, 1)
    }

    function test_terminalImportEndsWithoutProject_data() {
        return [
            { tag: "project choice cancelled", step: ConvTerminal.CONV_TERMINAL_PROGRESS_PROJECT_SELECTION, dialog: "" },
            { tag: "floor choice cancelled", step: ConvTerminal.CONV_TERMINAL_PROGRESS_FLOOR_SELECTION, dialog: "" },
            { tag: "conversion failed", step: ConvTerminal.CONV_TERMINAL_PROGRESS_CONVERSION_FAILED, dialog: "error 0",
              level: AppCore.MSG_LEVEL_ERROR },
            { tag: "empty project", step: ConvTerminal.CONV_TERMINAL_PROGRESS_DONE, dialog: "error 1002",
              level: AppCore.MSG_LEVEL_NEUTRAL, empty: true },
        ]
    }

    function test_terminalImportEndsWithoutProject(data) {
        var converter = createTemporaryObject(fakeTerminal, testCase)
        if (data.empty)
            converter.converted = {}
        var page = terminalPage(converter)
        appcore.mainFileDialogAccepted("select_import_file", "/terminal/site.trm")
        converter.progress(data.step)
        var choice = data.step === ConvTerminal.CONV_TERMINAL_PROGRESS_PROJECT_SELECTION ? page.terminalProjectChoice
                   : data.step === ConvTerminal.CONV_TERMINAL_PROGRESS_FLOOR_SELECTION ? page.terminalFloorChoice : null
        if (choice) {
            tryVerify(function () { return choice.opened })
            choice.reject()
        }
        compare(page.database.restored, [])
        compare(page.database.calls, ["create /terminal/site.trm", "destroy"])
        compare(appcore.dialogs.length, data.dialog === "" ? 0 : 1)
        if (data.dialog !== "") {
            compare(appcore.dialogs[0].description, data.dialog)
            compare(appcore.dialogs[0].level, data.level)
        }
        if (!data.empty)
            compare(appcore.loadingScreen(), ["+-1", "--1"])
    }
}
