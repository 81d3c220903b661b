import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The bus drivers of one kind. KNX drivers are added, edited and deleted here within the
// program's limit; the panel's own BAOS driver is only shown. Rows go and come with the core's
// answers, never with the click itself.
PrefStack_Template_List {
    id: _driverList

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int driverTypeEnum: DriverStore.DRIVER_TYPE_UNKNOWN

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _infoPage: prefStack ? prefStack.prefStackConfigDriverInfo : null
    readonly property bool _baosMode: application ? application.getAppKnxBaosMode() : false
    readonly property bool _ideOnly: application ? application.getAppIdeOnlyMode() : false
    readonly property bool _admin: (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0

    readonly property string _headerKnx: qsTr("Drivers KNX", "PrefStack_Config_Driver: Drivers KNX list header title")
    readonly property string _headerBaos: qsTr("Drivers KNX", "PrefStack_Config_Driver: Drivers BAOS list header title")
    readonly property string _enabledText: qsTr("ENABLED", "PrefStack_Config_Driver: Driver enabled subtitle")
    readonly property string _disabledText: qsTr("DISABLED", "PrefStack_Config_Driver: Driver disabled subtitle")
    readonly property string _msgDeleteTitle: qsTr("ATTENTION!", "PrefStack_Config_Driver: Delete driver prompt message")
    readonly property string _msgDeleteDescription: qsTr(
        "Deleting the driver will erease its reference from all datapoints.\nDo you really want to delete the driver?",
        "PrefStack_Config_Driver: Delete driver prompt description")

    readonly property int _tagDeleteDriver: 1
    property string _pendingDeleteKey: ""
    property var _addSource: null

    function _isKnx() {
        return driverTypeEnum === DriverStore.DRIVER_TYPE_KNX
    }

    // The bus driver models are not known to QML by name: their enabled role opens the role list.
    readonly property int _roleEnabled: 257

    function rowTitle(keyword) {
        if (!_drivers)
            return ""
        return _drivers.getLocalizedInterfaceName(driverTypeEnum, _drivers.getInterfaceType(driverTypeEnum, keyword))
    }

    function updateAddButton() {
        if (!prefStack || !visible)
            return
        if (!_isKnx() || !_drivers) {
            prefStack.visibleToolBtnAdd = false
            return
        }
        prefStack.visibleToolBtnAdd = true
        prefStack.disableToolBtnAdd = _drivers.modelknx.count() >= (application ? application.limitDriverKnx : 0)
    }

    function addDriver() {
        if (!_isKnx()) {
            console.error("Cannot add driver for unknown driver type " + driverTypeEnum + "!")
            return
        }
        if (application && _drivers)
            application.showDriverKnxPref(_drivers.getNextDriverKnxId())
    }

    function openInfo(key) {
        if (_ideOnly || !_infoPage || !prefStack)
            return
        _infoPage.driverTypeEnum = driverTypeEnum
        _infoPage.preftitle = _drivers ? _drivers.getLocalizedDriverName(driverTypeEnum) : ""
        _infoPage._driverKey = key
        prefStack.prefStackPush("PrefStack_Config_Driver_Info")
    }

    function edit(key) {
        if (_isKnx() && prefStack)
            prefStack.adminWizardDriverKnx(key)
    }

    function askDelete(key) {
        if (!application || _baosMode)
            return
        _pendingDeleteKey = key
        application.dlgBox(_msgDeleteTitle, _msgDeleteDescription, AppCore.MSG_LEVEL_NEUTRAL,
                           AppCore.MSG_BUTTONS_NO | AppCore.MSG_BUTTONS_YES, _tagDeleteDriver, false, _driverList)
    }

    function dlgCallback(tag, accepted) {
        if (tag !== _tagDeleteDriver)
            return
        var key = _pendingDeleteKey
        _pendingDeleteKey = ""
        // The panel's BAOS driver belongs to the device: it is never deleted from here.
        if (accepted && key !== "" && _isKnx() && database)
            database.deleteDriverKnx(key)
    }

    function _show() {
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        if (_drivers)
            mainListFilter.sourceModel = _isKnx() ? _drivers.modelknx : _drivers.modelbaos
        headerTitle = _isKnx() ? _headerKnx : _headerBaos
        mainListFilter.update()
        if (prefStack && _addSource !== prefStack) {
            _disconnectAdd()
            prefStack.addItem.connect(addDriver)
            _addSource = prefStack
        }
        updateAddButton()
    }

    function _hide() {
        _disconnectAdd()
        if (prefStack) {
            prefStack.visibleToolBtnAdd = false
            prefStack.disableToolBtnAdd = false
        }
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addDriver)
        _addSource = null
    }

    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()
    onPushed: {
        mainListFilter.sortRole = _roleEnabled
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
    }
    onPopped: mainListFilter.sortRole = 0

    // The rows follow the core's answers. The driver model still counts a removed row while it
    // announces the removal, so the limit is read once the change is complete.
    Connections {
        target: _driverList.mainListFilter
        function onRowsInserted() {
            Qt.callLater(_driverList.updateAddButton)
        }
        function onRowsRemoved() {
            Qt.callLater(_driverList.updateAddButton)
        }
        function onModelReset() {
            Qt.callLater(_driverList.updateAddButton)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _driverList.mainList.width
        height: _driverList._admin ? cellHeight : 0
        visible: _driverList._admin
        tcIndex: index
        textFormat: Text.PlainText
        title: _driverList.rowTitle(model.driver_type)
        subtitle: model.driver_address
        selectionControl: true
        selectionText: model.driver_enabled ? _driverList._enabledText : _driverList._disabledText
        arrow: !_driverList._ideOnly
        editControl: !_driverList._baosMode
        deleteControl: !_driverList._baosMode
        tag: model.driver_key

        onEntryClicked: _driverList.openInfo(model.driver_key)
        onEditClicked: _driverList.edit(model.driver_key)
        onDeleteClicked: _driverList.askDelete(model.driver_key)
    }
}
