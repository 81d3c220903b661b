import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The value the element sends when it is locked: nothing, "0" or "1", named after the function it
// goes to. A tap stores the choice in the element page's working copy and returns.
PrefStack_Template_List {
    id: _behaviour

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string strBehaviourNoAction: qsTr("No action", "PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: No action")

    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _lockPage: prefStack ? prefStack.prefStackConfigVisuElementDetailLock : null
    readonly property string _current: _owner ? _owner._element_lock_ui_behaviour_value : ""

    headerTitle: qsTr("Lock behaviour", "PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: Lock behaviour sector title")

    function _actionText(value) {
        return _lockPage ? _lockPage.getLocalizedAction(value) : value
    }

    function choose(value) {
        if (!_owner)
            return
        _owner._element_lock_ui_behaviour_value = value
        if (prefStack)
            prefStack.prefStackPop(null, false)
    }

    function aboutToSave() {
        if (_lockPage)
            _lockPage.aboutToSave()
    }

    function aboutToClose() {
        if (_lockPage)
            _lockPage.aboutToClose()
    }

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
                entryTag: ""
                entryTitle: _behaviour.strBehaviourNoAction
                entrySelected: _behaviour._current === ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _behaviour.choose("")
            },
            PrefModelElement {
                entryTag: "0"
                entryTitle: _behaviour._actionText("0")
                entrySelected: _behaviour._current === "0"
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _behaviour.choose("0")
            },
            PrefModelElement {
                entryTag: "1"
                entryTitle: _behaviour._actionText("1")
                entrySelected: _behaviour._current === "1"
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _behaviour.choose("1")
            }
        ]
    }
}
