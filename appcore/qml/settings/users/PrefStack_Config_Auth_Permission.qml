import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// What users may do: the switches of one user, or a grid of user tags per permission for all
// users, one element or one room. Some permissions imply others (schedules need operation, which
// needs view): an implied permission is set and cannot be taken away while what implies it stays.
// The administrator holds everything and is never listed; the administration permission neither.
PrefStack_Template_List {
    id: _permissionPage

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property int modeSingleUserPermissions: 0
    readonly property int modeAllUsersPermissions: 1
    readonly property int modeSingleElementPermissions: 2
    readonly property int modeSingleRoomPermissions: 3
    property int mode: modeSingleUserPermissions
    // The edited user of the single user mode.
    property var user: null
    // Element and room modes: user key to permission bits.
    property var perm_map: ({})

    // The callers save: the user editor its user, the element and room pages perm_map.
    signal requestAboutToSave()

    // Every user but the administrator "99".
    readonly property var _tagUserPattern: /^([0-9]|[1-8][0-9]|9[0-8])$/
    readonly property var _users: database ? database.user_store : null
    readonly property bool _roomMode: mode === modeSingleRoomPermissions
    property var _rows: []

    headerTitle: qsTr("Permissions", "PrefStack_Config_Auth_Permission: Permissions title")

    function _rowEnums() {
        if (!_users)
            return []
        return _roomMode ? _users.getRoomPermissionsEnums(false) : _users.getPermissionsEnums(false)
    }

    // The bits with every permission they imply set, over as many rounds as the implications go.
    function withForced(flags) {
        if (!_users)
            return flags
        var changed = true
        while (changed) {
            changed = false
            for (var i = 0; i < _rows.length; ++i) {
                var permission = _rows[i]
                if ((flags & permission) !== permission && _users.isPermissionForced(permission, flags)) {
                    flags |= permission
                    changed = true
                }
            }
        }
        return flags
    }

    function isForced(permission, flags) {
        return _users ? _users.isPermissionForced(permission, flags) : false
    }

    // --- single user mode
    function userHas(permission) {
        return user && database ? database.getFlag(user.perm, permission) : false
    }

    function isRowDisabled(permission) {
        return permission === CoreUser.USER_PERMISSION_ADMIN_PREF || !user || isForced(permission, user.perm)
    }

    function setUserPermission(permission, on) {
        if (!user || !database || isRowDisabled(permission))
            return
        user.perm = withForced(database.setFlag(user.perm, permission, on))
    }

    // --- tags
    // Read in the tags' bindings, so a change of the copy's bits or of perm_map redraws them.
    function tagFlags(key) {
        if (mode === modeAllUsersPermissions) {
            var copy = _users ? _users.getInstanceCopyByKey(key) : null
            return copy ? copy.perm : 0
        }
        return perm_map && perm_map.hasOwnProperty(key) ? Number(perm_map[key]) : 0
    }

    function _setTagFlags(key, flags) {
        if (mode === modeAllUsersPermissions) {
            var copy = _users ? _users.getInstanceCopyByKey(key) : null
            if (copy)
                copy.perm = flags
        } else {
            var map = Object.assign({}, perm_map)
            map[key] = flags
            perm_map = map
        }
        if (_users && _users.model) {
            var index = _users.model.getIndexByKey(key)
            if (index.valid)
                _users.model.updateDataAt(index.row)
        }
    }

    function isTagUser(key) {
        return _tagUserPattern.test(String(key))
    }

    function isTagGranted(key, permission) {
        return (tagFlags(key) & permission) === permission
    }

    function isTagForced(key, permission) {
        return isForced(permission, tagFlags(key))
    }

    function toggleTag(key, permission) {
        if (!isTagUser(key) || isTagForced(key, permission))
            return
        var flags = tagFlags(key)
        flags = (flags & permission) === permission ? flags & ~permission : flags | permission
        _setTagFlags(key, withForced(flags))
    }

    // --- life cycle
    function init() {
        _rows = _rowEnums()
        if (_roomMode && _users)
            perm_map = _users.filterPermissions(perm_map, _rows)
        if (mode === modeSingleUserPermissions) {
            if (user)
                user.perm = withForced(user.perm)
        } else if (mode === modeAllUsersPermissions) {
            var keys = _userKeys()
            for (var i = 0; i < keys.length; ++i) {
                var copy = _users.getInstanceCopyByKey(keys[i])
                if (copy)
                    copy.perm = withForced(copy.perm)
            }
        } else {
            var map = Object.assign({}, perm_map)
            for (var key in map)
                map[key] = withForced(Number(map[key]))
            perm_map = map
        }
        mainList.model = _rows
    }

    function uninit() {
        mainList.model = null
        mode = modeSingleUserPermissions
        user = null
        if (_users)
            _users.removeUsersCopy()
    }

    function _userKeys() {
        var keys = []
        var model = _users ? _users.model : null
        for (var row = 0; model && row < model.count(); ++row) {
            var key = model.data(model.index(row, 0), UserModel.ROLE_KEY)
            if (isTagUser(key))
                keys.push(key)
        }
        return keys
    }

    function aboutToSave() {
        if (mode !== modeAllUsersPermissions) {
            requestAboutToSave()
            return
        }
        if (database && _users) {
            database.updateUsers(_users.getUsersCopy())
            _users.removeUsersCopy()
        }
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToPop() {
        if (!prefStack)
            return
        if (mode === modeAllUsersPermissions)
            prefStack.prefStackPopWizard()
        else
            prefStack.prefStackPop(null, false)
    }

    function aboutToClose() {
        if (mode === modeAllUsersPermissions && _users)
            _users.removeUsersCopy()
        aboutToPop()
    }

    onVisibleChanged: if (visible && prefStack) prefStack.visibleToolBtnAdd = false
    onPushed: init()
    onPopped: uninit()

    mainList.delegate: Control_TableCell {
        id: _row

        readonly property int permission: modelData
        readonly property bool singleUser: _permissionPage.mode === _permissionPage.modeSingleUserPermissions

        width: _permissionPage.mainList.width
        tcIndex: index
        tag: String(permission)
        textFormat: Text.PlainText
        title: _permissionPage._users
               ? (_permissionPage._roomMode ? _permissionPage._users.getLocalizedRoomPermissionName(permission)
                                            : _permissionPage._users.getLocalizedPermissionName(permission)) : ""
        subtitle: _permissionPage._users
                  ? (_permissionPage._roomMode
                     ? _permissionPage._users.getLocalizedRoomPermissionDescription(permission)
                     : _permissionPage._users.getLocalizedPermissionDescription(permission)) : ""
        switchControl: singleUser
        setSwitchChecked: singleUser && _permissionPage.userHas(permission)
        disabled: singleUser && _permissionPage.isRowDisabled(permission)
        disableClickAction: true
        tagsControl: !singleUser

        onSwitchChanged: {
            _permissionPage.setUserPermission(permission, switchStatus)
            // A refused change puts the switch back.
            switchChecked = _permissionPage.userHas(permission)
        }

        tagDelegate: Flow {
            width: parent ? parent.width : 0
            spacing: 6
            visible: !_row.singleUser

            Repeater {
                model: _row.singleUser || !_permissionPage._users ? null : _permissionPage._users.model

                delegate: Rectangle {
                    readonly property string userKey: model.key
                    readonly property bool shown: _permissionPage.isTagUser(userKey)
                    readonly property bool forced: shown && _permissionPage.isTagForced(userKey, _row.permission)
                    readonly property bool granted: shown && _permissionPage.isTagGranted(userKey, _row.permission)

                    objectName: "permissionTag"
                    visible: shown
                    width: shown ? _tagLabel.implicitWidth + 16 : 0
                    height: shown ? _tagLabel.implicitHeight + 8 : 0
                    radius: height / 2
                    opacity: forced ? 0.5 : 1
                    color: forced || granted ? ThemeMan.colorPrefUserPermTagBkgGranted
                                             : ThemeMan.colorPrefUserPermTagBkgDenied

                    Control_Text {
                        id: _tagLabel
                        anchors.centerIn: parent
                        text: model.name !== undefined && _permissionPage._users
                              ? _permissionPage._users.getLocalizedUserName(parent.userKey).toUpperCase() : ""
                        textFormat: Text.PlainText
                        color: ThemeMan.colorPrefUserPermTagLabel
                        font.family: ThemeMan.fontPrefTableCellSubtitle.family
                        font.pixelSize: ThemeMan.sizePrefTableCellSubtitle
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.shown && !parent.forced
                        onClicked: _permissionPage.toggleTag(parent.userKey, _row.permission)
                    }
                }
            }
        }
    }
}
