import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Stores 1.0

// Cloud access of the installation: the switch enables it, saving logs in and stores the API token
// the cloud hands out, or logs out when the switch is off. The token never reaches this page's
// fields: a stored one is only known to exist.
PrefStack_Template_List {
    id: _cloudLogin

    property bool _cloud_enabled: false
    property string _cloud_username: ""
    property string _cloud_password: ""
    property string _installation_id: database && database.installationid ? database.installationid : ""
    // Follows the installation until the user edits it.
    property string _installation_description: database && database.installationdescription
                                               ? database.installationdescription : ""
    readonly property string _hidden_info: ""
    readonly property int _tagLoginAgain: 1
    property alias _logoutTimeout: _logoutTimer

    readonly property string _dlg_cloud_login_success_text: qsTr("Cloud Login Success", "Dialog title when successful")
    readonly property string _dlg_cloud_login_success_description: qsTr(
        "You are now all set up to use your device with the cloud!", "Dialog description when successful")
    readonly property string _dlg_cloud_login_failure_text: qsTr("Cloud Login Error", "Dialog title when erroneous")
    readonly property string _dlg_cloud_login_failure_invalid_credentials: qsTr("Invalid credentials",
        "Dialog description if invalid credentials provided")
    readonly property string _dlg_cloud_login_failure_token_error: qsTr(
        "There was an error requesting your cloud token", "Dialog description if invalid token information retrieved")
    readonly property string _dlg_cloud_login_failure_unknown: qsTr(
        "There was an error while sending your login request", "Dialog description for an unknown error")
    readonly property string _dlg_cloud_login_username_missing_text: qsTr("Missing username/email",
        "Dialog title if username is missing")
    readonly property string _dlg_cloud_login_username_missing_description: qsTr("Please provide a username or email",
        "Dialog description if username is missing")
    readonly property string _dlg_cloud_login_password_missing_text: qsTr("Missing password",
        "Dialog title if password is missing")
    readonly property string _dlg_cloud_login_password_missing_description: qsTr("Please provide a password",
        "Dialog description if password is missing")
    readonly property string _dlg_installation_description_missing_text: qsTr("Missing device identification",
        "Dialog text to show when installation description empty")
    readonly property string _dlg_installation_description_missing_description: qsTr(
        "Please enter a device identification", "Dialog description to show when installation description empty")
    readonly property string _dlg_cloud_token_already_set_text: qsTr("Cloud already initialized",
        "Dialog text to show when Cloud token already exists")
    readonly property string _dlg_cloud_token_already_set_description: qsTr("Initialize Cloud connection again?",
        "Dialog description to show when Cloud token already exists")

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _store: database ? database.cloud_store : null
    readonly property int _status: _store ? _store.status : CloudStore.NOT_CONNECTED
    // Follows the store's switch: a Connections object cannot take its enabledChanged, which
    // would clash with its own.
    readonly property bool _storeEnabled: _store ? _store.enabled : false

    // The core's answer to a switch: a confirmed logout ends the wait.
    on_StoreEnabledChanged: {
        _cloud_enabled = _storeEnabled
        if (!_cloud_enabled) {
            _cloud_username = ""
            _cloud_password = ""
        }
        _refreshEntries()
        if (_cloud_enabled)
            return
        if (_store && _store.status === CloudStore.DISCONNECTING) {
            _setStatus(CloudStore.NOT_CONNECTED)
            _logoutTimer.stop()
            if (visible && application)
                application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
    }

    preftitle: qsTr("Cloud Login", "PrefStack_Config_Cloud_Login: Cloud Login config menu title")

    function _hasToken() {
        return !!(_store && _store.token !== "")
    }

    function _setStatus(status) {
        if (_store)
            _store.status = status
    }

    function _dialog(title, description, level) {
        if (application)
            application.dlgBox(title, description, level, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function init() {
        _cloud_enabled = _store ? _store.enabled : false
        _cloud_username = _hasToken() ? _hidden_info : ""
        _cloud_password = _hasToken() ? _hidden_info : ""
        _refreshEntries()
    }

    // The entries show the page's values as they were when last refreshed.
    function _refreshEntries() {
        mainListModel.updateData()
        mainListFilter.update()
    }

    function aboutToSave() {
        if (!_cloud_enabled) {
            makeLogout()
        } else if (_hasToken()) {
            if (application)
                application.dlgBox(_dlg_cloud_token_already_set_text, _dlg_cloud_token_already_set_description,
                                   AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                                   _tagLoginAgain, false, _cloudLogin)
        } else {
            makeLogin()
        }
    }

    function dlgCallback(tag, accepted) {
        if (accepted && tag === _tagLoginAgain)
            makeLogin()
    }

    function makeLogin() {
        if (_cloud_username === "") {
            _dialog(_dlg_cloud_login_username_missing_text, _dlg_cloud_login_username_missing_description,
                    AppCore.MSG_LEVEL_ERROR)
            return
        }
        if (_cloud_password === "") {
            _dialog(_dlg_cloud_login_password_missing_text, _dlg_cloud_login_password_missing_description,
                    AppCore.MSG_LEVEL_ERROR)
            return
        }
        if (_installation_description === "") {
            _dialog(_dlg_installation_description_missing_text, _dlg_installation_description_missing_description,
                    AppCore.MSG_LEVEL_ERROR)
            return
        }
        if (application)
            application.showLoadingScreen(AppCore.LSLID_NOLOCK)
        if (database && _store && _store.enabled !== _cloud_enabled)
            database.dbRequestSetEnableCloud(_cloud_enabled)
        if (database && _installation_description !== database.installationdescription)
            database.requestSetInstallationDescription(_installation_description)
        _setStatus(CloudStore.CONNECTING)
        if (application)
            application.requestCloudToken(_cloud_username, _cloud_password, _installation_id, _installation_description)
    }

    function makeLogout() {
        if (_store && _store.enabled !== _cloud_enabled) {
            if (application)
                application.showLoadingScreen(AppCore.LSLID_NOLOCK)
            _logoutTimer.start()
            if (database)
                database.dbRequestSetEnableCloud(_cloud_enabled)
        }
        _setStatus(CloudStore.DISCONNECTING)
    }

    function _show() {
        if (database) {
            database.requestGetInstallationId()
            database.requestGetInstallationDescription()
        }
        if (prefStack) {
            prefStack.visibleToolBtnAdd = false
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        }
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPushed: init()
    onPopped: {
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        _cloud_enabled = false
        _cloud_username = ""
        _cloud_password = ""
        _refreshEntries()
    }

    Timer {
        id: _logoutTimer
        interval: 30000
        repeat: false
        onTriggered: {
            console.warn("Timeout cloud logout reached!")
            if (_cloudLogin.application)
                _cloudLogin.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
    }

    Connections {
        target: _cloudLogin.application
        ignoreUnknownSignals: true

        function onProcessUiRequestCloudTokenSuccess(token) {
            console.log("New cloud API token received")
            _cloudLogin._cloud_username = ""
            _cloudLogin._cloud_password = ""
            _cloudLogin._refreshEntries()
            if (_cloudLogin.database)
                _cloudLogin.database.dbRequestSetCloudApiToken(token)
            _cloudLogin._setStatus(CloudStore.CONNECTION_SUCCESSFUL)
            if (_cloudLogin.application)
                _cloudLogin.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            _cloudLogin._dialog(_cloudLogin._dlg_cloud_login_success_text,
                                _cloudLogin._dlg_cloud_login_success_description, AppCore.MSG_LEVEL_NEUTRAL)
        }

        function onProcessUiRequestCloudTokenFailed(error_code) {
            console.error("Cloud login failed! " + error_code)
            _cloudLogin._setStatus(CloudStore.NOT_CONNECTED)
            if (_cloudLogin.application)
                _cloudLogin.application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            var description = error_code === CloudStore.INVALID_CREDENTIALS
                              ? _cloudLogin._dlg_cloud_login_failure_invalid_credentials
                              : error_code === CloudStore.INVALID_TOKENREQUEST
                                ? _cloudLogin._dlg_cloud_login_failure_token_error
                                : _cloudLogin._dlg_cloud_login_failure_unknown
            _cloudLogin._dialog(_cloudLogin._dlg_cloud_login_failure_text, description, AppCore.MSG_LEVEL_ERROR)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "cloud_enabled"
                entryTitle: qsTr("Enabled", "PrefStack_Config_Cloud_Login: Enable cloud services")
                entrySubtitle: qsTr("Enable cloud services",
                    "PrefStack_Config_Device_Notifications: Enable cloud services subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _cloudLogin._cloud_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: {
                    _cloudLogin._cloud_enabled = value
                    _cloudLogin._refreshEntries()
                }
            },
            PrefModelElement {
                entryTag: "username_input"
                entryTitle: qsTr("Username/email", "PrefStack_Config_Cloud_Login: Username title")
                entryEnableInputField: true
                entryInputFieldText: _cloudLogin._cloud_username
                entryDisabled: !_cloudLogin._cloud_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _cloudLogin._cloud_username = value
            },
            PrefModelElement {
                entryTag: "password_input"
                entryTitle: qsTr("Password", "PrefStack_Config_Cloud_Login: Password title")
                entryEnableInputField: true
                entryInputFieldText: _cloudLogin._cloud_password
                entryDisabled: !_cloudLogin._cloud_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _cloudLogin._cloud_password = value
            },
            PrefModelElement {
                entryTag: "installationid"
                entryTitle: qsTr("Installation ID", "PrefStack_Config_Cloud_Login: Installation ID")
                entryEnableInputField: true
                entryInputFieldText: _cloudLogin._installation_id
                entryDisabled: !_cloudLogin._cloud_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                entryTag: "installationdescription"
                entryTitle: qsTr("Device identification", "PrefStack_Config_Cloud_Login: Installation Description")
                entryEnableInputField: true
                entryInputFieldText: _cloudLogin._installation_description
                entryDisabled: !_cloudLogin._cloud_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _cloudLogin._installation_description = value
            }
        ]
    }

    // The cloud status above the entries.
    mainList.header: Item {
        width: _cloudLogin.mainList.width
        height: _statusText.implicitHeight + 24

        Text {
            id: _statusText
            objectName: "cloudStatusText"
            anchors.fill: parent
            anchors.margins: 12
            wrapMode: Text.Wrap
            textFormat: _cloudLogin._status === CloudStore.NOT_CONNECTED ? Text.RichText : Text.PlainText
            text: {
                switch (_cloudLogin._status) {
                case CloudStore.NOT_CONNECTED:
                    var url = _cloudLogin.application ? _cloudLogin.application.getAppCloudRegisterUrl() : ""
                    return qsTr("<html>If you aren't registered yet, please register your account via <a href=\"%1\">%1</a></html>",
                                "Text information, so the user can register a cloud account.").arg(url)
                case CloudStore.CONNECTING:
                    return qsTr("Connecting...", "PrefStack_Config_Cloud_Login: Cloud status connecting")
                case CloudStore.CONNECTION_SUCCESSFUL:
                    return qsTr("You are connected!", "PrefStack_Config_Cloud_Login: Cloud status connected")
                default:
                    return ""
                }
            }
            color: _cloudLogin._status === CloudStore.NOT_CONNECTED ? ThemeMan.colorPrefTableCellTitle
                   : _cloudLogin._status === CloudStore.DISCONNECTING ? ThemeMan.colorPrefNavBarTitle : "blue"
            font.pixelSize: _cloudLogin._status === CloudStore.NOT_CONNECTED ? ThemeMan.sizePrefTableCellTitle
                                                                            : ThemeMan.sizePrefTableCellTitle + 4
            horizontalAlignment: _cloudLogin._status === CloudStore.NOT_CONNECTED ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: _cloudLogin._status === CloudStore.NOT_CONNECTED ? Text.AlignTop : Text.AlignVCenter
            onLinkActivated: Qt.openUrlExternally(link)
        }
    }

    // The template's cell with the password hidden as typed and the installation id read-only.
    mainList.delegate: Control_TableCell {
        id: _cell

        width: _cloudLogin.mainList.width
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        disabled: entryDisabled
        visible: entryVisible
        switchControl: entryEnableSwitch
        setSwitchChecked: entrySwitchChecked
        inputFieldControl: entryEnableInputField
        setInputFieldText: entryInputFieldText
        inputFieldEchoMode: entryTag === "password_input" ? TextInput.Password : TextInput.Normal
        tag: entryTag

        Binding {
            target: _cell.inputField
            property: "readOnly"
            value: entryTag === "installationid"
        }

        onSwitchChanged: {
            var entry = _cloudLogin.entryAt(index)
            if (entry)
                entry.emitActionSwitch(switchStatus)
        }
        onInputFieldTextChanged: {
            var entry = _cloudLogin.entryAt(index)
            if (entry)
                entry.emitActionTextinputChanged(inputText)
        }
    }
}
