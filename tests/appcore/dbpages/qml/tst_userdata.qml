import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "BaosUserData"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property int writeLock: AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY
    readonly property int reloadLock: AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY

    Component {
        id: pageComponent
        // The waits shortened, in the same order as the program's (15 s, 60 s and 1 s).
        PrefStack_Baos_Userdata {
            width: 480
            height: 800
            saveTimeout: 400
            discardTimeout: 400
            discardNoChangeTimeout: 150
            discardSuccessDelay: 50
        }
    }

    SignalSpy {
        id: writeSpy
        target: dbman
        signalName: "dbRequestRtWriteOnBaosDevice"
    }

    SignalSpy {
        id: reloadSpy
        target: dbman
        signalName: "dbRequestRtReloadFromBaosDevice"
    }

    function init() {
        programStandIns.reset()
        writeSpy.clear()
        reloadSpy.clear()
    }

    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.push()
        page.visible = true
        return page
    }

    function click(page, tag) {
        page.mainListModel.getInstanceByProperty("entryTag", tag).emitActionEntryClicked()
    }

    function lastDialog() {
        return appcore.dialogs[appcore.dialogs.length - 1]
    }

    function test_discardOnlyWhereTheBuildAllowsIt_data() {
        return [
            { tag: "allowed", discard: true, tags: ["userdata_save", "userdata_discard"] },
            { tag: "not allowed", discard: false, tags: ["userdata_save"] },
        ]
    }

    function test_discardOnlyWhereTheBuildAllowsIt(data) {
        appcore.discardEnabled = data.discard
        var page = makePage()
        var tags = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            tags.push(page.entryAt(row).entryTag)
        compare(tags, data.tags)
    }

    function test_noChangesNothing_data() {
        return [ { tag: "save", entry: "userdata_save" }, { tag: "discard", entry: "userdata_discard" } ]
    }

    function test_noChangesNothing(data) {
        var page = makePage()
        click(page, data.entry)
        compare(lastDialog().text, "Are you sure?")
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        appcore.answer(false)
        wait(500)
        compare(writeSpy.count + reloadSpy.count, 0)
        compare(appcore.loadingScreen(), [])
        compare(appcore.dialogs.length, 1)
    }

    function test_saveEndsWithTheDevicesReport() {
        var page = makePage()
        click(page, "userdata_save")
        appcore.answer(true)
        compare(writeSpy.count, 1)
        compare(writeSpy.signalArguments[0][0], "1")
        compare(appcore.loadingScreen(), ["+" + writeLock])
        dbman.processRtWriteOnBaosDeviceRunning(true)
        compare(appcore.loadingScreen(), ["+" + writeLock])
        dbman.processRtWriteOnBaosDeviceRunning(false)
        compare(appcore.loadingScreen(), ["+" + writeLock, "-" + writeLock])
        wait(500)
        compare(appcore.dialogs.length, 1)
    }

    function test_saveWithoutReportTimesOut() {
        var page = makePage()
        click(page, "userdata_save")
        appcore.answer(true)
        tryVerify(function () { return appcore.dialogs.length === 2 }, 2000)
        compare(lastDialog().text, "Timeout reached!")
        compare(lastDialog().description, "Saving data to KNX parameter memory timed out, please retry")
        compare(lastDialog().tag, 3)
        compare(appcore.loadingScreen(), ["+" + writeLock, "-" + writeLock])
        // A late report changes nothing more.
        dbman.processRtWriteOnBaosDeviceRunning(false)
        compare(appcore.loadingScreen().length, 2)
    }

    // A discard reloads the project: loading, then ready, then the success after a short pause.
    // A reload that never starts means nothing was to discard; one that never ends times out.
    function test_discardEndsByTheGuiStatus_data() {
        return [
            { tag: "reloaded", statuses: [AppCore.APP_GUI_STATUS_LOADING, AppCore.APP_GUI_STATUS_READY],
              text: "Discard success!", description: "All changes discarded succesfully", dialogTag: 5 },
            { tag: "never reloads", statuses: [],
              text: "Discard failed!", description: "No changes available to be discarded", dialogTag: 6 },
            { tag: "never ready", statuses: [AppCore.APP_GUI_STATUS_LOADING],
              text: "Timeout reached!", description: "Discard changes timed out, please retry", dialogTag: 4 },
        ]
    }

    function test_discardEndsByTheGuiStatus(data) {
        var page = makePage()
        click(page, "userdata_discard")
        appcore.answer(true)
        compare(reloadSpy.count, 1)
        compare(reloadSpy.signalArguments[0][0], "1")
        compare(appcore.loadingScreen(), ["+" + reloadLock])
        for (var i = 0; i < data.statuses.length; ++i)
            appcore.appGuiStatusChanged(data.statuses[i])
        tryVerify(function () { return appcore.dialogs.length === 2 }, 2000)
        compare(lastDialog().text, data.text)
        compare(lastDialog().description, data.description)
        compare(lastDialog().tag, data.dialogTag)
        compare(appcore.loadingScreen(), ["+" + reloadLock, "-" + reloadLock])
        // No other ending follows.
        wait(600)
        compare(appcore.dialogs.length, 2)
    }

    // A page taken off the stack no longer takes the reports of the device or the program.
    function test_poppedPageStopsListening() {
        var page = makePage()
        click(page, "userdata_save")
        appcore.answer(true)
        page.pop()
        dbman.processRtWriteOnBaosDeviceRunning(false)
        compare(appcore.loadingScreen(), ["+" + writeLock])
    }
}
