import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The panels that answered a network scan, sorted by host name. Picking one fills the device
// editor with what the panel announced; nothing is saved here, since an announced address is
// only trusted once a pairing with that panel has passed its TLS check.
PrefStack_Template_List {
    id: _scanPage

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    // The device editor that a picked panel goes to: the window's own, however the scan page was
    // reached, so that a pick is never dropped for want of an editor.
    property var deviceDetailPage: prefStack ? prefStack.prefStackConfigDeviceDetail : null

    readonly property PrefModel _emptyModel: PrefModel {}

    preftitle: qsTr("Devices", "PrefStack_Config_Device_Detail_Pairing_scan: pairing scan devices list title")
    mainListModel: _emptyModel

    // The panel's own description names it best; the serial stands in for a panel without one.
    function cellTitle(description, serial) {
        return description !== "" ? description : serial
    }

    function cellSubtitle(serial, address) {
        return serial + " - " + address
    }

    // Starts a scan; the preference window's refresh button calls it too.
    function aboutToRefresh() {
        if (!application)
            return
        application.showLoadingScreen(AppCore.LSLID_NOLOCK)
        application.startDeviceScan()
    }

    function searchFor(text) {
        mainListFilter.clearFilter()
        if (text !== "")
            mainListFilter.insertFilter("entryTitle/entrySubtitle", _escaped(text))
        mainListFilter.update()
    }

    // What the user types is searched for as it stands, not as an expression; a comma still
    // separates alternatives, as in every search box of the settings.
    function _escaped(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }

    function pickAt(row) {
        if (row < 0 || row >= mainListFilter.rowCount())
            return
        var entry = entryAt(row)
        if (!entry)
            return
        if (deviceDetailPage) {
            deviceDetailPage._device_serial = entry.entrySubtitle
            deviceDetailPage._device_name = cellTitle(entry.entryTarget, entry.entrySubtitle)
            deviceDetailPage._device_hostname = entry.entryTitle
            deviceDetailPage._device_ipaddress = entry.entryTag
        }
        if (prefStack)
            prefStack.prefStackPop(null, false)
    }

    function _sort() {
        mainListFilter.sortRole = PrefModel.ROLE_TITLE
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_REFRESH
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPushed: aboutToRefresh()
    onPopped: {
        mainListModel = _emptyModel
        mainListFilter.sortRole = 0
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    Connections {
        target: _scanPage.application
        ignoreUnknownSignals: true

        function onProcessScanDevicesResult(scanModel, running) {
            _scanPage.mainListModel = scanModel ? scanModel : _scanPage._emptyModel
            _scanPage._sort()
            if (!running && _scanPage.application)
                _scanPage.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
    }

    mainList.header: Item {
        width: _scanPage.mainList.width
        height: _search.height + 16

        Control_Searchbox {
            id: _search
            objectName: "scanSearch"
            anchors.centerIn: parent
            width: parent.width - 16
            onSearchInputChanged: _scanPage.searchFor(key)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _scanPage.mainList.width
        tcIndex: index
        title: _scanPage.cellTitle(entryTarget, entrySubtitle)
        subtitle: _scanPage.cellSubtitle(entrySubtitle, entryTag)
        arrow: true
        onEntryClicked: _scanPage.pickAt(index)
    }
}
