import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0

TestCase {
    id: testCase
    name: "ClientPrefPagesCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var dateTimeMenu: prefWindow.prefStackConfigDateTime
    readonly property var synchPage: prefWindow.prefStackConfigDateTimeSynchronization
    readonly property string clockTopic: "request/DB/persistent/drivers/driver_clock"
    readonly property int waitMs: 10000

    function init() {
        prefWindow.reset()
        appcore.reset()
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

    function openSynch() {
        prefWindow.prefStackPush("PrefStack_Config_DateTime")
        entryByTag(dateTimeMenu, "datetime_synchronization").emitActionEntryClicked()
        compare(prefWindow.top(), synchPage)
    }

    function test_clockDriverGoesOutInSeconds() {
        openSynch()
        // The demo core's clock: ten minutes for the time, an hour for the date.
        compare(synchPage.intervalTime, "10")
        compare(synchPage.intervalDate, "60")
        entryByTag(synchPage, "synch_time_interval").emitActionTextinputChanged("7")
        entryByTag(synchPage, "synch_date_interval").emitActionTextinputChanged("")
        entryByTag(synchPage, "synch_datetime_interval").emitActionTextinputChanged("3")
        prefWindow.toolButton()
        compare(prefWindow.popWizards, 1)

        tryVerify(function () { return wire.payloads(clockTopic).length === 1 }, waitMs)
        var sent = wire.payloads(clockTopic)[0]
        compare(sent.time_to_write, 420)
        compare(sent.date_to_write, 0)
        compare(sent.datetime_to_write, 180)
        compare(sent.enabled, true)
        compare(sent.mode, 0)

        // The editor shows the core's copy when it opens again.
        tryVerify(function () { return dbman.driver_store.driverclock.time_to_write === 420 }, waitMs)
        prefWindow.reset()
        openSynch()
        compare(synchPage.intervalTime, "7")
        compare(synchPage.intervalDate, "0")
        compare(synchPage.intervalDatetime, "3")
    }
}
