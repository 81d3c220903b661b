import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// One panel user: name, PIN code and permissions, edited on an edit object so that the stored user
// changes only when the core confirms. A typed PIN goes to the user store, which puts only its hash
// on the edit object; the page neither reads nor writes a hash. The anonymous user "0" has no name
// or PIN of its own to edit; the administrator "99" keeps its name and every permission.
PrefStack_Template_List {
    id: _userDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    // The edit object; null while the page is not shown.
    property var user: null
    // The edited user's key; empty for a new user.
    property string user_key: ""
    property string pin_code: ""
    property string pin_code_repeat: ""
    readonly property bool _adminUser: user_key === "99"
    readonly property bool _anonymousUser: user_key === "0"
    readonly property int pin_min_length: application
        ? (_adminUser ? application.getAdminPinMinLength() : application.getUserPinMinLength()) : 4
    readonly property int pin_max_length: application
        ? (_adminUser ? application.getAdminPinMaxLength() : application.getUserPinMaxLength()) : 8
    readonly property string _pinPattern: "^[0-9]{" + pin_min_length + "," + pin_max_length + "}"
    // The name the field starts with.
    property string _initialName: ""

    readonly property var _users: database ? database.user_store : null
    readonly property var _permissionPage: prefStack ? prefStack.prefStackConfigAuthPermission : null

    readonly property string _permissionsTitle: qsTr("Permissions",
        "PrefStack_Config_Auth_User_Detail: permissions title")

    function _refusal(title, text) {
        if (application)
            application.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
        return false
    }

    function _releaseUser() {
        if (user && database)
            database.deletePointer(user)
        user = null
    }

    function init() {
        pin_code = ""
        pin_code_repeat = ""
        _releaseUser()
        var stored = _users && user_key !== "" ? _users.getInstanceByKey(user_key) : null
        if (stored) {
            user = _users.createInstanceFrom(stored)
            _initialName = _users.getLocalizedUserName(user_key)
        } else {
            user_key = ""
            user = _users ? _users.createInstance() : null
            if (user) {
                // A new user starts with what anybody may do without logging in.
                var anonymous = _users.getInstanceByKey("0")
                user.perm = anonymous ? anonymous.perm : CoreUser.USER_PERMISSION_VIEW
            }
            _initialName = user ? user.name : ""
        }
        _showTitle()
        // Made afresh, the rows drop what was typed the last time.
        mainListModel.updateData()
        mainListFilter.update()
    }

    function _showTitle() {
        if (_users)
            preftitle = user_key !== "" ? _users.getLocalizedUserName(user_key) : _users.getDefaultName()
    }

    // The first check that fails tells the user and keeps the page. Only a PIN of valid length that
    // was typed twice alike goes to the store, which hashes it and sets the hash on the edit object:
    // the page never sees a hash.
    function _checked() {
        var pinTyped = pin_code !== "" || pin_code_repeat !== ""
        if (user.name === "")
            return _refusal(qsTr("Name required!", "PrefStack_Config_Auth_User_Detail: name required title"),
                            qsTr("Please configure a valid name",
                                 "PrefStack_Config_Auth_User_Detail: name required message"))
        if (user_key === "" && !_users.isUserNameFree(user.name))
            return _refusal(qsTr("Name already in use!",
                                 "PrefStack_Config_Auth_User_Detail: name already in use title"),
                            qsTr("Please enter another name",
                                 "PrefStack_Config_Auth_User_Detail: name already in use message"))
        if (!pinTyped) {
            if (!_users.hasPin(user) && user_key !== "0")
                return _refusal(qsTr("PIN code required!",
                                     "PrefStack_Config_Auth_User_Detail: PIN code required title"),
                                qsTr("Please configure a valid PIN code",
                                     "PrefStack_Config_Auth_User_Detail: PIN code required message"))
            return true
        }
        if (pin_code.length < pin_min_length || pin_code.length > pin_max_length)
            return _refusal(qsTr("Invalid PIN code",
                                 "PrefStack_Config_Auth_User_Detail: Invalid PIN detected title"),
                            qsTr("Please enter a valid PIN code with %1 to %2 digits",
                                 "PrefStack_Config_Auth_User_Detail: Invalid PIN detected message")
                            .arg(pin_min_length).arg(pin_max_length))
        if (!_users.validatePinInput(pin_code, pin_code_repeat))
            return _refusal(qsTr("PIN codes not matching!",
                                 "PrefStack_Config_Auth_User_Detail: PIN codes not matching title"),
                            qsTr("Please enter identical PIN codes",
                                 "PrefStack_Config_Auth_User_Detail: PIN codes not matching message"))
        var result = _users.setUserPin(user, pin_code)
        // A PIN whose hash comes out empty could never log in.
        if (result === UserStore.PIN_UNUSABLE)
            return _refusal(qsTr("Failed to create PIN hash code",
                                 "PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code title"),
                            qsTr("This PIN code cannot be used. Please choose another PIN code",
                                 "PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code message"))
        if (result === UserStore.PIN_IN_USE)
            return _refusal(qsTr("PIN already in use!",
                                 "PrefStack_Config_Auth_User_Detail: PIN code already in use title"),
                            qsTr("Please enter another PIN code",
                                 "PrefStack_Config_Auth_User_Detail: PIN code already in use message"))
        return result === UserStore.PIN_SET
    }

    function aboutToSave() {
        if (!user || !_users || !database || !_checked())
            return
        if (user_key === "99")
            user.perm = -1
        if (user_key === "") {
            // The database manager releases what it is given: it gets a copy, so that a user whose
            // request could not be made keeps what was typed and learns why nothing was added.
            if (database.addUser(_users.createInstanceFrom(user)) === "") {
                // Without the administrator right the manager has told the user already.
                if ((ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0)
                    _refusal(qsTr("User could not be added!",
                                  "PrefStack_Config_Auth_User_Detail: add user failed title"),
                             qsTr("The new user could not be stored. Please try again.",
                                  "PrefStack_Config_Auth_User_Detail: add user failed message"))
                return
            }
            _releaseUser()
        } else {
            var edited = user
            // The database manager releases the edit object.
            user = null
            database.updateUser(user_key, edited)
        }
        pin_code = ""
        pin_code_repeat = ""
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToClose() {
        _releaseUser()
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    // The wizard is left by saving or closing only.
    function aboutToPop() {
    }

    function openPermissions() {
        if (!prefStack || !_permissionPage || !user)
            return
        _permissionPage.preftitle = _permissionsTitle
        _permissionPage.mode = _permissionPage.modeSingleUserPermissions
        _permissionPage.user = user
        prefStack.prefStackPush("PrefStack_Config_Auth_Permission")
    }

    // The permission page's save, when it shows the user of this page, is this page's save.
    Connections {
        target: _userDetail._permissionPage
        ignoreUnknownSignals: true
        function onRequestAboutToSave() {
            var page = _userDetail._permissionPage
            if (_userDetail.user && page.mode === page.modeSingleUserPermissions && page.user === _userDetail.user)
                _userDetail.aboutToSave()
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        _showTitle()
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
    }
    onPushed: {
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        init()
    }
    onPopped: {
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        }
        _releaseUser()
        user_key = ""
        pin_code = ""
        pin_code_repeat = ""
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "name_input"
                entryTitle: qsTr("Name", "PrefStack_Config_Auth_User_Detail: name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter name",
                    "PrefStack_Config_Auth_User_Detail: enter name placeholder")
                entryInputFieldText: _userDetail._initialName
                entryInputFieldTextValidator: "[^\"]*"
                entryDisabled: _userDetail._anonymousUser || _userDetail._adminUser
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: if (_userDetail.user) _userDetail.user.name = value
            },
            PrefModelElement {
                entryTag: "pin_input"
                entryTitle: qsTr("PIN code", "PrefStack_Config_Auth_User_Detail: enter pin code title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter PIN code (Numbers 0-9 only)",
                    "PrefStack_Config_Auth_User_Detail: enter pin code placeholder")
                entryInputFieldText: ""
                entryInputFieldTextValidator: _userDetail._pinPattern
                entryDisabled: _userDetail._anonymousUser
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _userDetail.pin_code = value
            },
            PrefModelElement {
                entryTag: "pin_repeat"
                entryTitle: qsTr("Repeat PIN code", "PrefStack_Config_Auth_User_Detail: repeat pin code title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter PIN code again (Numbers 0-9 only)",
                    "PrefStack_Config_Auth_User_Detail: repeat pin code placeholder")
                entryInputFieldText: ""
                entryInputFieldTextValidator: _userDetail._pinPattern
                entryDisabled: _userDetail._anonymousUser
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _userDetail.pin_code_repeat = value
            },
            PrefModelElement {
                entryTag: "permission"
                entryTitle: _userDetail._permissionsTitle
                entryEnableArrow: true
                entryDisabled: _userDetail._adminUser
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _userDetail.openPermissions()
            }
        ]
    }

    // The template's row, with the PIN fields hidden while not edited and asking for digits.
    mainList.delegate: Control_TableCell {
        readonly property bool isPin: entryTag === "pin_input" || entryTag === "pin_repeat"

        width: _userDetail.mainList.width
        tcIndex: index
        tag: entryTag
        title: entryTitle
        subtitle: entrySubtitle
        arrow: entryEnableArrow
        disabled: entryDisabled
        visible: entryVisible
        inputFieldControl: entryEnableInputField
        inputFieldPlaceholder: entryInputPlaceholder
        setInputFieldText: entryInputFieldText
        setInputFieldTextValidator: entryInputFieldTextValidator
        inputFieldEchoMode: isPin ? TextInput.Password : TextInput.Normal
        inputField.inputMethodHints: isPin ? Qt.ImhDigitsOnly : Qt.ImhNone
        inputField.enabled: !entryDisabled

        onEntryClicked: {
            var entry = _userDetail.entryAt(index)
            if (entry)
                entry.emitActionEntryClicked()
        }
        onInputFieldTextChanged: {
            var entry = _userDetail.entryAt(index)
            if (entry)
                entry.emitActionTextinputChanged(inputText)
        }
    }
}
