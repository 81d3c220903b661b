import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Models 1.0

TestCase {
    id: testCase
    name: "DriverPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var driverMenu: prefWindow.prefStackConfigDriver
    readonly property var driverList: prefWindow.prefStackConfigDriverList
    readonly property var driverInfo: prefWindow.prefStackConfigDriverInfo
    readonly property var driverKnx: prefWindow.prefStackConfigDriverKnx
    readonly property var interfaceSelection: prefWindow.prefStackConfigDriverKnxInterfaceSelection
    readonly property var scan: prefWindow.prefStackConfigDriverScan
    readonly property var scanEdit: prefWindow.prefStackConfigDriverScanEdit
    readonly property var driverSelection: prefWindow.prefStackConfigDriverSelection
    readonly property var itemDriverSelection: prefWindow.prefStackConfigVisuItemDetailDriverSelection
    readonly property var datapoints: prefWindow.prefStackConfigDatapoints
    readonly property var typeSelection: prefWindow.prefStackConfigVisuItemDetailTypeSelection
    readonly property var formatSelection: prefWindow.prefStackConfigVisuItemDetailTypeformatSelection
    readonly property var itemDetail: prefWindow.prefStackConfigVisuItemDetail

    function init() {
        prefWindow.reset()
        appcore.reset()
        driverFixture.reset()
        prefWindow.parent = testCase
    }

    // The rows a page shows, as its delegates draw them.
    function cells(page) {
        var list = page.mainList
        list.forceLayout()
        var shown = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            verify(cell, "row " + row + " is drawn")
            if (cell.visible && cell.height > 0)
                shown.push(cell)
        }
        return shown
    }

    // A long list keeps only the rows in view: the row is scrolled into view before it is used.
    function cellByTag(page, tag) {
        var list = page.mainList
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.tag === tag)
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

    function requests(name) {
        return driverFixture.sent.filter(function (request) { return request.request === name })
    }

    function lastDialogTitle() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1].title : ""
    }

    function openDriverList(baosMode, ideOnly) {
        appcore.knxBaosMode = baosMode
        appcore.ideOnlyMode = ideOnly
        prefWindow.prefStackPush("PrefStack_Config_Driver")
        entryByTag(driverMenu, "driver_type_knx").emitActionEntryClicked()
        compare(prefWindow.top(), driverList)
    }

    // Opens the KNX driver page as the driver list's add or edit does.
    function openDriverKnx(key) {
        prefWindow.prefStackPush("PrefStack_Config_Driver")
        prefWindow.adminWizardDriverKnx(key)
        compare(prefWindow.top(), driverKnx)
    }

    function test_baosDriverList() {
        openDriverList(true, true)
        compare(driverList.driverTypeEnum, DriverStore.DRIVER_TYPE_BAOS)
        compare(driverList.preftitle, "Drivers")
        compare(driverList.headerTitle, "Drivers KNX")
        var shown = cells(driverList)
        compare(shown.length, 1)
        compare(shown[0].title, "Twisted Pair")
        compare(shown[0].subtitle, "0")
        compare(shown[0].selectionText, "ENABLED")
        verify(!shown[0].arrow)
        verify(!shown[0].editControl)
        verify(!shown[0].deleteControl)
        verify(!prefWindow.visibleToolBtnAdd)
        // Neither the row nor the add button opens anything in this build.
        shown[0].entryClicked(0)
        prefWindow.addItem()
        compare(prefWindow.top(), driverList)
        compare(appcore.calls.length, 0)
    }

    function test_knxDriverListLimitAndDelete() {
        openDriverList(false, false)
        var shown = cells(driverList)
        compare(shown.length, 1)
        compare(shown[0].title, "IP tunneling")
        compare(shown[0].subtitle, "192.168.1.50")
        verify(shown[0].arrow && shown[0].editControl && shown[0].deleteControl)
        verify(prefWindow.visibleToolBtnAdd)
        verify(prefWindow.disableToolBtnAdd, "one driver reaches the limit of one")

        shown[0].deleteClicked(0)
        compare(lastDialogTitle(), "ATTENTION!")
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_NO | AppCore.MSG_BUTTONS_YES)
        appcore.answerDialog(false)
        compare(requests("setDriverKnx").length, 0)

        shown[0].deleteClicked(0)
        appcore.answerDialog(true)
        var deletions = requests("setDriverKnx")
        compare(deletions.length, 1)
        compare(deletions[0].key, "1")
        compare(Object.keys(deletions[0].json).length, 0)
        // The row stays until the core confirms the deletion.
        compare(cells(driverList).length, 1)
        verify(prefWindow.disableToolBtnAdd)

        verify(driverFixture.answerDriverKnx("1", {}))
        tryCompare(driverList.mainList, "count", 0)
        tryCompare(prefWindow, "disableToolBtnAdd", false)
        prefWindow.addItem()
        compare(appcore.calls[0].name, "showDriverKnxPref")
        compare(appcore.calls[0].args[0], "1")

        // Leaving the list takes the add button away and stops listening to it.
        prefWindow.prefStackPop()
        verify(!prefWindow.visibleToolBtnAdd)
        prefWindow.addItem()
        compare(appcore.calls.length, 1)
    }

    function test_knxDriverListOpensInfoAndWizard() {
        openDriverList(false, false)
        var row = cells(driverList)[0]
        row.editClicked(0)
        compare(prefWindow.top(), driverKnx)
        compare(driverKnx._driver_key, "1")
        prefWindow.prefStackPopWizard()
        compare(prefWindow.top(), driverList)

        driverFixture.clearSent()
        cells(driverList)[0].entryClicked(0)
        compare(prefWindow.top(), driverInfo)
        compare(driverInfo._driverKey, "1")
        compare(requests("GetRtDriverKnxStatus").length, 1)
        compare(driverInfo.preftitle, "KNX IP tunneling")
        compare(entryByTag(driverInfo, "driver_status_enabled").entrySelectionText, "ENABLED")
        compare(entryByTag(driverInfo, "driver_status_address").entrySelectionText, "192.168.1.50")
        compare(entryByTag(driverInfo, "busDisconnected").entrySelectionText, "Connected")
        verify(entryByTag(driverInfo, "loop_execution") !== null)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
    }

    // The panel's BAOS driver asks for the BAOS status, and the rows the BAOS build has no use
    // for stay hidden.
    function test_baosDriverInfo() {
        openDriverList(true, false)
        cells(driverList)[0].entryClicked(0)
        compare(prefWindow.top(), driverInfo)
        compare(requests("GetRtDriverBaosStatus").length, 1)
        compare(requests("GetRtDriverKnxStatus").length, 0)
        // The demo's KNX driver has the same key: the page shows the BAOS one.
        compare(driverInfo.preftitle, "KNX Twisted Pair")
        compare(entryByTag(driverInfo, "driver_status_address"), null)
        compare(entryByTag(driverInfo, "loop_execution"), null)
        compare(entryByTag(driverInfo, "driver_status_enabled").entrySelectionText, "ENABLED")
        prefWindow.prefStackPop()
        compare(driverInfo._driverKey, "")
        compare(driverInfo.driverTypeEnum, DriverStore.DRIVER_TYPE_UNKNOWN)
    }

    function test_knxDriverSave_data() {
        return [
            { tag: "new driver enabled beside the enabled one", key: "2", setup: {},
              dialog: "Max. allowed number of enabled KNX driver reached!" },
            { tag: "new driver disabled", key: "2", setup: { enabled: false },
              sent: { enabled: false, type: "TUNNELING", address: "10.0.0.9", interval: 0 } },
            { tag: "no driver key", key: "", setup: {}, dialog: "Undefined driver id!" },
            { tag: "no interface chosen", key: "2", setup: { enabled: false, iface: -1 },
              dialog: "Undefined interface!" },
            { tag: "TP without physical address", key: "2",
              setup: { enabled: false, iface: DriverStore.INTERFACE_TYPE_USB, usb: "" },
              dialog: "Undefined physical address!" },
            { tag: "tunnel without IP address", key: "2", setup: { enabled: false, ip: "" },
              dialog: "Undefined IP address!" },
            { tag: "startup read with a word for interval", key: "1", setup: { startup: true, interval: "soon" },
              dialog: "Invalid status read interval!" },
            { tag: "startup read with no interval", key: "1", setup: { startup: true, interval: "" },
              dialog: "Invalid status read interval!" },
            { tag: "stored driver with startup read", key: "1", setup: { startup: true, interval: "350" },
              sent: { enabled: true, type: "TUNNELING", address: "192.168.1.50", interval: 350 } },
            { tag: "stored driver as TP", key: "1", setup: { iface: DriverStore.INTERFACE_TYPE_USB, usb: "1.1.7" },
              sent: { enabled: true, type: "USB", address: "1.1.7", interval: 100 } }
        ]
    }

    // As the user chooses it: through the interface page.
    function chooseInterface(tag) {
        entryByTag(driverKnx, "knx_interface_type_selection").emitActionEntryClicked()
        compare(prefWindow.top(), interfaceSelection)
        entryByTag(interfaceSelection, tag).emitActionEntryClicked()
        compare(prefWindow.top(), driverKnx)
    }

    function test_knxDriverSave(data) {
        openDriverKnx(data.key)
        var setup = data.setup
        if (setup.enabled !== undefined)
            entryByTag(driverKnx, "driver_enable").emitActionSwitch(setup.enabled)
        if (data.key === "2") {
            // A new driver starts enabled, without interface and without startup read.
            compare(driverKnx._interface, DriverStore.INTERFACE_TYPE_UNKNOWN)
            compare(entryByTag(driverKnx, "knx_interface_type_selection").entrySelectionText, "Choose interface")
            compare(entryByTag(driverKnx, "knx_interface_scan"), null)
            verify(!driverKnx._startupRead)
            if (setup.iface === undefined) {
                chooseInterface("interface_ip_tunnel")
                entryByTag(driverKnx, "ip_address").emitActionTextinputChanged("10.0.0.9")
            }
        }
        if (setup.iface === DriverStore.INTERFACE_TYPE_USB)
            chooseInterface("interface_tp")
        if (setup.usb !== undefined)
            entryByTag(driverKnx, "tp_physical_address").emitActionTextinputChanged(setup.usb)
        if (setup.ip !== undefined)
            entryByTag(driverKnx, "ip_address").emitActionTextinputChanged(setup.ip)
        if (setup.startup !== undefined)
            entryByTag(driverKnx, "startup_loop_enable").emitActionSwitch(setup.startup)
        if (setup.interval !== undefined)
            entryByTag(driverKnx, "driver_loop").emitActionTextinputChanged(setup.interval)

        prefWindow.toolButton()
        var sent = requests("setDriverKnx")
        if (data.dialog) {
            compare(lastDialogTitle(), data.dialog)
            compare(sent.length, 0)
            compare(prefWindow.top(), driverKnx)
            return
        }
        compare(appcore.dialogs.length, 0)
        compare(sent.length, 1)
        compare(sent[0].key, data.key)
        compare(sent[0].json.enabled, data.sent.enabled)
        compare(sent[0].json.type, data.sent.type)
        compare(sent[0].json.params.address, data.sent.address)
        compare(sent[0].json.init_loop_interval, data.sent.interval)
        compare(prefWindow.popWizards, 1)
        compare(prefWindow.top(), driverMenu)
    }

    function test_knxDriverRoutingSavedUnchanged() {
        verify(driverFixture.answerDriverKnx("3", { enabled: false, init_loop_interval: 0, type: "ROUTER",
                                                    params: { address: "224.0.23.12", port: "3671" } }))
        openDriverKnx("3")
        compare(driverKnx._interface, DriverStore.INTERFACE_TYPE_IP_ROUTER)
        compare(entryByTag(driverKnx, "knx_interface_type_selection").entrySelectionText, "IP routing")
        // Routing has nothing to scan and no address row of its own.
        compare(entryByTag(driverKnx, "tp_physical_address"), null)
        compare(entryByTag(driverKnx, "ip_address"), null)
        prefWindow.toolButton()
        var sent = requests("setDriverKnx")
        compare(sent.length, 1)
        compare(sent[0].json.type, "ROUTER")
        compare(sent[0].json.params.address, "224.0.23.12")
    }

    function test_interfaceSelection() {
        openDriverKnx("1")
        entryByTag(driverKnx, "knx_interface_type_selection").emitActionEntryClicked()
        compare(prefWindow.top(), interfaceSelection)
        compare(prefWindow.pushes[prefWindow.pushes.length - 1], "PrefStack_Config_Driver_Knx_Interface_selection")
        compare(interfaceSelection.mainListFilter.rowCount(), 2)
        verify(entryByTag(interfaceSelection, "interface_ip_tunnel").entrySelected)
        entryByTag(interfaceSelection, "interface_tp").emitActionEntryClicked()
        compare(prefWindow.top(), driverKnx)
        compare(driverKnx._interface, DriverStore.INTERFACE_TYPE_USB)
        compare(entryByTag(driverKnx, "knx_interface_scan").entryTitle, "Scan for TP interface")
        verify(entryByTag(driverKnx, "tp_physical_address") !== null)
        compare(entryByTag(driverKnx, "ip_address"), null)
    }

    function test_scanRowNeedsConnection() {
        openDriverKnx("1")
        var row = entryByTag(driverKnx, "knx_interface_scan")
        verify(!row.entryDisabled)
        driverFixture.setConnectivity(ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING)
        verify(row.entryDisabled)
        entryByTag(driverKnx, "driver_enable").emitActionSwitch(false)
        driverFixture.setConnectivity(ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD)
        verify(row.entryDisabled)
        verify(entryByTag(driverKnx, "knx_interface_type_selection").entryDisabled)
    }

    readonly property var scanned: [
        { id: 0, type: "USB", address: "1.1.250" },
        { id: 1, type: "TUNNELING", address: "1.1.251", ip: "192.168.1.60" },
        { id: 2, type: "USB", address: "1.2.3" }
    ]

    function test_scanUsbListsOnlyUsb() {
        openDriverKnx("1")
        driverKnx._interface = DriverStore.INTERFACE_TYPE_USB
        driverFixture.clearSent()
        entryByTag(driverKnx, "knx_interface_scan").emitActionEntryClicked()
        compare(prefWindow.top(), scan)
        compare(scan.listMode, scan.listmodeScanKnxUsb)
        compare(requests("GetRtDriverKnxInterfaces").length, 1)
        verify(driverFixture.answerScan(scanned))
        var shown = cells(scan)
        compare(shown.length, 2)
        compare(scan.headerTitle, "TP interfaces")
        compare(shown.map(function (cell) { return cell.subtitle }).sort(), ["1.1.250", "1.2.3"])
        verify(shown[0].editControl)
        compare(shown[0].title, "Twisted Pair")
        // The search button scans again.
        prefWindow.toolButton()
        compare(requests("GetRtDriverKnxInterfaces").length, 2)

        var chosen = shown.filter(function (cell) { return cell.subtitle === "1.2.3" })[0]
        chosen.entryClicked(0)
        compare(prefWindow.top(), driverKnx)
        compare(driverKnx._addressUsb, "1.2.3")
    }

    function test_scanTunnelFillsIpAddress() {
        openDriverKnx("1")
        entryByTag(driverKnx, "knx_interface_scan").emitActionEntryClicked()
        verify(driverFixture.answerScan(scanned))
        var shown = cells(scan)
        compare(shown.length, 1)
        compare(scan.headerTitle, "IP interfaces")
        verify(!shown[0].editControl)
        shown[0].entryClicked(0)
        compare(driverKnx._addressTunnel, "192.168.1.60")
    }

    function test_scanEditAddress_data() {
        return [
            { tag: "empty", address: "", sent: false },
            { tag: "zero", address: "0", sent: false },
            { tag: "word", address: "abc", sent: false },
            { tag: "four levels", address: "1.1.20.5", sent: false },
            { tag: "area above 15", address: "16.1.1", sent: false },
            { tag: "line above 15", address: "1.16.1", sent: false },
            { tag: "device above 255", address: "1.1.256", sent: false },
            { tag: "group address form", address: "1/1/20", sent: false },
            { tag: "device address", address: "1.1.20", sent: true },
            { tag: "highest address", address: "15.15.255", sent: true }
        ]
    }

    function test_scanEditAddress(data) {
        openDriverKnx("1")
        driverKnx._interface = DriverStore.INTERFACE_TYPE_USB
        entryByTag(driverKnx, "knx_interface_scan").emitActionEntryClicked()
        verify(driverFixture.answerScan(scanned))
        var row = cells(scan).filter(function (cell) { return cell.subtitle === "1.2.3" })[0]
        row.editClicked(0)
        compare(prefWindow.top(), scanEdit)
        compare(scanEdit.interfaceIndex, 2)
        compare(scanEdit.headerTitle, "Edit KNX TP interface")
        compare(entryByTag(scanEdit, "driver_knx_physical_address").entryInputFieldText, "1.2.3")
        entryByTag(scanEdit, "driver_knx_physical_address").emitActionTextinputChanged(data.address)
        prefWindow.toolButton()
        var sent = requests("setPhysicalAddress")
        if (!data.sent) {
            compare(lastDialogTitle(), "Undefined physical address!")
            compare(sent.length, 0)
            compare(prefWindow.top(), scanEdit)
            return
        }
        compare(appcore.dialogs.length, 0)
        compare(sent.length, 1)
        compare(sent[0].key, "2")
        compare(sent[0].json.address, data.address)
        compare(prefWindow.top(), scan)
        compare(scanEdit.interfaceIndex, -1)
        compare(scanEdit.physicalAddress, "")
    }

    function test_driverPicker() {
        prefWindow.prefStackPush("PrefStack_Config_Datapoint_Ets_Import")
        driverSelection.selected_key = "1"
        driverSelection.selected_type = DriverStore.DRIVER_TYPE_KNX
        driverSelection.filterByType = DriverStore.DRIVER_TYPE_KNX
        prefWindow.prefStackPush("PrefStack_Config_Driver_Selection")
        compare(driverSelection.headerTitle, "Driver")
        var shown = cells(driverSelection)
        compare(shown.length, 1)
        compare(shown[0].title, "KNX IP tunneling")
        compare(shown[0].subtitle, "192.168.1.50")
        verify(shown[0].selected)

        var spy = signalSpy.createObject(testCase, { target: driverSelection, signalName: "didSelection" })
        shown[0].entryClicked(0)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "1")
        compare(spy.signalArguments[0][1], DriverStore.DRIVER_TYPE_KNX)
        // Popped, it forgets what it was opened with.
        compare(prefWindow.stack.length, 1)
        compare(driverSelection.selected_key, "")
        compare(driverSelection.filterByType, -1)
        spy.destroy()

        // Without a filter the panel's BAOS driver is offered too.
        prefWindow.prefStackPush("PrefStack_Config_Driver_Selection")
        compare(cells(driverSelection).length, 2)
    }

    function test_itemDriverPicker() {
        itemDetail.itemIdDriver = "drivers/driver_baos/bus/1"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail")
        itemDriverSelection.selected_key = "1"
        itemDriverSelection.selected_type = DriverStore.DRIVER_TYPE_BAOS
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail_Driver_Selection")
        var shown = cells(itemDriverSelection)
        compare(shown.length, 2)
        compare(shown.filter(function (cell) { return cell.selected }).length, 1)
        itemDriverSelection.aboutToSave()
        itemDriverSelection.aboutToClose()
        compare(itemDetail.saves, 1)
        compare(itemDetail.closes, 1)
        shown.filter(function (cell) { return cell.title === "KNX IP tunneling" })[0].entryClicked(0)
        compare(itemDetail.itemIdDriver, "drivers/driver_knx/bus/1")
        compare(prefWindow.top(), itemDetail)
    }

    function test_datapointTypePicker() {
        itemDetail.itemIdDriver = "drivers/driver_knx/bus/1"
        itemDetail.itemType = "dtp_1"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail")
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
        compare(typeSelection.headerTitle, "Data type")
        var shown = cells(typeSelection)
        compare(shown.length, 20)
        var arrows = shown.filter(function (cell) { return cell.arrow })
        compare(arrows.length, 1)
        compare(arrows[0].tag, "dtp_5")
        compare(shown.filter(function (cell) { return cell.selected })[0].tag, "dtp_1")

        cellByTag(typeSelection, "dtp_9").entryClicked(0)
        compare(itemDetail.itemType, "dtp_9")
        compare(prefWindow.top(), itemDetail)

        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
        cellByTag(typeSelection, "dtp_5").entryClicked(0)
        compare(prefWindow.top(), formatSelection)
        compare(formatSelection.dpt_model, "dtp_5")
        compare(formatSelection.driver_type, DriverStore.DRIVER_TYPE_KNX)
        compare(formatSelection.headerTitle, "Subtype")
        var formats = cells(formatSelection)
        compare(formats.map(function (cell) { return cell.tag }), ["010", "001", "003"])
        formats[2].entryClicked(0)
        compare(itemDetail.itemType, "dtp_5")
        compare(itemDetail.itemTypeFormat, "003")
        compare(prefWindow.top(), itemDetail)
        compare(prefWindow.stack.length, 1)
        compare(formatSelection.driver_type, DriverStore.DRIVER_TYPE_UNKNOWN)

        // Back on the subtype page, the item's subtype is the marked row.
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
        cellByTag(typeSelection, "dtp_5").entryClicked(0)
        compare(cells(formatSelection).filter(function (cell) { return cell.selected })[0].tag, "003")
    }

    function test_subtypesOnlyForKnx() {
        itemDetail.itemIdDriver = "drivers/driver_baos/bus/1"
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail")
        prefWindow.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
        cellByTag(typeSelection, "dtp_5").entryClicked(0)
        compare(prefWindow.top(), formatSelection)
        compare(formatSelection.mainList.count, 0)
    }

    function test_datapointsMenu() {
        prefWindow.prefStackPush("PrefStack_Config_Datapoints")
        compare(datapoints.preftitle, "Datapoints")
        entryByTag(datapoints, "datapoint_list").emitActionEntryClicked()
        var items = prefWindow.prefStackConfigVisuItems
        compare(prefWindow.top(), items)
        compare(items.preftitle, "Manage Datapoints")
        compare(items.listMode, items.listModeEdit)
        compare(items.selected_id, "")
        compare(items.selection_tag, "")
        compare(items.dptfilter, "")
        prefWindow.prefStackPop()
        entryByTag(datapoints, "datapoint_ets_import").emitActionEntryClicked()
        compare(prefWindow.pushes[prefWindow.pushes.length - 1], "PrefStack_Config_Datapoint_Ets_Import")
    }

    // Every row of these pages is for the administrator.
    function test_rowsNeedAdminRight() {
        openDriverList(false, false)
        compare(cells(driverList).length, 1)
        prefWindow.prefStackPop()
        prefWindow.prefStackPush("PrefStack_Config_Driver")
        compare(cells(driverMenu).length, 1)
        prefWindow.prefStackPop()
        driverFixture.setUser("0", 0x3fff)
        prefWindow.prefStackPush("PrefStack_Config_Driver")
        compare(cells(driverMenu).length, 0)
        prefWindow.prefStackPop()
        prefWindow.prefStackPush("PrefStack_Config_Driver_Selection")
        compare(cells(driverSelection).length, 0)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
