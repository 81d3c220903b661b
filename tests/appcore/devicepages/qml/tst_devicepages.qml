import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Models 1.0

TestCase {
    id: testCase
    name: "DevicePages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var deviceList: prefWindow.prefStackConfigDevices
    readonly property var editor: prefWindow.prefStackConfigDeviceDetail
    readonly property var conSel: prefWindow.prefStackConfigDeviceDetailConSel
    readonly property var store: dbman.device_store

    // The panels of most tests: a paired local one in use and default, an unpaired cloud one
    // edited offline with changes not yet sent, and an unpaired one that cannot be reached.
    readonly property var hall: ({ "name": "Hall panel", "serial": "PV-0001", "hostname": "hall.local",
                                   "ipaddress": "192.168.1.20", "type": Device.DEVICE_TYPE_PAVONIS,
                                   "flags": Device.DEVICE_FLAG_LOCAL_MODE, "paired": true })
    readonly property var cabin: ({ "name": "cabin", "serial": "PV-0002",
                                    "flags": Device.DEVICE_FLAG_OFFLINE_PROG
                                             | Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES })
    readonly property var attic: ({ "name": "Attic", "serial": "PV-0003", "ipaddress": "192.168.1.30" })

    Component {
        id: inputBoxComponent
        QtObject {
            property var matches: []
            property int aborts: 0
            function pinMatch(value) { matches = matches.concat([value]) }
            function aboutToAbort() { ++aborts }
        }
    }

    function init() {
        prefWindow.reset()
        appcore.reset()
        deviceFixture.reset()
        prefWindow.parent = testCase
    }

    function addDevices() {
        verify(deviceFixture.addDevice("1", hall))
        verify(deviceFixture.addDevice("2", cabin))
        verify(deviceFixture.addDevice("3", attic))
        deviceFixture.setDefault("1")
        deviceFixture.setCurrent("1")
    }

    // The rows the list shows, as its delegates draw them, by device name.
    function rows() {
        var list = deviceList.mainList
        list.forceLayout()
        var shown = {}
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            verify(cell, "row " + row + " is drawn")
            shown[cell.title] = cell
        }
        return shown
    }

    function rowNames() {
        var list = deviceList.mainList
        var names = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            names.push(list.itemAtIndex(row).title)
        }
        return names
    }

    // The tag texts of a row, right to left as they are laid out.
    function tagTexts(cell) {
        var tags = findChild(cell, "deviceTags")
        verify(tags, "the row has its tags")
        var texts = []
        for (var i = 0; i < tags.children.length; ++i) {
            var tag = tags.children[i]
            if (tag.objectName.indexOf("deviceTag_") === 0)
                texts.push(tag.objectName.substring(10) + ":" + tag.text)
        }
        return texts
    }

    function lastDialog() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1] : null
    }

    function openList() {
        prefWindow.prefStackPush("PrefStack_Config_Devices")
        compare(prefWindow.top(), deviceList)
    }

    // Opens the editor as appcore.showDevicePref does.
    function openEditor(key) {
        openList()
        prefWindow.adminWizardDevice(key)
        compare(prefWindow.top(), editor)
    }

    function entry(page, tag) {
        return page.mainListModel.getInstanceByProperty("entryTag", tag)
    }

    function shownTags(page) {
        var tags = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            tags.push(page.entryAt(row).entryTag)
        return tags
    }

    // --- Device list ---------------------------------------------------------------------------

    function test_rowsShowNameSerialAndTags() {
        addDevices()
        openList()
        compare(deviceList.preftitle, "Devices")
        compare(rowNames(), ["Attic", "cabin", "Hall panel"], "sorted by name, case-insensitive")
        var shown = rows()
        compare(shown["Hall panel"].subtitle, "Serial: PV-0001")
        verify(shown["Hall panel"].selected, "the device in use is highlighted")
        verify(!shown["cabin"].selected)
        compare(tagTexts(shown["Hall panel"]),
                ["type:Pavonis", "paired:PAIRED", "connection:Local", "default:DEFAULT"])
        compare(tagTexts(shown["cabin"]), ["connection:Cloud", "prog:PROG"])
        compare(tagTexts(shown["Attic"]), ["connection:Local"])
        var paired = findChild(shown["Hall panel"], "deviceTag_paired")
        compare(paired.color, "#e3ecbc")
        compare(paired.border.color, "#87a32c")
        compare(findChild(shown["cabin"], "deviceTag_connection").border.color, "#3ec8ff")
        compare(findChild(shown["Hall panel"], "deviceTag_connection").border.color, "#b53eff")

        // The tags follow the store: a new default moves its tag.
        deviceFixture.setDefault("3")
        compare(tagTexts(rows()["Attic"]), ["connection:Local", "default:DEFAULT"])
        compare(tagTexts(rows()["Hall panel"]), ["type:Pavonis", "paired:PAIRED", "connection:Local"])
    }

    function test_addEditAndTheAddButton() {
        addDevices()
        openList()
        verify(prefWindow.visibleToolBtnAdd)
        prefWindow.addItem()
        compare(appcore.callsOf("showDevicePref").length, 1)
        var next = appcore.callsOf("showDevicePref")[0].args[0]
        verify(next !== "" && !store.getInstanceByKey(next), "a free key: " + next)
        rows()["cabin"].editClicked(0)
        compare(appcore.callsOf("showDevicePref")[1].args[0], "2")

        // Hidden, the list no longer answers the add button; popped, the button goes.
        prefWindow.adminWizardDevice("2")
        prefWindow.addItem()
        compare(appcore.callsOf("showDevicePref").length, 2)
        prefWindow.reset()
        verify(!prefWindow.visibleToolBtnAdd)
    }

    // The search box takes room only when the rows do not fit the page.
    function test_searchBoxForALongList() {
        addDevices()
        openList()
        deviceList.mainList.forceLayout()
        verify(!deviceList.mainList.headerItem.visible)
        for (var key = 10; key < 22; ++key)
            verify(deviceFixture.addDevice(String(key), { "name": "Flat " + key, "serial": "PV-10" + key }))
        tryVerify(function () { return deviceList.mainList.headerItem.visible })
        verify(findChild(deviceList.mainList.headerItem, "deviceSearch"))
        deviceList.searchFor("Flat 2")
        compare(rowNames(), ["Flat 20", "Flat 21"])
        verify(deviceList.mainList.headerItem.visible, "kept while it filters")
        deviceList.searchFor("")
    }

    function test_searchFiltersNameAndSerial_data() {
        return [
            { tag: "by name", text: "hall", names: ["Hall panel"] },
            { tag: "by serial", text: "PV-0002", names: ["cabin"] },
            { tag: "an expression character is a character", text: "(", names: [] },
            { tag: "empty shows all", text: "", names: ["Attic", "cabin", "Hall panel"] }
        ]
    }

    function test_searchFiltersNameAndSerial(data) {
        addDevices()
        openList()
        deviceList.searchFor(data.text)
        compare(rowNames(), data.names)
        deviceList.searchFor("")
    }

    function test_chooseOrRefuse_data() {
        return [
            { tag: "paired local with address", key: "1", chosen: true },
            { tag: "unpaired", key: "3", chosen: false, title: "Device not paired!" },
            { tag: "unpaired in offline programming", key: "2", chosen: true },
            { tag: "paired local without host and address", key: "4", chosen: false,
              title: "Incomplete device information!" },
            { tag: "paired cloud without host and address", key: "5", chosen: true },
            { tag: "local without address in offline programming", key: "6", chosen: true }
        ]
    }

    function test_chooseOrRefuse(data) {
        addDevices()
        // A pairing file names no address for these: it is written for a host first.
        verify(deviceFixture.addDevice("4", { "name": "Garage", "hostname": "garage.local", "paired": true }))
        verify(deviceFixture.addDevice("5", { "name": "Barn", "hostname": "barn.local", "flags": 0,
                                              "paired": true }))
        verify(deviceFixture.addDevice("6", { "name": "Shed", "flags": Device.DEVICE_FLAG_LOCAL_MODE
                                                                   | Device.DEVICE_FLAG_OFFLINE_PROG }))
        for (var key of ["4", "5"]) {
            var device = store.getInstanceByKey(key)
            verify(device.paired, key + " is paired")
            device.hostname = ""
        }
        openList()
        deviceList.chooseDevice(data.key)
        if (data.chosen) {
            compare(appcore.dialogs.length, 0)
            compare(store.currentKey, data.key)
            compare(appcore.callsOf("switchDevice").length, 1)
            compare(appcore.callsOf("switchDevice")[0].args[0], data.key)
            compare(prefWindow.stack.length, 0, "the list closes")
        } else {
            compare(lastDialog().title, data.title)
            compare(lastDialog().buttons, AppCore.MSG_BUTTONS_OK)
            compare(store.currentKey, "1")
            compare(appcore.callsOf("switchDevice").length, 0)
            compare(prefWindow.top(), deviceList)
        }
    }

    function test_deleteAsksFirst_data() {
        return [
            { tag: "declined", key: "3", accept: false, gone: false, pendingText: false },
            { tag: "pending offline changes are named", key: "2", accept: true, gone: true, pendingText: true },
            { tag: "the device in use", key: "1", accept: true, gone: true, pendingText: false, switched: true },
            { tag: "refused without the administrator", key: "1", accept: true, admin: false, gone: false,
              pendingText: false }
        ]
    }

    function test_deleteAsksFirst(data) {
        addDevices()
        if (data.admin === false)
            deviceFixture.setAdmin(false)
        openList()
        rows()[store.getInstanceByKey(data.key).name].deleteClicked(0)
        var dialog = lastDialog()
        compare(dialog.title, "Delete device " + store.getInstanceByKey(data.key).name + "?")
        compare(dialog.buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(dialog.text.indexOf("offline changes") >= 0, data.pendingText)
        verify(store.getInstanceByKey(data.key), "nothing is deleted before the answer")
        verify(deviceFixture.folderExists(data.key))

        appcore.answerDialog(data.accept)
        compare(store.getInstanceByKey(data.key) === null, data.gone)
        compare(deviceFixture.folderExists(data.key), !data.gone)
        var listed = Object.keys(deviceFixture.devicesFile().devices || {})
        compare(listed.indexOf(data.key) < 0, data.gone)
        var switches = appcore.callsOf("switchDevice")
        compare(switches.length, data.switched ? 1 : 0)
        if (data.switched)
            compare(switches[0].args[0], "")
        if (data.admin === false)
            compare(deviceFixture.errors().length, 1)
    }

    // --- Device editor -------------------------------------------------------------------------

    function test_editorShowsTheDevice() {
        addDevices()
        openEditor("2")
        compare(editor.preftitle, "cabin")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        verify(!prefWindow.visibleToolBtnAdd)
        compare(entry(editor, "device_address").entryInputFieldText, "")
        compare(entry(editor, "device_serial").entrySelectionText, "PV-0002")
        verify(entry(editor, "device_offlineprog").entrySwitchChecked)
        verify(!entry(editor, "device_default").entrySwitchChecked)
        compare(entry(editor, "device_conmode").entrySelectionText, "Cloud")
        verify(entry(editor, "device_unpair").entryDisabled, "nothing to unpair")
        compare(shownTags(editor), ["device_address", "device_name", "device_serial", "device_offlineprog",
                                    "device_default", "device_conmode", "device_pair", "device_unpair"])
        prefWindow.prefStackPop()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    // Without the cloud every device is reached locally; a BAOS build has no offline programming.
    function test_editorInRestrictedBuilds() {
        addDevices()
        appcore.cloudEnabled = false
        appcore.knxBaosMode = true
        openEditor("2")
        verify(editor._device_localmode)
        verify(!editor._device_offlineprog)
        var shown = shownTags(editor)
        verify(shown.indexOf("device_conmode") < 0)
        verify(shown.indexOf("device_offlineprog") < 0)
        prefWindow.toolButton()
        compare(store.getInstanceByKey("2").flags, Device.DEVICE_FLAG_LOCAL_MODE)
    }

    function test_newDeviceIsAddedWithItsFolder() {
        addDevices()
        openList()
        prefWindow.addItem()
        var key = appcore.callsOf("showDevicePref")[0].args[0]
        prefWindow.adminWizardDevice(key)
        compare(editor.preftitle, "Add device")
        compare(entry(editor, "device_serial").entrySelectionText, "-")
        verify(entry(editor, "device_unpair").entryDisabled)

        prefWindow.toolButton()
        compare(lastDialog().title, "Name required!")
        compare(prefWindow.top(), editor, "the editor stays open")
        verify(!store.getInstanceByKey(key))

        entry(editor, "device_name").emitActionTextinputChanged("Kitchen")
        entry(editor, "device_address").emitActionTextinputChanged("192.168.1.44")
        prefWindow.toolButton()
        var device = store.getInstanceByKey(key)
        verify(device)
        compare(device.name, "Kitchen")
        compare(device.index, key)
        compare(device.ipaddress, "192.168.1.44")
        compare(device.serial, "", "an unknown serial is not stored as a dash")
        compare(device.flags, Device.DEVICE_FLAG_LOCAL_MODE)
        verify(deviceFixture.folderExists(key))
        compare(deviceFixture.devicesFile().devices[key].name, "Kitchen")
        compare(prefWindow.popWizards, 1)
        compare(appcore.callsOf("switchDevice").length, 0, "the device in use is another")
    }

    function test_saveReconnectsOnlyWhenNeeded_data() {
        return [
            { tag: "a new name", key: "1", change: { "_device_name": "Hallway" }, reconnect: false },
            { tag: "a new address", key: "1", change: { "_device_ipaddress": "192.168.1.21" }, reconnect: true },
            { tag: "a new host", key: "1", change: { "_device_hostname": "hall2.local" }, reconnect: true },
            { tag: "a new serial", key: "1", change: { "_device_serial": "PV-0009" }, reconnect: true },
            { tag: "another mode", key: "1", change: { "_device_localmode": false }, reconnect: true },
            { tag: "a new address in offline programming", key: "1",
              change: { "_device_ipaddress": "192.168.1.21", "_device_offlineprog": true }, reconnect: false },
            { tag: "a new address of another device", key: "3", change: { "_device_ipaddress": "10.0.0.3" },
              reconnect: false }
        ]
    }

    function test_saveReconnectsOnlyWhenNeeded(data) {
        addDevices()
        openEditor(data.key)
        for (var name in data.change)
            editor[name] = data.change[name]
        prefWindow.toolButton()
        var device = store.getInstanceByKey(data.key)
        for (var changed in data.change) {
            if (changed === "_device_name")
                compare(device.name, data.change[changed])
            if (changed === "_device_ipaddress")
                compare(device.ipaddress, data.change[changed])
        }
        compare(appcore.callsOf("switchDevice").length, data.reconnect ? 1 : 0)
        if (data.reconnect)
            compare(appcore.callsOf("switchDevice")[0].args[0], data.key)
        compare(prefWindow.popWizards, 1)
    }

    function test_defaultDeviceSwitch_data() {
        return [
            { tag: "on", key: "3", on: true, expected: "3" },
            { tag: "off on the default", key: "1", on: false, expected: "" },
            { tag: "off on another leaves the default", key: "3", on: false, expected: "1" }
        ]
    }

    function test_defaultDeviceSwitch(data) {
        addDevices()
        openEditor(data.key)
        entry(editor, "device_default").emitActionSwitch(!data.on)
        entry(editor, "device_default").emitActionSwitch(data.on)
        prefWindow.toolButton()
        compare(store.default_device, data.expected)
        compare(deviceFixture.devicesFile().default_device, data.expected)
    }

    function test_unpairTakesEffectWithTheSave_data() {
        return [
            { tag: "left without saving", save: false },
            { tag: "saved", save: true }
        ]
    }

    function test_unpairTakesEffectWithTheSave(data) {
        addDevices()
        openEditor("1")
        verify(!entry(editor, "device_unpair").entryDisabled)
        entry(editor, "device_unpair").emitActionEntryClicked()
        compare(lastDialog().title, "Unpair device Hall panel now?")
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        appcore.answerDialog(false)
        verify(!entry(editor, "device_unpair").entryDisabled)
        entry(editor, "device_unpair").emitActionEntryClicked()
        appcore.answerDialog(true)
        verify(entry(editor, "device_unpair").entryDisabled)
        verify(deviceFixture.pairingFile("1").connect, "nothing is deleted before the save")

        if (data.save)
            prefWindow.toolButton()
        else
            prefWindow.prefStackPop()
        // The list reads every pairing file again when the editor goes.
        compare(prefWindow.top(), deviceList)
        compare(store.getInstanceByKey("1").paired, !data.save)
        compare(deviceFixture.pairingFile("1").connect !== undefined, !data.save)
        compare(tagTexts(rows()["Hall panel"]).indexOf("paired:PAIRED") >= 0, !data.save)
    }

    // --- Pairing -------------------------------------------------------------------------------

    function test_pairingNeedsNameAndAddress_data() {
        return [
            { tag: "no name", name: "", address: "192.168.1.50", title: "Name required!" },
            { tag: "no address", name: "Porch", address: "", title: "Address required!" }
        ]
    }

    function test_pairingNeedsNameAndAddress(data) {
        openEditor("7")
        editor._device_name = data.name
        editor._device_ipaddress = data.address
        entry(editor, "device_pair").emitActionEntryClicked()
        compare(lastDialog().title, data.title)
        compare(appcore.pinLocks.length, 0)
    }

    // The discovery fills the editor; the serial it named goes with the code to the pairing.
    function test_discoveryThenPairingWithTheSerial() {
        openEditor("7")
        entry(editor, "device_address").emitActionThumbnailClicked()
        var scan = prefWindow.prefStackConfigDevicesPairingScan
        compare(prefWindow.top(), scan)
        var found = Qt.createQmlObject('import Core.Models 1.0; PrefModel { list: [ PrefModelElement {'
                                       + ' entryTitle: "porch.local"; entrySubtitle: "PV-0077";'
                                       + ' entryTag: "192.168.1.77"; entryTarget: "Porch panel" } ] }',
                                       testCase)
        appcore.processScanDevicesResult(found, false)
        scan.pickAt(0)
        compare(prefWindow.top(), editor)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(entry(editor, "device_address").entryInputFieldText, "porch.local")
        compare(entry(editor, "device_name").entryInputFieldText, "Porch panel")
        compare(entry(editor, "device_serial").entrySelectionText, "PV-0077")

        entry(editor, "device_pair").emitActionEntryClicked()
        compare(appcore.pinLocks.length, 1)
        compare(appcore.pinLocks[0].title, "Enter pairing code")
        compare(appcore.pinLocks[0].tag, "192.168.1.77")
        var box = createTemporaryObject(inputBoxComponent, testCase)
        appcore.pinLocks[0].callback.didCodeInput("482913", box, "192.168.1.77")
        compare(appcore.callsOf("sendPairingCode")[0].args, ["482913", "192.168.1.77", "PV-0077"])
    }

    function test_typedAddressStartsAfresh() {
        addDevices()
        openEditor("1")
        editor.mainList.forceLayout()
        var cell = editor.mainList.itemAtIndex(0)
        compare(cell.tag, "device_address")
        cell.inputField.forceActiveFocus()
        compare(editor._device_hostname, "")
        compare(editor._device_ipaddress, "")
        compare(editor._device_serial, "")
        compare(cell.inputField.text, "")
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_0)
        compare(editor._device_ipaddress, "10")
        entry(editor, "device_pair").emitActionEntryClicked()
        var box = createTemporaryObject(inputBoxComponent, testCase)
        appcore.pinLocks[0].callback.didCodeInput("1111", box, appcore.pinLocks[0].tag)
        compare(appcore.callsOf("sendPairingCode")[0].args, ["1111", "10", ""],
                "a typed address names no serial")
    }

    // Starts a pairing of a new device named name at 192.168.1.77 and answers it.
    function pairNew(name, match, pairingData) {
        openList()
        prefWindow.adminWizardDevice("7")
        editor._device_name = name
        editor._device_ipaddress = "192.168.1.77"
        entry(editor, "device_pair").emitActionEntryClicked()
        var box = createTemporaryObject(inputBoxComponent, testCase)
        appcore.pinLocks[0].callback.didCodeInput("482913", box, "192.168.1.77")
        appcore.processUiSendCodeResponse(match, pairingData)
        return box
    }

    function test_matchingAnswerSavesThePairing() {
        // The pairing manager hands the password to the database manager, never to the page.
        deviceFixture.holdPairingPassword("192.168.1.77", "broker-pw")
        var box = pairNew("Front door", true, ["Porch panel", "", "porch-user", "inst-77", "PV-0077-CERT",
                                            "192.168.1.77"])
        compare(box.matches, [true])
        var device = store.getInstanceByKey("7")
        verify(device, "saved at once")
        compare(device.name, "Front door", "the user's name stays")
        compare(device.serial, "PV-0077-CERT", "the serial of the answer is kept")
        verify(device.paired)
        compare(prefWindow.popWizards, 1)
        var file = deviceFixture.pairingFile("7")
        compare(file.connect.username, "porch-user")
        compare(file.connect.password, "broker-pw")
        compare(file.global.installation_id, "inst-77")
        compare(deviceFixture.errors(), [])
        verify(tagTexts(rows()["Front door"]).indexOf("paired:PAIRED") >= 0)
    }

    function test_refusedAnswers_data() {
        return [
            { tag: "wrong code", data: ["", "", "", "", "101"], title: "" },
            { tag: "too many tries", data: ["", "", "", "", "102"], title: "Max. tries exceeded!",
              text: "Too much tries to input pairing code, please restart the pairing process on Pavonis" },
            { tag: "not in pairing mode", data: ["", "", "", "", "103"], title: "Device not in pairing mode!",
              text: "Please start the pairing procedure on your Pavonis and retry" },
            { tag: "user not added", data: ["", "", "", "", "2"], title: "Pairing failed!",
              text: "Not possible to add devcie, retry" },
            { tag: "another code", data: ["", "", "", "", "500"], title: "" },
            { tag: "a short list", data: ["", "", "102"], title: "" },
            { tag: "no list", data: [], title: "" }
        ]
    }

    function test_refusedAnswers(data) {
        var box = pairNew("Porch", false, data.data)
        compare(box.matches, [false])
        if (data.title === "") {
            compare(appcore.dialogs.length, 0)
        } else {
            compare(lastDialog().title, data.title)
            compare(lastDialog().text, data.text)
        }
        verify(!store.getInstanceByKey("7"), "nothing saved")
        compare(prefWindow.top(), editor)
        verify(!editor._device_paired)
    }

    // The code never reached a panel: the code entry closes instead of waiting for an answer,
    // and an answer that comes after all is no longer taken.
    function test_pairingErrorClosesTheCodeEntry() {
        openList()
        prefWindow.adminWizardDevice("7")
        editor._device_name = "Porch"
        editor._device_ipaddress = "192.168.1.77"
        entry(editor, "device_pair").emitActionEntryClicked()
        var box = createTemporaryObject(inputBoxComponent, testCase)
        appcore.pinLocks[0].callback.didCodeInput("482913", box, "192.168.1.77")
        appcore.processUiPairingError("Connection refused", 1)
        compare(box.aborts, 1)
        compare(box.matches, [])
        appcore.processUiPairingError("Connection refused", 1)
        compare(box.aborts, 1, "only the waiting entry closes, once")
        appcore.processUiSendCodeResponse(true, ["Porch panel", "", "porch-user", "inst-77", "PV-1", "x"])
        verify(!editor._device_paired)
        verify(!store.getInstanceByKey("7"), "nothing saved")
        compare(prefWindow.top(), editor)
    }

    // An answer that no pairing of this page asked for changes nothing.
    function test_unaskedAnswerIsIgnored() {
        openEditor("7")
        editor._device_name = "Porch"
        appcore.processUiSendCodeResponse(true, ["Porch panel", "", "porch-user", "inst-77", "PV-1", "x"])
        verify(!editor._device_paired)
        verify(!store.getInstanceByKey("7"))
    }

    // --- Connection choice ---------------------------------------------------------------------

    function test_connectionChoice() {
        addDevices()
        openEditor("1")
        entry(editor, "device_conmode").emitActionEntryClicked()
        compare(prefWindow.top(), conSel)
        compare(conSel.preftitle, "Connection mode")
        compare(entry(conSel, "mode_cloud").entrySubtitle, "Connect over Velko cloud")
        compare(entry(conSel, "mode_local").entrySubtitle, "Connect locally to Pavonis (local network only!)")
        verify(entry(conSel, "mode_local").entrySelected)
        verify(!entry(conSel, "mode_cloud").entrySelected)

        entry(conSel, "mode_cloud").emitActionEntryClicked()
        compare(prefWindow.top(), editor)
        compare(entry(editor, "device_conmode").entrySelectionText, "Cloud")
        verify(store.getInstanceByKey("1").getFlag(Device.DEVICE_FLAG_LOCAL_MODE), "not saved yet")

        // The save button on the choice saves the editor.
        entry(editor, "device_conmode").emitActionEntryClicked()
        verify(entry(conSel, "mode_cloud").entrySelected)
        prefWindow.toolButton()
        verify(!store.getInstanceByKey("1").getFlag(Device.DEVICE_FLAG_LOCAL_MODE))
        compare(appcore.callsOf("switchDevice").length, 1)
        compare(prefWindow.stack.length, 1)
    }
}
