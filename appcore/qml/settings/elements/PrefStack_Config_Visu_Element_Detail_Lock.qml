import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Whether the element can be locked against user interaction, how the lock value reads, and what
// the element sends when it is locked; all of it lives in the element page's working copy.
PrefStack_Template_List {
    id: _lock

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string strLocked: qsTr("Locked", "PrefStack_Config_Visu_Element_Detail_Lock: Locked status")
    property string strUnlocked: qsTr("Unlocked", "PrefStack_Config_Visu_Element_Detail_Lock: Unlocked status")

    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _behaviourPage: prefStack ? prefStack.prefStackConfigVisuElementDetailLockBehaviour : null
    readonly property var _elements: database ? database.element_store : null
    readonly property bool _enabled: _owner !== null && _owner._element_lock_ui_enabled
    readonly property bool _inverted: _owner !== null && _owner._element_lock_ui_inv
    readonly property string _lockKey: _owner !== null ? _owner.isLockUiBehaviourAvailable() : ""

    headerTitle: qsTr("Lock", "PrefStack_Config_Visu_Element_Detail_Lock: Element Lock sector title")

    // The words for a behaviour value in the terms of the function the element sends it to.
    function getLocalizedAction(value) {
        if (!_elements || !_owner || (value !== "0" && value !== "1"))
            return ""
        if (_lockKey === _elements.getFunctionKey(ElementStore.ELEMENT_FUNCTION_ONOFF))
            return _elements.getLocalizedOnOffStatus(value === "1", _owner._element_onoff_type)
        if (_lockKey === _elements.getFunctionKey(ElementStore.ELEMENT_FUNCTION_SHUTTERUPDOWN))
            return _elements.getLocalizedFunctionAction(value === "0" ? "up" : "down", "", "")
        if (_lockKey === _elements.getFunctionKey(ElementStore.ELEMENT_FUNCTION_PLAYPAUSE))
            return _elements.getLocalizedFunctionAction(value === "0" ? "pause" : "play", "", "")
        return ""
    }

    function _selectionText() {
        var value = _owner ? _owner._element_lock_ui_behaviour_value : ""
        if (value === "")
            return _behaviourPage ? _behaviourPage.strBehaviourNoAction : ""
        return getLocalizedAction(value)
    }

    function setEnabled(on) {
        _owner._element_lock_ui_enabled = on
        if (!on)
            _owner._element_lock_ui_behaviour_value = ""
    }

    function openBehaviour() {
        if (!prefStack || !_enabled)
            return
        if (_behaviourPage)
            _behaviourPage.preftitle = preftitle
        prefStack.prefStackPush("PrefStack_Config_Visu_Element_Detail_Lock_Behaviour")
    }

    function aboutToSave() {
        if (_owner)
            _owner.aboutToSave()
    }

    function aboutToClose() {
        if (_owner)
            _owner.aboutToClose()
    }

    // The rows show the lock's state once the filter has been asked to re-read them.
    on_EnabledChanged: Qt.callLater(mainListFilter.update)
    on_InvertedChanged: Qt.callLater(mainListFilter.update)
    on_LockKeyChanged: Qt.callLater(mainListFilter.update)

    onVisibleChanged: {
        if (!visible)
            return
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        mainListFilter.update()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "lock_enable"
                entryTitle: qsTr("Enable lock", "PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch title")
                entrySubtitle: qsTr("Lock element for user interaction", "PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch description")
                entryEnableSwitch: true
                entrySwitchChecked: _lock._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _lock.setEnabled(value)
            },
            PrefModelElement {
                entryTag: "lock_invert"
                entryTitle: qsTr("Invert lock value", "PrefStack_Config_Visu_Element_Detail_Lock: Invert lock value switch title")
                entrySubtitle: _lock._inverted ? "0=" + _lock.strUnlocked + " 1=" + _lock.strLocked
                                               : "0=" + _lock.strLocked + " 1=" + _lock.strUnlocked
                entryEnableSwitch: true
                entrySwitchChecked: _lock._inverted
                entryDisabled: !_lock._enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _lock._owner._element_lock_ui_inv = value
            },
            PrefModelElement {
                entryTag: "lock_behaviour"
                entryTitle: qsTr("Lock behaviour", "PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection title")
                entrySubtitle: qsTr("Behaviour when locking element", "PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection description")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _lock._selectionText()
                entryDisabled: !_lock._enabled
                entryVisible: _lock._lockKey !== ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _lock.openBehaviour()
            }
        ]
    }
}
