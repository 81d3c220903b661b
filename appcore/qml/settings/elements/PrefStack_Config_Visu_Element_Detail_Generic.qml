import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The element's generic switches and the entry to its permissions, written straight into the
// element page's working copy.
PrefStack_Template_List {
    id: _generic

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _authPage: prefStack ? prefStack.prefStackConfigVisuElementDetailAuth : null
    readonly property bool _plugin: _owner !== null && _owner._isPlugin
    readonly property bool _commandButton: _owner !== null && _owner._elementType === Element.ELEMENT_TYPE_COMMAND_BUTTON
    // Only the permission page opened from here answers for this element.
    property bool _awaitingAuth: false

    headerTitle: qsTr("Generic", "PrefStack_Config_Visu_Element_Detail_Generic: Element generic sector title")

    // A command button only sends what it is pressed with: it takes no part in schedules or
    // sequences and cannot be shown without its action.
    function _evaluateRows() {
        if (_owner && _commandButton) {
            _owner._element_generic_scheduling_enabled = false
            _owner._element_generic_scenario_enabled = false
            _owner._element_status_only = false
        }
        mainListFilter.update()
    }

    function openPermissions() {
        if (!_authPage || !_owner || !prefStack)
            return
        _authPage.isRoom = false
        _authPage.permissions = _owner._copy(_owner._element_auth) || {}
        _authPage.preftitle = preftitle
        _awaitingAuth = true
        prefStack.prefStackPush("PrefStack_Config_Visu_Element_Detail_Auth")
    }

    function aboutToSave() {
        if (_owner)
            _owner.aboutToSave()
    }

    function aboutToClose() {
        if (_owner)
            _owner.aboutToClose()
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        _evaluateRows()
    }

    Connections {
        target: _generic._awaitingAuth ? _generic._authPage : null
        ignoreUnknownSignals: true
        function onDidSelection(auth) {
            if (_generic._owner)
                _generic._owner.authDelegate(auth)
        }
        function onRequestSaving() {
            _generic.aboutToSave()
        }
        function onRequestClosing() {
            _generic.aboutToClose()
        }
        function onPopped() {
            _generic._awaitingAuth = false
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "generic_permissions"
                entryTitle: qsTr("Permissions", "PrefStack_Config_Visu_Element_Detail_Generic: Element preference permissions title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _generic.openPermissions()
            },
            PrefModelElement {
                entryTag: "generic_visible"
                entryTitle: qsTr("Visibile", "PrefStack_Config_Visu_Element_Detail_Generic: Element visible switch")
                entryEnableSwitch: true
                entrySwitchChecked: _generic._owner !== null && _generic._owner._element_generic_visible
                entryVisible: !_generic._plugin
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _generic._owner._element_generic_visible = value
            },
            PrefModelElement {
                entryTag: "generic_scheduling"
                entryTitle: qsTr("Enable scheduling", "PrefStack_Config_Visu_Element_Detail_Generic: Element enable scheduling switch")
                entryEnableSwitch: true
                entrySwitchChecked: _generic._owner !== null && _generic._owner._element_generic_scheduling_enabled
                entryVisible: !_generic._plugin && !_generic._commandButton
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _generic._owner._element_generic_scheduling_enabled = value
            },
            PrefModelElement {
                entryTag: "generic_sequences"
                entryTitle: qsTr("Enable sequences", "PrefStack_Config_Visu_Element_Detail_Generic: Element enable sequences switch")
                entryEnableSwitch: true
                entrySwitchChecked: _generic._owner !== null && _generic._owner._element_generic_scenario_enabled
                entryVisible: !_generic._plugin && !_generic._commandButton
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _generic._owner._element_generic_scenario_enabled = value
            },
            PrefModelElement {
                entryTag: "generic_status_only"
                entryTitle: qsTr("Status only mode", "PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch title")
                entrySubtitle: qsTr("Show only status feedback, no actions enabled", "PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch description")
                entryEnableSwitch: true
                entrySwitchChecked: _generic._owner !== null && _generic._owner._element_status_only
                entryVisible: !_generic._plugin && !_generic._commandButton
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _generic._owner._element_status_only = value
            }
        ]
    }
}
