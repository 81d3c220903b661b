import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The first settings page: login, the configuration switches and the ways into the settings.
// Which entries exist depends on the build (designer, BAOS, the maker's panel) and on the state
// of the project; the list is refiltered whenever the page shows or the user changes.
PrefStack_Template_List {
    id: _mainPage

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property bool loggedIn: ThemeMan.cur_user !== "0" && ThemeMan.cur_user !== ""
    readonly property bool adminLoggedIn: ThemeMan.cur_user === _adminKey
    readonly property bool demoMode: dbman.user_pref ? dbman.user_pref.demo_mode === true : false
    // A client without a chosen device has nothing to log in to or to configure.
    readonly property bool noDevice: dbman.device_store !== null && dbman.device_store !== undefined && !demoMode
                                     && dbman.device_store.currentKey === "" && !appcore.isBrandDevice
    readonly property string _adminKey: "99"
    readonly property string _configModeTag: "main_config_mode"

    function _push(target) {
        if (prefStack)
            prefStack.prefStackPush(target)
    }

    function _userName() {
        var users = dbman.user_store
        return users ? users.getLocalizedUserName(ThemeMan.cur_user) : ""
    }

    function _deviceText() {
        var devices = dbman.device_store
        if (!devices)
            return ""
        var device = devices.getInstanceByKey(devices.currentKey)
        return device ? device.name : devices.getLocalizedLabelNoDevice()
    }

    function refresh() {
        mainListFilter.update()
    }

    // Switching configuration mode on is an administrator's act: without the administrator logged
    // in, the PIN lock asks for the administrator's code first and the switch stays off until the
    // C++ PIN check accepted it.
    function switchConfigMode(value) {
        if (!value || adminLoggedIn) {
            _applyConfigMode(value)
            return
        }
        _showConfigMode()
        appcore.showPinLock("", _configModeTag, _mainPage, CoreUser.USER_PERMISSION_ADMIN_PREF)
    }

    // The cell took the user's flip already and shows what its row last held, which is the mode:
    // the row is told the flip and then the mode again, each through the model so that the cell
    // reads it, and the row follows the mode again.
    function _showConfigMode() {
        var row = mainListModel.getIndexByInstance(_cellConfigMode)
        if (row >= 0) {
            mainListModel.set(row, !appcore.ideConfigMode, PrefModel.ROLE_SWITCH_CHECKED)
            mainListModel.set(row, appcore.ideConfigMode, PrefModel.ROLE_SWITCH_CHECKED)
        }
        _cellConfigMode.entrySwitchChecked = Qt.binding(function () { return appcore.ideConfigMode })
    }

    function _applyConfigMode(value) {
        appcore.ideConfigMode = value
        appcore.adminOnPanel = !value
        var root = appcore.getRoot()
        if (value) {
            if (!adminLoggedIn)
                root.loginWithUser(_adminKey)
        } else {
            root.logout()
        }
        refresh()
    }

    // The PIN lock's answer for the configuration-mode switch.
    function didCodeInput(code, inputBox, tag, permission) {
        if (tag !== _configModeTag) {
            inputBox.pinMatch(false)
            return
        }
        var answer = appcore.pinCheck(String(code), CoreUser.USER_PERMISSION_ADMIN_PREF, {})
        if (!answer || !answer.match || String(answer.user) !== _adminKey) {
            inputBox.pinMatch(false)
            return
        }
        inputBox.pinMatch(true)
        _applyConfigMode(true)
    }

    preftitle: qsTr("Settings", "PrefStack_Main: Admin mode main settings page title")

    onVisibleChanged: {
        if (!visible)
            return
        refresh()
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
    }

    Connections {
        target: ThemeMan
        function onCur_userChanged() {
            _mainPage.refresh()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "main_Login"
                entryTitle: _mainPage.loggedIn ? _mainPage._userName()
                                               : qsTr("Login", "PrefStack_Main: Login title")
                entrySubtitle: _mainPage.loggedIn ? qsTr("Perform logout", "PrefStack_Main: logout subtitle")
                                                  : qsTr("Login with your PIN code", "PrefStack_Main: login subtitle")
                entryDisabled: appcore.ideConfigMode || _mainPage.noDevice
                entryEnableIcon: true
                entryIconPic: ThemeMan.iconPathWithPrefix + (_mainPage.loggedIn ? "_ico_padlock_open" : "_ico_padlock_close")
                onActionEntryClicked: {
                    if (_mainPage.loggedIn)
                        appcore.getRoot().logout()
                    else
                        appcore.showPinLock("", "prefLogin", appcore.getRoot())
                }
            },
            PrefModelElement {
                id: _cellConfigMode
                entryTag: "main_config_mode"
                entryTitle: qsTr("Configuration mode", "PrefStack_Main: Configuration mode title")
                entrySubtitle: qsTr("Enable/Disable configuration mode", "PrefStack_Main: Configuration mode subtitle")
                entryVisible: appcore.getAppIdeOnlyMode()
                entryEnableSwitch: true
                entrySwitchChecked: appcore.ideConfigMode
                onActionSwitch: _mainPage.switchConfigMode(value)
            },
            PrefModelElement {
                entryTag: "main_ets_prog_mode"
                entryTitle: qsTr("ETS programming mode", "PrefStack_Main: ETS programming mode title")
                entrySubtitle: qsTr("Enable/Disable ETS programming mode", "PrefStack_Main: ETS programming mode subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.getAppKnxBaosMode() && appcore.getAppKnxBaosSoftwareProgSwitch() && appcore.isBrandDevice
                entryDisabled: appcore.getAppDemoModeAvailable() && _mainPage.demoMode
                entryEnableSwitch: true
                entrySwitchChecked: dbman.baosEtsProgMode === true
                onActionSwitch: dbman.requestSetBaosEtsProgrammingMode(value)
            },
            PrefModelElement {
                readonly property var astroPage: _mainPage.prefStack ? _mainPage.prefStack.prefStackConfigDateTimeAstroclock : null
                entryTag: "main_Astroclock"
                // The clock page's own title; until that page is made, the same words.
                entryTitle: astroPage ? astroPage.preftitle
                                      : qsTr("Astronomical clock", "PrefStack_Config_Plugins: Astroclock title")
                entryVisible: dbman.general ? dbman.general.enable_astro === true : false
                entryEnableIcon: true
                entryIconPic: ThemeMan.iconPathWithPrefix + "_ico_day_night"
                onActionEntryClicked: {
                    var admin = (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0
                    _mainPage._push(admin && !appcore.adminOnPanel ? "PrefStack_Config_DateTime_Astroclock"
                                                                   : "PrefStack_Config_DateTime_Astroclock_Status")
                }
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Main"
                entryTitle: qsTr("Configuration", "PrefStack_Main: Configuration title")
                entrySubtitle: qsTr("Configure %1", "PrefStack_Main: Configuration subtitle").arg(appcore.getAppInfoAppname())
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryDisabled: _mainPage.noDevice
                entryEnableArrow: true
                onActionEntryClicked: _mainPage._push(entryTarget)
            },
            PrefModelElement {
                entryTag: "main_devices"
                entryTarget: "PrefStack_Config_Devices"
                entryTitle: qsTr("Devices", "PrefStack_Main: Device management title")
                entrySubtitle: qsTr("Manage your devices", "PrefStack_Main: Device management subtitle")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                entryVisible: !appcore.getAppIdeOnlyMode() && !appcore.isBrandDevice
                entryDisabled: _mainPage.demoMode
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _mainPage._deviceText()
                onActionEntryClicked: _mainPage._push(entryTarget)
            },
            PrefModelElement {
                entryTag: "main_client"
                entryTarget: "PrefStack_Config_Client"
                entryTitle: qsTr("Pairing", "PrefStack_Main: Pairing title")
                entrySubtitle: qsTr("Manage/pair clients", "PrefStack_Main: Pairing subtitle")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                entryVisible: !appcore.getAppIdeOnlyMode() && appcore.isBrandDevice && appcore.getAppPairingSupported()
                entryEnableArrow: true
                onActionEntryClicked: _mainPage._push(entryTarget)
            },
            PrefModelElement {
                entryTag: "panel_pref"
                entryTitle: qsTr("Panel preference", "PrefStack_Main: Client preference title")
                entrySubtitle: qsTr("Manage panel preferences", "PrefStack_Main: Panel preferences subtitle")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                entryVisible: appcore.isBrandDevice && appcore.getAppEnableLauncherPrefLink()
                onActionEntryClicked: {
                    appcore.showLauncherPref(ThemeMan.cur_perm, dbman.user_store ? dbman.user_store.masterlogin === true : false)
                    if (appcore.getAppFullscreenMode())
                        appcore.showNavigationBar(true, 1000)
                }
            },
            PrefModelElement {
                entryTarget: "PrefStack_Client"
                entryTitle: qsTr("App", "PrefStack_Main: Client preference title")
                entrySubtitle: qsTr("Manage App preferences", "PrefStack_Main: Client preferences subtitle")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                entryEnableArrow: true
                onActionEntryClicked: _mainPage._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Clean screen", "PrefStack_Main: Screen cleaner title")
                entrySubtitle: qsTr("Start screen cleaner for gracefully cleaning the screen", "PrefStack_Main: Screen cleaner subtitle")
                entryVisible: appcore.isBrandDevice && appcore.getAppEnableScreenCleanerLink()
                onActionEntryClicked: {
                    appcore.startScreenCleaner()
                    if (_mainPage.prefStack)
                        _mainPage.prefStack.prefStackPop(null, false)
                }
            },
            PrefModelElement {
                entryTarget: "PrefStack_Baos_Userdata"
                entryTitle: qsTr("Save user changes", "PrefStack_Main: save user personalization title")
                entrySubtitle: qsTr("time schedules, sequences ...", "PrefStack_Main: save user personalization description")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                entryVisible: appcore.getAppKnxBaosMode() && appcore.getAppKnxBaosWriteBack() && appcore.isBrandDevice
                entryEnableArrow: true
                onActionEntryClicked: _mainPage._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_About"
                entryTitle: qsTr("About %1", "PrefStack_Main: About").arg(appcore.getAppInfoAppname())
                entryEnableArrow: true
                onActionEntryClicked: _mainPage._push(entryTarget)
            }
        ]
    }
}
