import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// One temperature of the runtime header: on or off, and the item it shows. The values live on
// the design page, which opened this page and also saves it.
PrefStack_Template_List {
    id: _guiFunc

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int functype: -1

    readonly property var _designPage: prefStack ? prefStack.prefStackConfigVisuDesign : null
    readonly property var _itemList: prefStack ? prefStack.prefStackConfigVisuItems : null
    readonly property var _itemStore: database ? database.item_store : null
    readonly property bool _outdoor: functype === GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR
    readonly property bool _indoor: functype === GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR
    readonly property bool _baosMode: application ? application.getAppKnxBaosMode() : false
    readonly property bool _enabled: _designPage ? (_outdoor ? _designPage._designEnableTempOutdoor === true
                                                  : _indoor && _designPage._designEnableTempIndoor === true)
                                                 : false
    readonly property string _itemKey: {
        if (!_designPage)
            return ""
        var key = _outdoor ? _designPage._designItemKeyTempOutdoor : _indoor ? _designPage._designItemKeyTempIndoor : ""
        return key ? String(key) : ""
    }
    readonly property string _itemName: {
        var item = _itemStore && _itemKey !== "" ? _itemStore.getInstanceByKey(_itemKey) : null
        return item ? item.name : ""
    }
    readonly property string _chooseText: qsTr("Choose", "PrefStack_Config_Visu_Design_Gui_Func: Choose datapoint label")
    // Only the pick this page asked for lands on the design page.
    property bool _awaitingPick: false

    editButtonLabel: qsTr("REMOVE", "PrefStack_Config_Visu_Design_Gui_Func: remove button to unlink linked item")
    headerTitle: database && (_outdoor || _indoor) ? database.guifunc_store.getLocalizedGuiFuncName(functype) : ""
    mainListModel: _indoor ? _indoorModel : _outdoorModel

    function setEnabled(on) {
        if (!_designPage)
            return
        if (_outdoor)
            _designPage._designEnableTempOutdoor = on
        else if (_indoor)
            _designPage._designEnableTempIndoor = on
    }

    function setItemKey(key) {
        if (!_designPage)
            return
        if (_outdoor)
            _designPage._designItemKeyTempOutdoor = key
        else if (_indoor)
            _designPage._designItemKeyTempIndoor = key
    }

    function openItemPick() {
        if (!_itemList || !prefStack || !database)
            return
        _itemList.listMode = _itemList.listModeSelect
        _itemList.preftitle = headerTitle
        _itemList.selected_id = _itemKey
        _itemList.selection_tag = database.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_TEMPERATURE)
        _awaitingPick = true
        prefStack.prefStackPush("PrefStack_Config_Visu_Items")
    }

    function aboutToSave() {
        if (_designPage)
            _designPage.aboutToSave()
    }

    function aboutToClose() {
        if (_designPage && typeof _designPage.aboutToClose === "function")
            _designPage.aboutToClose()
        else if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onVisibleChanged: {
        if (!visible || !prefStack)
            return
        _awaitingPick = false
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStack.visibleToolBtnAdd = false
        mainListFilter.update()
    }
    on_BaosModeChanged: Qt.callLater(mainListFilter.update)

    Connections {
        target: _guiFunc._itemList
        enabled: _guiFunc._awaitingPick
        ignoreUnknownSignals: true
        function onDidSelection(value, tag) {
            _guiFunc._awaitingPick = false
            _guiFunc.setItemKey(value)
        }
    }

    PrefModel {
        id: _outdoorModel
        list: [
            PrefModelElement {
                entryTag: "guiFuncOutdoorEnable"
                entryTitle: qsTr("Enable", "PrefStack_Config_Visu_Design_Gui_Func:Enable Outdoor temperature title")
                entryEnableSwitch: true
                entrySwitchChecked: _guiFunc._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _guiFunc.setEnabled(value)
            },
            PrefModelElement {
                entryTag: "guiFuncOutdoorItem"
                entryTitle: qsTr("Datapoint", "PrefStack_Config_Visu_Design_Gui_Func: Outdoor temperature datapoint selection title")
                entryEnableSelectionText: true
                entrySelectionText: _guiFunc._itemName !== "" ? _guiFunc._itemName : _guiFunc._chooseText
                entryEnableArrow: true
                entryEnableEdit: _guiFunc._itemKey !== ""
                entryVisible: !_guiFunc._baosMode
                entryDisabled: !_guiFunc._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _guiFunc.openItemPick()
                onActionEditClicked: _guiFunc.setItemKey("")
            }
        ]
    }

    PrefModel {
        id: _indoorModel
        list: [
            PrefModelElement {
                entryTag: "guiFuncIndoorEnable"
                entryTitle: qsTr("Enable", "PrefStack_Config_Visu_Design_Gui_Func:Enable Indoor temperature title")
                entryEnableSwitch: true
                entrySwitchChecked: _guiFunc._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _guiFunc.setEnabled(value)
            },
            PrefModelElement {
                entryTag: "guiFuncIndoorItem"
                entryTitle: qsTr("Datapoint", "PrefStack_Config_Visu_Design_Gui_Func: Indoor temperature datapoint selection title")
                entryEnableSelectionText: true
                entrySelectionText: _guiFunc._itemName !== "" ? _guiFunc._itemName : _guiFunc._chooseText
                entryEnableArrow: true
                entryEnableEdit: _guiFunc._itemKey !== ""
                entryVisible: !_guiFunc._baosMode
                entryDisabled: !_guiFunc._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _guiFunc.openItemPick()
                onActionEditClicked: _guiFunc.setItemKey("")
            }
        ]
    }
}
