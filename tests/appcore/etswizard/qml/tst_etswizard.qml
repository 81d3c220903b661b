import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The five pages of the ETS import in the stand-in preference window, with the real import over a
// project of four items (three of driver "1", one of driver "2") and a core that answers them.
TestCase {
    id: testCase
    name: "EtsWizard"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var setup: prefWindow.prefStackConfigDatapointEtsImport
    readonly property var options: prefWindow.prefStackConfigDatapointEtsImportOpt
    readonly property var process: prefWindow.prefStackConfigDatapointEtsImportS1
    readonly property var typeList: prefWindow.prefStackConfigDatapointEtsImportS2
    readonly property var typeChoice: prefWindow.prefStackConfigDatapointEtsImportS3
    readonly property var driverChoice: prefWindow.prefStackConfigDriverSelection
    readonly property var formatChoice: prefWindow.prefStackConfigVisuItemDetailTypeformatSelection

    // What the process page's rows show at each import signal, read after the page handled it:
    // connected once the page follows the signals, so these handlers run after the page's.
    property var trace: []
    readonly property var _tracers: [
        ["etsImportGeneratingItems", function () { traceRows("generating") }],
        ["etsImportItemsGenerated", function () { traceRows("generated") }],
        ["etsImportFinalizing", function () { traceRows("finalizing") }],
        ["etsImportDone", function () { traceRows("done") }]
    ]
    property bool _tracing: false

    function traceRows(step) {
        trace = trace.concat([step + ": " + shownRows(process).join(", ")])
    }

    function followImport(on) {
        if (on === _tracing)
            return
        for (var i = 0; i < _tracers.length; ++i) {
            if (on)
                appcore[_tracers[i][0]].connect(_tracers[i][1])
            else
                appcore[_tracers[i][0]].disconnect(_tracers[i][1])
        }
        _tracing = on
    }

    function cleanup() {
        followImport(false)
    }

    function initTestCase() {
        prefWindow.parent = testCase
    }

    function init() {
        prefWindow.reset()
        appcore.reset()
        trace = []
    }

    // The rows a page shows, as "title=selection text" and "✓" for a check mark.
    function shownRows(page) {
        var rows = []
        var filter = page.mainListFilter
        for (var i = 0; i < filter.rowCount(); ++i) {
            var entry = page.entryAt(i)
            rows.push(entry.entryTitle + "=" + entry.entrySelectionText + (entry.entryChecked ? "✓" : ""))
        }
        return rows
    }

    function titles(page) {
        var rows = []
        for (var i = 0; i < page.mainListFilter.rowCount(); ++i)
            rows.push(page.entryAt(i).entryTitle)
        return rows
    }

    // The cell a page's list shows for a title: clicking and switching go through the cell, as the
    // user's do.
    function cell(page, title) {
        page.mainList.forceLayout()
        var items = page.mainList.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].title === title && items[i].visible)
                return items[i]
        }
        return null
    }

    function click(page, title) {
        var target = cell(page, title)
        verify(target, "no row " + title)
        target.entryClicked(target.tcIndex)
    }

    function lastDialog() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1] : null
    }

    // The set-up page with the wizard's fixture and driver "1" chosen through the pages.
    function setUp(file) {
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        click(setup, "Select ETS OPC-Export file")
        var request = appcore.fileDialogs[appcore.fileDialogs.length - 1]
        appcore.answerFileDialog(request.tag, appcore.fixture(file || "wizard.esf"))
        click(setup, "KNX driver")
        compare(prefWindow.top(), driverChoice)
        compare(driverChoice.selected_type, 0)
        compare(driverChoice.filterByType, 0)
        driverChoice.choose("1")
        compare(prefWindow.top(), setup)
    }

    function deleteExisting() {
        click(setup, "Options")
        compare(prefWindow.top(), options)
        cell(options, "Delete existing").switchChanged(true)
        prefWindow.backButton()
        compare(prefWindow.top(), setup)
    }

    // Next on the set-up page, and on the process page, which starts the import.
    function startImport() {
        prefWindow.toolButton()
        compare(prefWindow.top(), process)
        followImport(true)
        prefWindow.toolButton()
    }

    function test_setupDefaults_data() {
        return [
            { tag: "empty configuration", conf: {}, driver: "", file: "" },
            { tag: "driver gone from the project", conf: { "driver_key": "9", "file": "/x/a.esf",
                                                            "opt_remove_miss": true },
              driver: "", file: "/x/a.esf" },
            { tag: "driver of the project", conf: { "driver_key": "2" }, driver: "2", file: "" }
        ]
    }
    function test_setupDefaults(data) {
        dbman.etsimportconf = data.conf
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        compare(setup._driver_key, data.driver)
        compare(setup._opcfile, data.file)
        compare(cell(setup, "Select ETS OPC-Export file").subtitle, data.file)
        var driverText = cell(setup, "KNX driver").selectionText
        if (data.driver === "")
            compare(driverText, "Choose driver")
        else
            verify(driverText !== "Choose driver" && driverText !== "", driverText)
        // Stored options are kept, missing ones get their defaults, and the manager holds the result.
        var conf = dbman.etsimportconf
        compare(conf.opt_delete_ex, false)
        compare(conf.opt_append_new, true)
        compare(conf.opt_update_ex, true)
        compare(conf.opt_remove_miss, data.conf.opt_remove_miss === true)
        compare(conf.opt_enable_imru, false)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NEXT)
        compare(prefWindow.visibleToolBtnAdd, false)
    }

    function test_fileDialogRequest() {
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        click(setup, "Select ETS OPC-Export file")
        var request = appcore.fileDialogs[0]
        // An export is chosen to be read: an open dialog, not one that saves over the file.
        compare(request.save, false)
        compare(request.title, "Select file")
        compare(request.suffix, "esf")
        compare(request.filters, ["*.esf"])
        compare(request.tag, "select_ets_import_file")
        compare(request.dir, "/documents")
        // Another page's answer is not this page's file.
        appcore.answerFileDialog("other_tag", "/tmp/other.esf")
        compare(setup._opcfile, "")
        var file = appcore.fixture("wizard.esf")
        appcore.answerFileDialog("select_ets_import_file", file)
        compare(setup._opcfile, file)
        compare(dbman.etsimportconf.file, file)
        compare(cell(setup, "Select ETS OPC-Export file").subtitle, file)
        // The next dialog starts where the last file was.
        click(setup, "Select ETS OPC-Export file")
        compare(appcore.fileDialogs[1].dir, file.substring(0, file.lastIndexOf("/")))
    }

    function test_setupRefusals() {
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        var expected = [["File selection required!", "Please select a valid OPC-Export file exported from ETS (*.esf)"],
                        ["Driver required!", "Please select a valid KNX driver"],
                        ["Import file not found!", "Selected import file not found, please select a valid import file"]]
        var steps = [function () {},
                     function () { appcore.answerFileDialog("select_ets_import_file", appcore.fixture("missing.esf")) },
                     function () { setup.driverChosen("1") }]
        for (var i = 0; i < steps.length; ++i) {
            steps[i]()
            prefWindow.toolButton()
            compare(appcore.dialogs.length, i + 1)
            compare(lastDialog().text, expected[i][0])
            compare(lastDialog().description, expected[i][1])
            compare(lastDialog().buttons, AppCore.MSG_BUTTONS_OK)
            compare(lastDialog().nativeDialog, false)
            compare(prefWindow.top(), setup)
        }
        compare(appcore.calls, [])
        appcore.answerFileDialog("select_ets_import_file", appcore.fixture("wizard.esf"))
        prefWindow.toolButton()
        compare(prefWindow.top(), process)
        compare(prefWindow.runtimeLocks, 1)
        compare(appcore.calls, [])
    }

    function test_deleteExistingSwitchesOthersOff() {
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        click(setup, "Options")
        cell(options, "Delete existing").switchChanged(true)
        compare(options.entryAt(0).entrySwitchChecked, true)
        for (var i = 1; i < 4; ++i) {
            compare(options.entryAt(i).entrySwitchChecked, false, options.entryAt(i).entryTitle)
            compare(options.entryAt(i).entryDisabled, true, options.entryAt(i).entryTitle)
        }
        compare(setup._importconf.opt_append_new, false)
        compare(setup._importconf.opt_update_ex, false)
        compare(setup._importconf.opt_remove_miss, false)
        compare(dbman.etsimportconf.opt_delete_ex, true)
        // Off again: the others come back usable but stay as they are.
        cell(options, "Delete existing").switchChanged(false)
        compare(options.entryAt(1).entryDisabled, false)
        compare(options.entryAt(1).entrySwitchChecked, false)
        cell(options, "Apply import rules").switchChanged(true)
        compare(dbman.etsimportconf.opt_enable_imru, true)
    }

    function test_endToEnd() {
        setUp()
        deleteExisting()
        startImport()
        compare(appcore.calls[0], "start")
        compare(appcore.calls[1], "applyUpdates")
        compare(trace[0], "generating: Delete existing=processing, Finalize=")
        compare(trace[1], "generated: Delete existing=✓, Finalize=")

        // The lines the reader left out are listed on the process page.
        compare(process.skippedLines.length, 2)

        // The items of a bare size wait for their type, sorted by name whatever the case.
        tryCompare(prefWindow, "stack", [setup, process, typeList])
        compare(process._status, 5)
        compare(titles(typeList), ["anbau Dimmer", "Bad Dimmer", "Büro Soll", "Flur Dimmer"])
        var before = shownRows(typeList)

        click(typeList, "Flur Dimmer")
        compare(prefWindow.top(), typeChoice)
        compare(typeChoice.opcType, "1 BYTE")
        compare(typeChoice.headertitle, "Flur Dimmer")
        var tags = []
        for (var i = 0; i < typeChoice.mainListFilter.rowCount(); ++i)
            tags.push(typeChoice.entryAt(i).entryTag)
        compare(tags.sort(), ["dtp_18", "dtp_20", "dtp_4", "dtp_5", "dtp_6"])
        var sixTitle = ""
        for (i = 0; i < typeChoice.mainListFilter.rowCount(); ++i) {
            if (typeChoice.entryAt(i).entryTag === "dtp_6")
                sixTitle = typeChoice.entryAt(i).entryTitle
        }
        click(typeChoice, sixTitle)
        compare(prefWindow.top(), typeList)
        var after = shownRows(typeList)
        compare(after.slice(0, 3), before.slice(0, 3))
        compare(after[3], "Flur Dimmer=" + sixTitle)
        compare(typeList.entryAt(3).entryTag, "dtp_6")

        // A type with formats goes through the format choice.
        click(typeList, "Bad Dimmer")
        var fiveTitle = ""
        for (i = 0; i < typeChoice.mainListFilter.rowCount(); ++i) {
            if (typeChoice.entryAt(i).entryTag === "dtp_5")
                fiveTitle = typeChoice.entryAt(i).entryTitle
        }
        click(typeChoice, fiveTitle)
        compare(prefWindow.top(), formatChoice)
        compare(formatChoice.dpt_model, "dtp_5")
        formatChoice.choose("003")
        prefWindow.backButton()
        compare(prefWindow.top(), typeList)
        compare(typeList.entryAt(1).entryTag, "dtp_5")
        compare(typeList.entryAt(1).entrySection, "003")

        // Next: rules, finalize, done.
        prefWindow.toolButton()
        compare(prefWindow.top(), process)
        tryCompare(process, "_status", 9)
        compare(trace[trace.length - 2], "finalizing: Delete existing=✓, Finalize=processing")
        compare(trace[trace.length - 1], "done: Delete existing=✓, Finalize=✓")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(prefWindow.navBarBackBtnType, AppCore.PREF_NAVBAR_BACKBTN_NONE)

        // The new set of driver "1" with the chosen types; the other driver's item stays, and the
        // addresses the project had keep their keys, so elements still reach them.
        // Key "5" belonged to an element's item and is not reused for a new address.
        compare(appcore.storedItems(), ["1|Küche Licht|1/0/0|dtp_1|", "2|Flur Dimmer|1/1/0|dtp_6|",
                                        "3|anbau Dimmer|1/1/1|dtp_5|001", "4|Bad Dimmer|1/1/2|dtp_5|003",
                                        "6|Büro Soll|2/0/0|dtp_9|", "7|Room.Lamp 7 - On/Off|3/0/0|dtp_1|"])

        prefWindow.toolButton()
        compare(prefWindow.popWizards, 1)
        compare(prefWindow.stack, [setup])
        compare(process._status, 0)
    }

    function test_closeMidRunAsksFirst() {
        setUp()
        startImport()
        tryCompare(prefWindow, "stack", [setup, process, typeList])
        appcore.holdCore()
        prefWindow.toolButton()
        tryCompare(process, "_status", 8)

        // "No" leaves the import running; it finishes when the core answers.
        prefWindow.backButton()
        compare(lastDialog().text, "Do you really want to abort?")
        compare(lastDialog().description, "")
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(lastDialog().withCallback, true)
        verify(appcore.answerDialog(false))
        compare(appcore.calls.indexOf("abort"), -1)
        verify(appcore.importActive())
        appcore.releaseCore()
        tryCompare(process, "_status", 9)
        compare(prefWindow.popWizards, 0)
    }

    function test_abortClosesWizard_data() {
        return [
            { tag: "while waiting for types", atTypeList: true },
            { tag: "while finalizing", atTypeList: false }
        ]
    }
    function test_abortClosesWizard(data) {
        var untouched = appcore.storeJson()
        setUp()
        deleteExisting()
        startImport()
        tryCompare(prefWindow, "stack", [setup, process, typeList])
        if (!data.atTypeList) {
            appcore.holdCore()
            prefWindow.toolButton()
            tryCompare(process, "_status", 8)
        }
        prefWindow.backButton()
        verify(appcore.answerDialog(true))
        tryCompare(prefWindow, "popWizards", 1)
        compare(prefWindow.stack, [setup])
        compare(process._status, 0)
        compare(shownRows(process), ["Delete existing=", "Finalize="])
        compare(appcore.importActive(), false)
        if (data.atTypeList) {
            compare(appcore.storeJson(), untouched)
        } else {
            // The core applies what it was sent; its late answer no longer ends an import.
            appcore.releaseCore()
            wait(50)
            compare(process._status, 0)
            compare(prefWindow.popWizards, 1)
        }
    }

    function test_finalizeTimeout() {
        appcore.setWatchdog(100)
        setUp()
        startImport()
        tryCompare(prefWindow, "stack", [setup, process, typeList])
        appcore.holdCore()
        prefWindow.toolButton()
        tryCompare(prefWindow, "popWizards", 1)
        var texts = appcore.dialogs.map(function (d) { return d.text })
        verify(texts.indexOf("Finalizing timed out!") >= 0, texts)
        compare(appcore.calls[appcore.calls.length - 1], "abort")
        appcore.releaseCore()
    }
}
