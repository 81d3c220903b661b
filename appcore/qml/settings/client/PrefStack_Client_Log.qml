import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The local log: switching it on, its level, emptying it and handing it on by mail or to the
// file manager, as the build allows.
PrefStack_Template_List {
    id: logPage

    // What the page reads and writes of the program; found by name when it runs, handed in by
    // tests and the picture tool.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var userPref: database && database.user_pref ? database.user_pref : null
    readonly property bool logEnabled: userPref ? userPref.log_enabled === true : false
    readonly property int logLevel: userPref ? userPref.log_level : 4
    readonly property bool brandDevice: application ? application.isBrandDevice === true : false
    // "mail" or "share" offer the log to the user; anything else keeps it on the machine.
    readonly property string shareMode: application && typeof application.getAppLogShareMode === "function"
                                        ? String(application.getAppLogShareMode()) : ""
    // Re-read on a language switch: the level's name comes from C++, not from a qsTr binding.
    readonly property string logLevelText: {
        void (application ? application.appLang : "")
        return userPref ? userPref.getLocalizedLogLevel(logLevel) : ""
    }

    preftitle: qsTr("Log", "PrefStack_Client_Log: log title")

    function switchLogging(enabled) {
        if (!userPref)
            return
        userPref.log_enabled = enabled
        if (application)
            application.enableLocalLog(userPref.log_enabled, userPref.log_level)
        if (database && typeof database.writeUserPref === "function")
            database.writeUserPref()
        mainListFilter.update()
    }

    function openLogLevel(target) {
        var levelPage = prefStack ? prefStack.prefStackClientLogLevel : null
        if (levelPage)
            levelPage.preftitle = preftitle
        if (prefStack)
            prefStack.prefStackPush(target)
    }

    function share() {
        if (!application)
            return
        if (shareMode === "mail")
            application.sendLocalLog()
        else if (shareMode === "share")
            application.shareLocalLog()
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

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "log_enable"
                entryTitle: qsTr("Enable logging", "PrefStack_Client_Log: Enable client logging title")
                entryTarget: "PrefStack_Config_Main"
                entryEnableSwitch: true
                entrySwitchChecked: logPage.logEnabled
                entryVisible: !logPage.brandDevice
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySwitchCheckedChanged: logPage._rowChanged()
                onActionSwitch: logPage.switchLogging(value)
            },
            PrefModelElement {
                entryTag: "log_level"
                entryTitle: qsTr("Log level", "PrefStack_Client_Log: Log level title")
                entrySubtitle: qsTr("Select log level", "PrefStack_Client_Log: Log level subtitle")
                entryTarget: "PrefStack_Client_Log_Level"
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: logPage.logLevelText
                entryDisabled: !logPage.logEnabled
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntrySelectionTextChanged: logPage._rowChanged()
                onEntryDisabledChanged: logPage._rowChanged()
                onActionEntryClicked: logPage.openLogLevel(entryTarget)
            },
            PrefModelElement {
                entryTag: "log_delete"
                entryTitle: qsTr("Delete logs", "PrefStack_Client_Log: Delete log files title")
                entrySubtitle: qsTr("Delete all log files", "PrefStack_Client_Log: Delete client log files subtitle")
                entryDisabled: !logPage.logEnabled
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntryDisabledChanged: logPage._rowChanged()
                onActionEntryClicked: if (logPage.application) logPage.application.clearLocalLog()
            },
            PrefModelElement {
                entryTag: "log_share"
                entryTitle: qsTr("Share", "PrefStack_Client_Log: Share logs title")
                entrySubtitle: qsTr("Share log package", "PrefStack_Client_Log: Share log package subtitle")
                entryVisible: !logPage.brandDevice && (logPage.shareMode === "mail" || logPage.shareMode === "share")
                entryDisabled: !logPage.logEnabled
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onEntryDisabledChanged: logPage._rowChanged()
                onActionEntryClicked: logPage.share()
            }
        ]
    }
}
