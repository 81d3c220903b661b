import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The administrator's entry to the panel users: the list of users, and the matrix of what every
// user may do.
PrefStack_Template_List {
    id: _authMenu

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _usersPage: prefStack ? prefStack.prefStackConfigAuthUsers : null
    readonly property var _permissionPage: prefStack ? prefStack.prefStackConfigAuthPermission : null

    preftitle: qsTr("User management", "PrefStack_Config_Auth: User management title")

    function openUsers(entry) {
        if (!prefStack || !_usersPage)
            return
        _usersPage.preftitle = preftitle
        _usersPage.headertitle = entry.entryTitle
        prefStack.prefStackPush("PrefStack_Config_Auth_Users")
    }

    function openMatrix(entry) {
        if (!prefStack || !_permissionPage)
            return
        _permissionPage.preftitle = entry.entryTitle
        _permissionPage.mode = _permissionPage.modeAllUsersPermissions
        prefStack.adminWizardUserPermissions()
    }

    onVisibleChanged: if (visible && prefStack) prefStack.visibleToolBtnAdd = false

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _usersEntry
                entryTag: "users"
                entryTitle: qsTr("Users", "PrefStack_Config_Auth: users title")
                entrySubtitle: qsTr("Manage users", "PrefStack_Config_Auth: users subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _authMenu.openUsers(_usersEntry)
            },
            PrefModelElement {
                id: _matrixEntry
                entryTag: "permissions"
                entryTitle: qsTr("Permission matrix", "PrefStack_Config_Auth: permissions matrix title")
                entrySubtitle: qsTr("Manage user permissions", "PrefStack_Config_Auth: permissions subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _authMenu.openMatrix(_matrixEntry)
            }
        ]
    }
}
