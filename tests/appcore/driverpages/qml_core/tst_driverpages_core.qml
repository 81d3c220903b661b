import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

TestCase {
    id: testCase
    name: "DriverPagesOnCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var driverList: prefWindow.prefStackConfigDriverList
    readonly property var driverKnx: prefWindow.prefStackConfigDriverKnx
    readonly property var interfaceSelection: prefWindow.prefStackConfigDriverKnxInterfaceSelection
    readonly property var drivers: dbman.driver_store

    function initTestCase() {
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

    function rowText(row) {
        var cell = driverList.mainList.itemAtIndex(row)
        return cell ? cell.title + "|" + cell.subtitle + "|" + cell.selectionText : ""
    }

    // Deleting the demo's KNX driver and adding another one, each seen in the list only when
    // the core has answered.
    function test_deleteThenAddDriver() {
        prefWindow.prefStackPush("PrefStack_Config_Driver")
        entryByTag(prefWindow.prefStackConfigDriver, "driver_type_knx").emitActionEntryClicked()
        compare(driverList.mainList.count, 1)
        verify(prefWindow.disableToolBtnAdd)

        driverList.askDelete("1")
        appcore.answerDialog(true)
        compare(driverList.mainList.count, 1, "nothing changes before the core answers")
        tryCompare(driverList.mainList, "count", 0, 5000)
        tryCompare(prefWindow, "disableToolBtnAdd", false)

        prefWindow.addItem()
        var key = appcore.calls[appcore.calls.length - 1].args[0]
        compare(key, "1")
        prefWindow.adminWizardDriverKnx(key)
        entryByTag(driverKnx, "knx_interface_type_selection").emitActionEntryClicked()
        entryByTag(interfaceSelection, "interface_ip_tunnel").emitActionEntryClicked()
        entryByTag(driverKnx, "ip_address").emitActionTextinputChanged("10.0.0.9")
        prefWindow.toolButton()
        compare(appcore.dialogs[appcore.dialogs.length - 1].title, "ATTENTION!", "only the deletion asked")
        compare(prefWindow.top(), driverList)
        compare(driverList.mainList.count, 0, "nothing changes before the core answers")

        tryCompare(driverList.mainList, "count", 1, 5000)
        tryVerify(function () { return rowText(0) === "IP tunneling|10.0.0.9|ENABLED" }, 5000, rowText(0))
        compare(drivers.getDriverKnxByKey(key).params.address, "10.0.0.9")
        tryCompare(prefWindow, "disableToolBtnAdd", true)
    }
}
