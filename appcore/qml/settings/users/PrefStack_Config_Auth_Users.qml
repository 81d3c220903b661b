import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The panel users. The anonymous user "0" and the administrator "99" always exist and are never
// deleted; the others are added within the program's user limit, edited in the user wizard, and
// deleted once the administrator confirmed. Rows come and go with the core's answers only.
PrefStack_Template_List {
    id: _usersPage

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string headertitle: qsTr("Users", "PrefStack_Config_Auth_Users: Users title")

    readonly property var _users: database ? database.user_store : null
    readonly property var _editor: prefStack ? prefStack.prefStackConfigAuthUserDetail : null
    readonly property bool _admin: (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0

    readonly property string _msgDeleteTitle: qsTr("Delete user?",
        "PrefStack_Config_Auth_Users: Delete user confirmation title")
    readonly property string _msgDeleteDescription: qsTr("The user \"%1\" can no longer log in with its PIN code.",
        "PrefStack_Config_Auth_Users: Delete user confirmation description")

    readonly property int _tagDeleteUser: 1
    // The user the administrator asked to delete, kept until the answer of the confirmation.
    property string _pendingDeleteKey: ""
    // The preference window whose addItem is connected to addUser.
    property var _addSource: null

    // The two users every project keeps.
    function isFixedUser(key) {
        return key === "0" || key === "99"
    }

    // The rows "0" and "99" do not count against the limit.
    function updateUserLimit() {
        if (!prefStack || !visible)
            return
        var limit = application ? application.limitUsers : 0
        prefStack.disableToolBtnAdd = mainListFilter.rowCount() >= limit + 2
    }

    function editUser(key) {
        if (!prefStack || !_editor)
            return
        _editor.user_key = key
        prefStack.adminWizardUser()
    }

    function addUser() {
        editUser("")
    }

    function askDeleteUser(key) {
        if (!application || !_users || isFixedUser(key))
            return
        _pendingDeleteKey = key
        application.dlgBox(_msgDeleteTitle, _msgDeleteDescription.arg(_users.getLocalizedUserName(key)),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           _tagDeleteUser, false, _usersPage)
    }

    function dlgCallback(tag, accepted) {
        if (tag !== _tagDeleteUser)
            return
        var key = _pendingDeleteKey
        _pendingDeleteKey = ""
        // The database manager checks the administrator right itself.
        if (accepted && key !== "" && !isFixedUser(key) && database)
            database.deleteUser(key)
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addUser)
        _addSource = null
    }

    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: {
        if (visible && prefStack)
            prefStack.visibleToolBtnAdd = true
        updateUserLimit()
    }

    onPushed: {
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_WIZARD_VISU_DESIGN
            prefStack.visibleToolBtnAdd = true
            if (_addSource !== prefStack) {
                _disconnectAdd()
                prefStack.addItem.connect(addUser)
                _addSource = prefStack
            }
        }
        headerTitle = headertitle
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        mainListFilter.sourceModel = _users ? _users.model : null
        mainListFilter.update()
        updateUserLimit()
    }

    onPopped: {
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
            prefStack.visibleToolBtnAdd = false
            prefStack.disableToolBtnAdd = false
        }
        _disconnectAdd()
        headerTitle = ""
        mainListFilter.sourceModel = null
    }

    Connections {
        target: _usersPage.mainListFilter
        function onRowsInserted() {
            Qt.callLater(_usersPage.updateUserLimit)
        }
        function onRowsRemoved() {
            Qt.callLater(_usersPage.updateUserLimit)
        }
        function onModelReset() {
            Qt.callLater(_usersPage.updateUserLimit)
        }
    }

    Connections {
        target: _usersPage.application
        ignoreUnknownSignals: true
        function onLimitUsersChanged() {
            _usersPage.updateUserLimit()
        }
    }

    mainList.delegate: Control_TableCell {
        width: _usersPage.mainList.width
        height: _usersPage._admin ? cellHeight : 0
        visible: _usersPage._admin
        tcIndex: index
        textFormat: Text.PlainText
        // Reading the name role makes a renamed user's row show its new name.
        title: model.name !== undefined && _usersPage._users ? _usersPage._users.getLocalizedUserName(model.key) : ""
        subtitle: _usersPage._users ? _usersPage._users.getLocalizedUserDescription(model.key) : ""
        tag: model.key
        arrow: true
        editControl: true
        deleteControl: !_usersPage.isFixedUser(model.key)

        onEntryClicked: _usersPage.editUser(model.key)
        onEditClicked: _usersPage.editUser(model.key)
        onDeleteClicked: _usersPage.askDeleteUser(model.key)
    }
}
