import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Whether an element (or a room) overrides the users' default permissions, and with which map.
// The page holds the map while it is shown and reports every change through didSelection; its
// opener stores it and forwards saves and closes.
PrefStack_Template_List {
    id: _auth

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property var permissions: ({})
    property bool isRoom: false
    property string headertitle: qsTr("Permissions", "PrefStack_Config_Visu_Element_Detail_auth: permissions title")

    // The administrator always holds every right; the editor shows it so, and it is never stored.
    readonly property string _adminKey: "99"
    readonly property var _editor: prefStack ? prefStack.prefStackConfigAuthPermission : null
    readonly property bool _overridden: permissions !== null && permissions !== undefined
                                        && Object.keys(permissions).length > 0
    property bool _awaitingEditor: false

    signal didSelection(var auth)
    signal requestSaving()
    signal requestClosing()

    headerTitle: headertitle

    function _withoutAdmin(map) {
        var result = {}
        if (map)
            for (var key in map)
                if (key !== _adminKey)
                    result[key] = map[key]
        return result
    }

    function setOverride(on) {
        var defaults = on && database && database.user_store ? database.user_store.getDefaultPermissions() : {}
        permissions = on ? _withoutAdmin(defaults) : {}
    }

    function openEditor() {
        if (!_editor || !prefStack || !_overridden)
            return
        var map = _withoutAdmin(permissions)
        map[_adminKey] = -1
        _editor.mode = isRoom ? _editor.modeSingleRoomPermissions : _editor.modeSingleElementPermissions
        _editor.perm_map = map
        _editor.preftitle = preftitle
        _awaitingEditor = true
        prefStack.prefStackPush("PrefStack_Config_Auth_Permission")
    }

    // Takes the editor's map back without the administrator.
    function _takeEditorMap() {
        if (_editor)
            permissions = _withoutAdmin(_editor.perm_map)
    }

    function aboutToSave() {
        requestSaving()
    }

    function aboutToClose() {
        requestClosing()
    }

    function uninit() {
        isRoom = false
        _awaitingEditor = false
    }

    // The rows show what the map says once the filter has been asked to re-read them.
    onPermissionsChanged: {
        didSelection(permissions)
        Qt.callLater(mainListFilter.update)
    }
    onPopped: uninit()
    onVisibleChanged: {
        if (!visible)
            return
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        mainListFilter.update()
    }

    Connections {
        target: _auth._awaitingEditor ? _auth._editor : null
        ignoreUnknownSignals: true
        function onPopped() {
            _auth._awaitingEditor = false
            _auth._takeEditorMap()
        }
        function onRequestAboutToSave() {
            _auth._takeEditorMap()
            _auth.requestSaving()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "permission_override"
                entryTitle: qsTr("Override default permissions", "PrefStack_Config_Visu_Element_Detail_auth: Override default permissions title")
                entrySubtitle: qsTr("Replace default user permissions with custom permissions", "PrefStack_Config_Visu_Element_Detail_auth: Override default permissions description")
                entryEnableSwitch: true
                entrySwitchChecked: _auth._overridden
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _auth.setOverride(value)
            },
            PrefModelElement {
                entryTag: "permission_permissions"
                entryTitle: qsTr("Permissions", "PrefStack_Config_Visu_Element_Detail_auth: permissions title")
                entrySubtitle: qsTr("Customize user permissions", "PrefStack_Config_Visu_Element_Detail_auth: Customize user permissions description")
                entryEnableArrow: true
                entryDisabled: !_auth._overridden
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _auth.openEditor()
            }
        ]
    }
}
