import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The panels this computer knows, sorted by name. A click chooses the panel the program works
// with; the add button and a row's edit open the device editor. Deleting a device takes its folder
// with it, offline changes not yet sent included, so the user confirms first.
PrefStack_Template_List {
    id: _deviceList

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _devices: database ? database.device_store : null
    readonly property var _detailPage: prefStack ? prefStack.prefStackConfigDeviceDetail : null
    readonly property string _defaultKey: _devices ? _devices.default_device : ""
    property string _searchText: ""
    // The preference window whose addItem is connected to addDevice.
    property var _addSource: null
    // The device the user asked to delete, kept until the answer of the confirmation.
    property string _pendingDeleteKey: ""
    readonly property int _tagDeleteDevice: 1

    readonly property string _serialLabel: qsTr("Serial", "Serial number in device list delegate subtitle")
    readonly property string _msgNotPairedTitle: qsTr("Device not paired!",
        "PrefStack_Config_Devices:Selected device not paired message")
    readonly property string _msgNotPairedDescription: qsTr(
        "Pair the device to connect, or switch to offline mode to edit offline",
        "PrefStack_Config_Devices: Selected device not paired description")
    readonly property string _msgNoAddressTitle: qsTr("Incomplete device information!",
        "PrefStack_Config_Devices: Selected device in local mode without hostname message")
    readonly property string _msgNoAddressDescription: qsTr(
        "Cannot connect in local mode without hostname and without IP address; please redo pairing and retry",
        "PrefStack_Config_Devices: Selected device in local mode without hostname description")
    readonly property string _msgDeleteTitle: qsTr("Delete device %1?",
        "PrefStack_Config_Devices: Delete device prompt title")
    readonly property string _msgDeleteDescription: qsTr(
        "The device's pairing and its files on this computer are deleted with it.",
        "PrefStack_Config_Devices: Delete device prompt description")
    readonly property string _msgDeletePendingDescription: qsTr(
        "The device has offline changes that were not sent yet: they are lost with its files on this computer.",
        "PrefStack_Config_Devices: Delete device with pending offline changes prompt description")

    preftitle: qsTr("Devices", "PrefStack_Config_Devices: devices list title")

    // The tags of a row, right to left: what they say, their fill and border.
    function tagsFor(type, typeText, paired, localMode, offlineProg, isDefault) {
        var tags = []
        if (!_devices)
            return tags
        // A row being removed reads its roles as undefined for a moment.
        if (type !== undefined && type !== Device.DEVICE_TYPE_UNKNOWN)
            tags.push({ "tag": "type", "text": typeText !== undefined ? typeText : "", "fill": "#e3d3f2",
                        "border": "#a188ba" })
        if (paired)
            tags.push({ "tag": "paired", "text": _devices.getLocalizedPairedTag(), "fill": "#e3ecbc",
                        "border": "#87a32c" })
        tags.push({ "tag": "connection", "text": _devices.getLocalizedConnectionMode(localMode),
                    "fill": localMode ? "#e9d9ef" : "#d9e9ef", "border": localMode ? "#b53eff" : "#3ec8ff" })
        if (offlineProg)
            tags.push({ "tag": "prog", "text": _devices.getLocalizedProgTag(), "fill": "#efd9d9",
                        "border": "#ff3e3e" })
        if (isDefault)
            tags.push({ "tag": "default", "text": _devices.getLocalizedDefaultTag(), "fill": "#fde1c6",
                        "border": "#ffb338" })
        return tags
    }

    function addDevice() {
        if (application && _devices)
            application.showDevicePref(_devices.getNextId())
    }

    function editDevice(key) {
        if (application)
            application.showDevicePref(key)
    }

    // Chooses the device the program works with; a device the program cannot reach is refused.
    function chooseDevice(key) {
        var device = _devices ? _devices.getInstanceByKey(key) : null
        if (!device)
            return
        var offlineProg = device.getFlag(Device.DEVICE_FLAG_OFFLINE_PROG)
        if (!device.paired && !offlineProg) {
            _dialog(_msgNotPairedTitle, _msgNotPairedDescription)
            return
        }
        if (!offlineProg && device.getFlag(Device.DEVICE_FLAG_LOCAL_MODE) && device.hostname === ""
                && device.ipaddress === "") {
            _dialog(_msgNoAddressTitle, _msgNoAddressDescription)
            return
        }
        _devices.currentKey = key
        if (prefStack)
            prefStack.prefStackPop(null, false)
        if (application)
            application.switchDevice(key)
    }

    function askDeleteDevice(key) {
        var device = _devices ? _devices.getInstanceByKey(key) : null
        if (!device || !application)
            return
        _pendingDeleteKey = key
        var pending = device.getFlag(Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES)
        application.dlgBox(_msgDeleteTitle.arg(device.name),
                           pending ? _msgDeletePendingDescription : _msgDeleteDescription,
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           _tagDeleteDevice, false, _deviceList)
    }

    function dlgCallback(tag, accepted) {
        if (tag !== _tagDeleteDevice)
            return
        var key = _pendingDeleteKey
        _pendingDeleteKey = ""
        if (!accepted || key === "" || !database || !_devices)
            return
        var inUse = key === _devices.currentKey
        database.removeDevice(key)
        // The database manager refuses without the administrator right: then the device stays,
        // and so does the program's connection to it.
        if (inUse && !_devices.getInstanceByKey(key) && application)
            application.switchDevice("")
    }

    function searchFor(text) {
        _searchText = text
        mainListFilter.insertFilter("name/serial", _escaped(text))
        mainListFilter.update()
    }

    // What the user types is searched for as it stands, not as an expression.
    function _escaped(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }

    function _dialog(title, description) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = true
            prefStack.disableToolBtnAdd = false
        }
        if (prefStack && _addSource !== prefStack) {
            _disconnectAdd()
            prefStack.addItem.connect(addDevice)
            _addSource = prefStack
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (_searchText !== "")
            mainListFilter.insertFilter("name/serial", _escaped(_searchText))
        mainListFilter.sortRole = DeviceModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        if (_devices)
            mainListFilter.sourceModel = _devices.model
        if (database)
            database.checkPairingAll()
        mainListFilter.update()
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addDevice)
        _addSource = null
    }

    Component.onCompleted: if (visible) _show()
    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _disconnectAdd()
    onPopped: {
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        mainListFilter.sortRole = 0
    }

    // The editor may have paired, unpaired or renamed any device: every row reads its pairing
    // file again.
    Connections {
        target: _deviceList._detailPage
        ignoreUnknownSignals: true
        function onPopped() {
            if (!_deviceList.database || !_deviceList._devices)
                return
            var model = _deviceList._devices.model
            for (var row = 0; row < model.count(); ++row)
                _deviceList.database.checkPairingByKey(model.getKeyByIndex(row))
        }
    }

    // No section title over the devices: the header holds only the search box, shown for a list
    // taller than the page and kept while it filters.
    mainList.header: Item {
        readonly property real _rowsHeight: _deviceList.mainList.contentHeight - height
        width: _deviceList.mainList.width
        height: visible ? _search.height + 16 : 0
        visible: _deviceList._searchText !== "" || _rowsHeight > _deviceList.mainList.height

        Control_Searchbox {
            id: _search
            objectName: "deviceSearch"
            anchors.centerIn: parent
            width: parent.width - 16
            onSearchInputChanged: _deviceList.searchFor(key)
        }
    }

    mainList.delegate: Control_TableCell {
        id: _row

        width: _deviceList.mainList.width
        tcIndex: index
        textFormat: Text.PlainText
        title: model.name
        subtitle: _deviceList._serialLabel + ": " + model.serial
        selected: _deviceList._devices ? model.key === _deviceList._devices.currentKey : false
        editControl: true
        deleteControl: true
        tagsControl: true
        tag: model.key

        readonly property var tags: _deviceList.tagsFor(model.type, model.type_string, model.paired,
                                                        model.connection_mode, model.offline_prog,
                                                        model.key === _deviceList._defaultKey)

        onEntryClicked: _deviceList.chooseDevice(model.key)
        onEditClicked: _deviceList.editDevice(model.key)
        onDeleteClicked: _deviceList.askDeleteDevice(model.key)

        tagDelegate: Row {
            objectName: "deviceTags"
            width: parent ? parent.width : 0
            layoutDirection: Qt.RightToLeft
            spacing: 6

            Repeater {
                model: _row.tags

                Rectangle {
                    objectName: "deviceTag_" + modelData.tag
                    readonly property string text: label.text
                    width: 65
                    height: label.implicitHeight + 6
                    radius: 5
                    color: modelData.fill
                    border.color: modelData.border
                    border.width: 1

                    Control_Text {
                        id: label
                        anchors.centerIn: parent
                        width: parent.width - 6
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.text
                        font.capitalization: Font.AllUppercase
                        font.pixelSize: Math.round(ThemeMan.sizePrefTableCellSubtitle * 0.8)
                        color: ThemeMan.colorPrefUserPermTagLabel
                    }
                }
            }
        }
    }
}
