import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "DeviceScan"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        PrefStack_Config_Devices_Pairing_Scan {
            width: 480
            height: 800
        }
    }

    Component {
        id: editorStandIn
        QtObject {
            property string _device_serial: "old"
            property string _device_name: "old"
            property string _device_hostname: "old"
            property string _device_ipaddress: "old"
        }
    }

    Component {
        id: modelComponent
        PrefModel {
        }
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
    }

    // A scan result as the application object makes it from the rows of the discovery:
    // tag the address, title the host name, subtitle the serial, target the description.
    function scanModel(rows) {
        var model = createTemporaryObject(modelComponent, testCase)
        for (var i = 0; i < rows.length; ++i) {
            var entry = model.createObject()
            entry.entryTag = rows[i][0]
            entry.entryTitle = rows[i][1]
            entry.entrySubtitle = rows[i][2]
            entry.entryTarget = rows[i][3]
            model.append(entry)
        }
        return model
    }

    function openPage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.push()
        page.visible = true
        return page
    }

    function cells(page) {
        var shown = []
        page.mainList.forceLayout()
        for (var row = 0; row < page.mainList.count; ++row) {
            page.mainList.currentIndex = row
            shown.push(page.mainList.currentItem)
        }
        return shown
    }

    readonly property var rows: [
        ["192.168.1.20", "panel-b", "SN200", "Kitchen"],
        ["192.168.1.10", "Panel-a", "SN100", ""],
        ["192.168.1.30", "panel-c", "", ""],
    ]

    function test_pushStartsAScan() {
        var page = openPage()
        compare(appcore.callsNamed("showLoadingScreen").length, 1)
        compare(appcore.callsNamed("startDeviceScan").length, 1)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        compare(page.preftitle, "Devices")
        page.aboutToRefresh()
        compare(appcore.callsNamed("startDeviceScan").length, 2)
    }

    // Sorted by host name whatever its case; titled by description, else serial; the loading
    // screen goes once the scan has ended.
    function test_resultsAreSortedAndTitled() {
        var page = openPage()
        appcore.processScanDevicesResult(scanModel(rows.slice(0, 1)), true)
        compare(appcore.callsNamed("hideLoadingScreen").length, 0)
        compare(cells(page).length, 1)

        appcore.processScanDevicesResult(scanModel(rows), false)
        compare(appcore.callsNamed("hideLoadingScreen").length, 1)
        var shown = cells(page)
        compare(shown.map(function (c) { return c.title }), ["SN100", "Kitchen", ""])
        compare(shown.map(function (c) { return c.subtitle }),
                ["SN100 - 192.168.1.10", "SN200 - 192.168.1.20", " - 192.168.1.30"])
        compare(shown[0].textFormat, Text.PlainText)
    }

    function test_pickHandsThePanelToTheEditor() {
        var page = openPage()
        page.deviceDetailPage = createTemporaryObject(editorStandIn, testCase)
        appcore.processScanDevicesResult(scanModel(rows), false)
        cells(page)[1].entryClicked(1)
        var editor = page.deviceDetailPage
        compare(editor._device_serial, "SN200")
        compare(editor._device_name, "Kitchen")
        compare(editor._device_hostname, "panel-b")
        compare(editor._device_ipaddress, "192.168.1.20")
        compare(prefWindow.pops, 1)
    }

    function test_searchTakesTextAsItStands() {
        var page = openPage()
        appcore.processScanDevicesResult(scanModel(rows.concat([["10.0.0.1", "x(1", "SN9", "Hall"]])), false)
        page.searchFor("x(")
        compare(cells(page).map(function (c) { return c.title }), ["Hall"])
        page.searchFor("SN1")
        compare(cells(page).map(function (c) { return c.title }), ["SN100"])
        page.searchFor("")
        compare(cells(page).length, 4)
    }

    function test_poppedPageForgetsTheResult() {
        var page = openPage()
        appcore.processScanDevicesResult(scanModel(rows), false)
        page.pop()
        compare(page.mainList.count, 0)
        compare(page.mainListFilter.sortRole, 0)
    }
}
