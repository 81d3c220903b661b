import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// One datapoint item, new or stored, edited as page variables and sent to the core on save; the
// item store learns the change from the core's answer. Opened as a wizard by the preference
// window; the driver and datapoint-type pickers write straight into these variables.
PrefStack_Template_List {
    id: _itemDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string itemKey: ""
    property string itemName: ""
    property string itemDescription: ""
    property string itemIdDriver: ""
    property bool itemEnabled: true
    property string itemStatus: ""
    property string itemCommand: ""
    property string itemFeedback: ""
    property string itemType: ""
    property string itemTypeFormat: ""
    property bool itemTracking: false
    property string itemInterpreter: ""
    // The element function the item is made for in the functions wizard.
    property string functionKey: ""
    property bool _linked: false

    readonly property var _itemStore: database ? database.item_store : null
    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _driverPage: prefStack ? prefStack.prefStackConfigVisuItemDetailDriverSelection : null
    readonly property int _driverType: _drivers && itemIdDriver !== "" ? _drivers.resolveDriverType(itemIdDriver)
                                                                       : DriverStore.DRIVER_TYPE_UNKNOWN
    readonly property bool _knx: _driverType === DriverStore.DRIVER_TYPE_KNX
    readonly property string _addressFilter: _drivers && _driverType !== DriverStore.DRIVER_TYPE_UNKNOWN
                                             ? _drivers.getAddressInputFilter(_driverType) : ""
    property bool _focusPending: true

    preftitle: itemName !== "" ? itemName : qsTr("Add datapoint", "PrefStack_Config_Visu_Item_Detail: Add item title")

    // A form the opener fills: the list presets name, function and driver before the wizard opens.
    function clearFields() {
        itemName = ""
        itemDescription = ""
        itemIdDriver = ""
        itemEnabled = true
        itemStatus = ""
        itemCommand = ""
        itemFeedback = ""
        itemType = ""
        itemTypeFormat = ""
        itemTracking = false
        itemInterpreter = ""
        functionKey = ""
        _linked = false
    }

    function init() {
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        var item = itemKey !== "" && _itemStore ? _itemStore.getInstanceByKey(itemKey) : null
        if (item) {
            itemName = item.name
            itemDescription = item.description
            itemIdDriver = item.id_driver
            itemEnabled = item.enabled
            itemStatus = item.status
            itemCommand = item.command
            itemFeedback = item.feedback
            itemType = item.type
            itemTypeFormat = item.typeformat
            itemTracking = item.tracking
            itemInterpreter = item.interpreter
        }
        _focusPending = true
        mainListFilter.update()
    }

    function driverText() {
        if (!_drivers || itemIdDriver === "")
            return qsTr("Choose driver", "PrefStack_Config_Visu_Item_Detail: Choose driver")
        return _drivers.resolveLocalizedDriverType(itemIdDriver) + " " + _drivers.resolveDriverName(itemIdDriver)
    }

    function typeText() {
        var name = _drivers && itemType !== "" ? _drivers.getLocalizedKnxDptName(itemType, itemTypeFormat) : ""
        return name !== "" ? name : qsTr("Choose datapoint type", "PrefStack_Config_Visu_Item_Detail: Choose datapoint type")
    }

    function openDriverSelection() {
        if (!prefStack)
            return
        if (_driverPage && _drivers) {
            _driverPage.selected_key = _drivers.resolveDriverKey(itemIdDriver)
            _driverPage.selected_type = _drivers.resolveDriverType(itemIdDriver)
        }
        prefStack.prefStackPush("PrefStack_Config_Visu_Item_Detail_Driver_Selection")
    }

    function openTypeSelection() {
        if (prefStack)
            prefStack.prefStackPush("PrefStack_Config_Visu_Item_Detail_Type_Selection")
    }

    function _dialog(text, description) {
        if (application)
            application.dlgBox(text, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        if (itemName === "") {
            _dialog(qsTr("Datapoint name is required!", "PrefStack_Config_Visu_Item_Detail: item details, name is required text"),
                    qsTr("Please enter a name for the datapoint", "PrefStack_Config_Visu_Item_Detail: item details, name is required description"))
            return
        }
        if (itemIdDriver === "") {
            _dialog(qsTr("Driver selection required!", "PrefStack_Config_Visu_Item_Detail: item details, driver is required text"),
                    qsTr("Please select a driver", "PrefStack_Config_Visu_Item_Detail: item details, driver is required description"))
            return
        }
        if (itemIdDriver.indexOf("knx") >= 0 && itemType === "") {
            _dialog(qsTr("Datapoint type required!", "PrefStack_Config_Visu_Item_Detail: item details, DPT required text"),
                    qsTr("Please select a datapoint type", "PrefStack_Config_Visu_Item_Detail: item details, DPT required description"))
            return
        }
        if (itemCommand === "" && itemStatus === "") {
            _dialog(qsTr("Command or status required!", "PrefStack_Config_Visu_Item_Detail: item details, command or status is required text"),
                    qsTr("Please enter a valid command or/and status definition",
                         "PrefStack_Config_Visu_Item_Detail: item details, command and/or status is required description"))
            return
        }
        if (!_itemStore || !_drivers || !database)
            return
        // Both addresses are checked before an item is made, so a refused save leaves nothing behind.
        var command = _drivers.validateAddress(_driverType, itemCommand)
        if (itemCommand !== "" && command === "") {
            _dialog(qsTr("Command address invalid!", "PrefStack_Config_Visu_Item_Detail: item details, command address invalid format"),
                    _drivers.getLocalizedAddressFormatHint(_driverType))
            return
        }
        var status = _drivers.validateAddress(_driverType, itemStatus)
        if (itemStatus !== "" && status === "") {
            _dialog(qsTr("Status address invalid!", "PrefStack_Config_Visu_Item_Detail: item details, status address invalid format"),
                    _drivers.getLocalizedAddressFormatHint(_driverType))
            return
        }
        // A stored item keeps what this page does not edit (its presence-simulation flags).
        var origin = itemKey !== "" ? _itemStore.getInstanceByKey(itemKey) : null
        var item = origin ? _itemStore.createItemFrom(origin) : _itemStore.createItem()
        item.id_driver = itemIdDriver
        item.name = itemName
        item.description = itemDescription
        item.enabled = itemEnabled
        item.command = command
        item.status = status
        item.feedback = status !== "" ? status : command
        itemFeedback = item.feedback
        item.type = itemType
        item.typeformat = itemTypeFormat
        item.tracking = itemTracking
        item.interpreter = _drivers.getInterpreterForDpt(_driverType, itemType, itemTypeFormat)
        itemInterpreter = item.interpreter
        database.updateItem(itemKey, item)
        database.deletePointer(item)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToClose() {
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function _findInput(parent) {
        for (var i = 0; i < parent.children.length; ++i) {
            var child = parent.children[i]
            if (child.objectName === "cellInputField")
                return child
            var inner = _findInput(child)
            if (inner)
                return inner
        }
        return null
    }

    function _focusName() {
        if (!visible)
            return
        mainList.forceLayout()
        var cell = mainList.itemAtIndex(0)
        var field = cell ? _findInput(cell) : null
        if (field)
            field.forceActiveFocus()
    }

    onPushed: init()
    onPopped: {
        clearFields()
        itemKey = ""
    }
    onVisibleChanged: {
        if (!visible || !prefStack)
            return
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStack.visibleToolBtnAdd = false
        if (_focusPending) {
            _focusPending = false
            Qt.callLater(_focusName)
        }
    }
    onItemIdDriverChanged: {
        // Read here, not from _knx: that binding may not have followed the change yet.
        var knx = _drivers && _drivers.resolveDriverType(itemIdDriver) === DriverStore.DRIVER_TYPE_KNX
        if (functionKey !== "" && knx) {
            // The first tag is the type a new item of the function gets.
            var tags = _drivers.getElementFunctionDpts(functionKey, DriverStore.DRIVER_TYPE_KNX)
            if (tags !== "")
                itemType = tags.split(",")[0]
        }
        // The type row shows with a KNX driver only; the filter learns it once the row has followed.
        Qt.callLater(mainListFilter.update)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "itemDetailName"
                entryTitle: qsTr("Name", "PrefStack_Config_Visu_Item_Detail: Datapoint name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter datapoint name", "PrefStack_Config_Visu_Item_Detail: Datapoint placeholder")
                entryInputFieldText: _itemDetail.itemName
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _itemDetail.itemName = value
            },
            PrefModelElement {
                entryTag: "itemDetailDescription"
                entryTitle: qsTr("Description", "PrefStack_Config_Visu_Item_Detail: Datapoint description title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter description", "PrefStack_Config_Visu_Item_Detail: Datapoint description placeholder")
                entryInputFieldText: _itemDetail.itemDescription
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _itemDetail.itemDescription = value
            },
            PrefModelElement {
                entryTag: "itemDetailDriver"
                entryTitle: qsTr("Driver", "PrefStack_Config_Visu_Item_Detail: Datapoint driver title")
                entrySubtitle: qsTr("Select driver for datapoint", "PrefStack_Config_Visu_Item_Detail: Datapoint driver subtitle")
                entryEnableSelectionText: true
                entrySelectionText: _itemDetail.driverText()
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _itemDetail.openDriverSelection()
            },
            PrefModelElement {
                entryTag: "itemDetailType"
                entryTitle: qsTr("Data point type", "PrefStack_Config_Visu_Item_Detail: datapoint type title")
                entrySubtitle: qsTr("Select datapoint type", "PrefStack_Config_Visu_Item_Detail: Datapoint type subtitle")
                entryEnableSelectionText: true
                entrySelectionText: _itemDetail.typeText()
                entryEnableArrow: true
                entryVisible: _itemDetail._knx
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _itemDetail.openTypeSelection()
            },
            PrefModelElement {
                entryTag: "itemDetailCommand"
                entryTitle: qsTr("Command", "PrefStack_Config_Visu_Item_Detail: Datapoint command title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter command address", "PrefStack_Config_Visu_Item_Detail: Datapoint command placeholder")
                entryInputFieldText: _itemDetail.itemCommand
                entryInputFieldTextValidator: _itemDetail._addressFilter
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _itemDetail.itemCommand = value
            },
            PrefModelElement {
                entryTag: "itemDetailStatus"
                entryTitle: qsTr("Status", "PrefStack_Config_Visu_Item_Detail: Datapoint status title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter status address", "PrefStack_Config_Visu_Item_Detail: Datapoint status placeholder")
                entryInputFieldText: _itemDetail.itemStatus
                entryInputFieldTextValidator: _itemDetail._addressFilter
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _itemDetail.itemStatus = value
            }
        ]
    }
}
