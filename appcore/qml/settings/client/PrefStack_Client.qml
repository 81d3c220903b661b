import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The program's own preferences on this machine: language, design, autostart, log, demo mode and
// the software update hint. Every change is written to the preferences file at once; the shell
// applies what needs applying.
PrefStack_Template_List {
    id: _clientPage
    objectName: "PrefStack_Client"

    // What the page reads and writes of the program; found by name when it runs, handed in by
    // tests and the picture tool.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    // How long the switch's animation gets before the program leaves for or returns from the demo
    // project, which rebuilds the views under it.
    property int demoSwitchDelay: 150

    readonly property var userPref: database && database.user_pref ? database.user_pref : null
    readonly property bool brandDevice: application ? application.isBrandDevice === true : false
    readonly property bool brandClient: application ? application.isBrandClient === true : false
    readonly property bool demoMode: userPref ? userPref.demo_mode === true : false
    // The stored flag says the hint is no longer wanted; the switch asks whether it is shown.
    readonly property bool updateHintShown: userPref ? userPref.discl_update !== true : false
    // While the panel's BAOS interface is in ETS programming mode the project must stay where it is.
    readonly property bool demoSwitchLocked: application !== null && application.getAppKnxBaosMode()
                                             && application.getAppKnxBaosSoftwareProgSwitch()
                                             && brandDevice && database !== null && database.baosEtsProgMode === true

    // Re-read on a language switch: these names come from C++, not from a qsTr binding.
    readonly property string languageText: {
        void (application ? application.appLang : "")
        return userPref ? ThemeMan.getLocalizedLanguageName(userPref.language) : ""
    }
    readonly property string themeText: {
        void (application ? application.appLang : "")
        return userPref ? ThemeMan.getLocalizedThemeName(userPref.theme) : ""
    }
    readonly property string autostartText: {
        void (application ? application.appLang : "")
        return userPref ? userPref.getLocalizedAutostartType(userPref.autostart) : ""
    }

    preftitle: qsTr("App", "PrefStack_Client: client preference title")
    headerTitle: preftitle

    function _save() {
        if (database && typeof database.writeUserPref === "function")
            database.writeUserPref()
    }

    // The sub-page carries this page's title into the navigation bar.
    function openPage(target, page) {
        if (!prefStack)
            return
        if (page)
            page.preftitle = preftitle
        prefStack.prefStackPush(target)
    }

    function switchDemoMode(value) {
        if (!userPref)
            return
        userPref.demo_mode = value
        // A quick change of mind leaves only the last switch to be carried out.
        if (value) {
            _demoOffTimer.stop()
            _demoOnTimer.restart()
        } else {
            _demoOnTimer.stop()
            _demoOffTimer.restart()
        }
        _save()
    }

    function switchUpdateHint(shown) {
        if (!userPref)
            return
        userPref.discl_update = !shown
        _save()
    }

    function _show() {
        headerTitle = preftitle
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.update()
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()

    // The list does not watch its rows: each row tells it when a value it shows has moved.
    function _rowChanged() {
        mainListModel.updateData()
    }

    Timer {
        id: _demoOnTimer
        interval: _clientPage.demoSwitchDelay
        repeat: false
        onTriggered: if (_clientPage.application) _clientPage.application.demo_modeChanged(true)
    }

    Timer {
        id: _demoOffTimer
        interval: _clientPage.demoSwitchDelay
        repeat: false
        onTriggered: if (_clientPage.application) _clientPage.application.demo_modeChanged(false)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "client_Lang_selection"
                entryTarget: "PrefStack_Client_Lang"
                entryTitle: qsTr("Language", "PrefStack_Client: Client language title")
                entrySubtitle: qsTr("Change language", "PrefStack_Client: Client log subtitle")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _clientPage.languageText
                entryVisible: !_clientPage.brandDevice && !_clientPage.brandClient
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySelectionTextChanged: _clientPage._rowChanged()
                onEntryVisibleChanged: _clientPage._rowChanged()
                onActionEntryClicked: _clientPage.openPage(entryTarget, _clientPage.prefStack
                                                           ? _clientPage.prefStack.prefStackClientLang : null)
            },
            PrefModelElement {
                entryTag: "client_theme_selection"
                entryTarget: "PrefStack_Client_Theme"
                entryTitle: qsTr("Design", "PrefStack_Client: Theme title")
                entrySubtitle: qsTr("Change design", "PrefStack_Client: Theme subtitle")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _clientPage.themeText
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySelectionTextChanged: _clientPage._rowChanged()
                onActionEntryClicked: _clientPage.openPage(entryTarget, _clientPage.prefStack
                                                           ? _clientPage.prefStack.prefStackClientTheme : null)
            },
            PrefModelElement {
                entryTag: "client_autostart_selection"
                entryTarget: "PrefStack_Client_Autostart"
                entryTitle: qsTr("Autostart", "PrefStack_Client: Autostart title")
                entrySubtitle: qsTr("Automatically start %1", "PrefStack_Client: Autostart subtitle")
                               .arg(_clientPage.application ? _clientPage.application.getAppInfoAppname() : "")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _clientPage.autostartText
                entryVisible: _clientPage.application !== null && _clientPage.application.getAppAutostartEnable()
                              && _clientPage.brandDevice
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySelectionTextChanged: _clientPage._rowChanged()
                onEntryVisibleChanged: _clientPage._rowChanged()
                onActionEntryClicked: _clientPage.openPage(entryTarget, _clientPage.prefStack
                                                           ? _clientPage.prefStack.prefStackClientAutostart : null)
            },
            PrefModelElement {
                entryTag: "client_log"
                entryTarget: "PrefStack_Client_Log"
                entryTitle: qsTr("Log", "PrefStack_Client: Client log title")
                entrySubtitle: qsTr("Logging preferences", "PrefStack_Client: Client log subtitle")
                entryEnableArrow: true
                entryVisible: _clientPage.application !== null && _clientPage.application.getAppLogEnable()
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntryVisibleChanged: _clientPage._rowChanged()
                onActionEntryClicked: _clientPage.openPage(entryTarget, _clientPage.prefStack
                                                           ? _clientPage.prefStack.prefStackClientLog : null)
            },
            PrefModelElement {
                entryTag: "client_demo_mode"
                entryTitle: qsTr("Demo mode", "PrefStack_Client: Demo mode title")
                entrySubtitle: qsTr("Enable demo mode", "PrefStack_Client: Client log subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _clientPage.demoMode
                entryDisabled: _clientPage.demoSwitchLocked
                entryVisible: _clientPage.application !== null && _clientPage.application.getAppDemoModeAvailable()
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySwitchCheckedChanged: _clientPage._rowChanged()
                onEntryDisabledChanged: _clientPage._rowChanged()
                onEntryVisibleChanged: _clientPage._rowChanged()
                onActionSwitch: _clientPage.switchDemoMode(value)
            },
            PrefModelElement {
                entryTag: "client_software_update"
                entryTitle: qsTr("Software update hint", "PrefStack_Client: software update title")
                entrySubtitle: qsTr("Show software update hint at startup", "PrefStack_Client: Software update subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _clientPage.updateHintShown
                entryVisible: ThemeMan.disclaimerUpdateEnable
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySwitchCheckedChanged: _clientPage._rowChanged()
                onEntryVisibleChanged: _clientPage._rowChanged()
                onActionSwitch: _clientPage.switchUpdateHint(value)
            }
        ]
    }
}
