import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The panel's physical sequence button: on or off, how long a recording waits, the datapoints it
// listens on and lights with, and the colour of its LED. The page edits its own copy and sends it
// as a whole when saved; outside BAOS mode the two datapoints must be chosen from the item list.
PrefStack_Template_List {
    id: _smartPage
    objectName: "PrefStack_Config_Plugins_Smartbuttons"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property bool smEnabled: false
    property int smTimeout: 30
    property string listenerKey: ""
    property string rgbKey: ""
    property string listenerName: ""
    property string rgbName: ""
    property string colorText: ""

    // Set while this page waits for the answer of a page it opened; other pages use them too.
    property bool _awaitingItem: false
    property bool _awaitingTimeout: false

    readonly property string _chooseDatapoint: qsTr("Choose datapoint", "PrefStack_Config_Plugins_Smartbuttons: Choose datapoint")
    readonly property string _msgInvalidTitle: qsTr("Invalid value!", "PrefStack_Config_Plugins_Smartbuttons: invalid value title")
    readonly property string _msgRequiredTitle: qsTr("Datapoint required!", "PrefStack_Config_Plugins_Smartbuttons: datapoint required title")
    readonly property string _defaultColor: "FF;FF;FF"

    readonly property bool _baosMode: application ? application.getAppKnxBaosMode() : false
    readonly property var _itemList: prefStack && prefStack.prefStackConfigVisuItems ? prefStack.prefStackConfigVisuItems : null
    readonly property var _timeoutPage: prefStack && prefStack.prefStackConfigPluginsSmartbuttonstimeout
                                        ? prefStack.prefStackConfigPluginsSmartbuttonstimeout : null

    preftitle: qsTr("Sequence button", "PrefStack_Config_Plugins_Smartbuttons: sequence button title")
    editButtonLabel: qsTr("REMOVE", "PrefStack_Config_Plugins_Smartbuttons: remove button to unlink linked datapoint")

    function timeoutText(seconds) {
        return seconds < 60 ? seconds + "s" : Math.floor(seconds / 60) + "min"
    }

    function _functionKey(func) {
        var elements = database ? database.element_store : null
        return elements ? elements.getFunctionKey(func) : ""
    }

    function _itemName(key) {
        var items = database ? database.item_store : null
        var item = key !== "" && items ? items.getInstanceByKey(key) : null
        return item ? item.name : ""
    }

    function fill() {
        var sm = database ? database.smartbuttons : null
        if (!sm)
            return
        smEnabled = sm.enabled
        listenerKey = sm.id_item_listen_index
        rgbKey = sm.id_item_rgb
        listenerName = _itemName(listenerKey)
        rgbName = _itemName(rgbKey)
        colorText = sm.value_item_rgb.replace(/;/g, "") === "" ? "" : "#" + sm.value_item_rgb.replace(/;/g, "")
        smTimeout = sm.timeout
        mainListFilter.update()
    }

    function setEnabled(value) {
        smEnabled = value
        mainListFilter.update()
    }

    function chooseItem(entry, key, func) {
        var list = _itemList
        if (!list || !prefStack)
            return
        list.preftitle = entry.entryTitle
        list.selected_id = key !== "" ? key : "none"
        list.selection_tag = _functionKey(func)
        list.listMode = list.listModeSelect
        _awaitingItem = true
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefStack.prefStackPush("PrefStack_Config_Visu_Items")
    }

    function itemChosen(value, tag) {
        if (tag === _functionKey(ElementStore.ELEMENT_FUNCTION_KNXSCENARIO)) {
            listenerKey = value
            listenerName = _itemName(value)
        } else if (tag === _functionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)) {
            rgbKey = value
            rgbName = _itemName(value)
        }
        mainListFilter.update()
    }

    function unlink(which) {
        if (which === "listenerKey") {
            listenerKey = ""
            listenerName = ""
        } else {
            rgbKey = ""
            rgbName = ""
        }
        mainListFilter.update()
    }

    function chooseTimeout() {
        if (!prefStack)
            return
        if (_timeoutPage) {
            _timeoutPage.preftitle = preftitle
            _timeoutPage.selection = smTimeout
        }
        _awaitingTimeout = true
        prefStack.prefStackPush("PrefStack_Config_Plugins_Smartbuttons_Timeout")
    }

    function _refuse(title, entry) {
        if (application)
            application.dlgBox(title, "\"" + entry.entryTitle + "\"", AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _unset(key) {
        return key === "" || key === "none"
    }

    function aboutToSave() {
        if (smEnabled) {
            if (smTimeout < 30) {
                _refuse(_msgInvalidTitle, _timeoutEntry)
                return
            }
            if (!_baosMode && _unset(listenerKey)) {
                _refuse(_msgRequiredTitle, _listenerEntry)
                return
            }
            if (!_baosMode && _unset(rgbKey)) {
                _refuse(_msgRequiredTitle, _rgbEntry)
                return
            }
        }
        var hex = colorText.replace(/#/g, "")
        var color
        if (hex.length >= 6) {
            color = hex.substring(0, 2) + ";" + hex.substring(2, 4) + ";" + hex.substring(4, 6)
        } else if (smEnabled) {
            _refuse(_msgInvalidTitle, _colorEntry)
            return
        } else {
            color = _defaultColor
        }
        var sm = database ? database.smartbuttons : null
        if (!sm) {
            console.warn("No sequence button settings available, nothing saved")
            return
        }
        var copy = database.createSmartbuttonsFrom(sm)
        if (!copy)
            return
        copy.timeout = smTimeout
        copy.id_item_listen_index = listenerKey
        copy.id_item_rgb = rgbKey
        copy.value_item_rgb = color
        copy.enabled = smEnabled
        database.updateSmartbuttons(copy)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS
        fill()
    }
    onPopped: if (prefStack) prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
    onVisibleChanged: if (visible) mainListFilter.update()

    Connections {
        target: _smartPage._itemList
        ignoreUnknownSignals: true
        function onDidSelection(value, tag) {
            if (_smartPage._awaitingItem)
                _smartPage.itemChosen(value, tag)
        }
        function onPopped() {
            if (!_smartPage._awaitingItem)
                return
            _smartPage._awaitingItem = false
            if (_smartPage.prefStack)
                _smartPage.prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        }
    }

    Connections {
        target: _smartPage._timeoutPage
        ignoreUnknownSignals: true
        function onDidSelection(value) {
            if (_smartPage._awaitingTimeout)
                _smartPage.smTimeout = value
            _smartPage.mainListFilter.update()
        }
        function onPopped() {
            _smartPage._awaitingTimeout = false
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "sm_enable"
                entryTitle: qsTr("Enable sequence button", "PrefStack_Config_Plugins_Smartbuttons: enable sequence button title")
                entryEnableSwitch: true
                entrySwitchChecked: _smartPage.smEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _smartPage.setEnabled(value)
            },
            PrefModelElement {
                id: _timeoutEntry
                entryTag: "timeout"
                entryTitle: qsTr("Timeout", "PrefStack_Config_Plugins_Smartbuttons: timeout title")
                entryEnableSelectionText: true
                entrySelectionText: _smartPage.timeoutText(_smartPage.smTimeout)
                entryEnableArrow: true
                entryDisabled: !_smartPage.smEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _smartPage.chooseTimeout()
            },
            PrefModelElement {
                id: _listenerEntry
                entryTag: "tag_item_listener"
                entryTitle: qsTr("Datapoint \"listener\"", "PrefStack_Config_Plugins_Smartbuttons: datapoint listener title")
                entryEnableSelectionText: true
                entrySelectionText: _smartPage.listenerName !== "" ? _smartPage.listenerName : _smartPage._chooseDatapoint
                entryEnableArrow: true
                // Nothing on a switched-off button can be changed, REMOVE included.
                entryEnableEdit: _smartPage.listenerKey !== "" && _smartPage.smEnabled
                entryVisible: !_smartPage._baosMode
                entryDisabled: !_smartPage.smEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _smartPage.chooseItem(_listenerEntry, _smartPage.listenerKey,
                                                            ElementStore.ELEMENT_FUNCTION_KNXSCENARIO)
                onActionEditClicked: _smartPage.unlink("listenerKey")
            },
            PrefModelElement {
                id: _rgbEntry
                entryTag: "tag_item_rgb"
                entryTitle: qsTr("Datapoint \"LED RGB\"", "PrefStack_Config_Plugins_Smartbuttons: datapoint rgb led title")
                entryEnableSelectionText: true
                entrySelectionText: _smartPage.rgbName !== "" ? _smartPage.rgbName : _smartPage._chooseDatapoint
                entryEnableArrow: true
                entryEnableEdit: _smartPage.rgbKey !== "" && _smartPage.smEnabled
                entryVisible: !_smartPage._baosMode
                entryDisabled: !_smartPage.smEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _smartPage.chooseItem(_rgbEntry, _smartPage.rgbKey,
                                                            ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
                onActionEditClicked: _smartPage.unlink("rgbKey")
            },
            PrefModelElement {
                id: _colorEntry
                entryTag: "color_rgb"
                entryTitle: qsTr("LED RGB colour", "PrefStack_Config_Plugins_SMartbuttons: RGB color interval")
                entryInputPlaceholder: qsTr("Enter RGB colour #RRGGBB", "PrefStack_Config_Plugins_SMartbuttons: RGB color placeholder")
                entryEnableInputField: true
                entryInputFieldText: _smartPage.colorText
                entryInputFieldTextValidator: "#[a-fA-F0-9]{6}$"
                entryDisabled: !_smartPage.smEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _smartPage.colorText = value
            }
        ]
    }
}
