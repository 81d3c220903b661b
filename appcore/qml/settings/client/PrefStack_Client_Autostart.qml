import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// How the program starts with the system; the choice is stored at once and the page closes.
PrefStack_Template_List {
    id: _autostartPage
    objectName: "PrefStack_Client_Autostart"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var userPref: database && database.user_pref ? database.user_pref : null
    readonly property string storedMode: userPref ? String(userPref.autostart) : ""
    readonly property string _headerAutostart: qsTr("Autostart", "PrefStack_Client_Autostart: Selection title")

    headerTitle: _headerAutostart

    function chooseMode(mode) {
        if (!userPref)
            return
        userPref.autostart = mode
        if (typeof database.writeUserPref === "function")
            database.writeUserPref()
        if (prefStack)
            prefStack.prefStackPop()
    }

    onVisibleChanged: if (visible) headerTitle = _headerAutostart

    // Re-read on a language switch: the modes' names come from C++.
    function _modeName(mode) {
        void (application ? application.appLang : "")
        return userPref ? userPref.getLocalizedAutostartType(mode) : ""
    }

    Component {
        id: _modeRow
        PrefModelElement {
            entryTitle: _autostartPage._modeName(entryNumber)
            entrySelected: _autostartPage.storedMode === entryTag
            permission: CoreUser.USER_PERMISSION_USER_PREF
            onEntryTitleChanged: _autostartPage.mainListModel.updateData()
            onEntrySelectedChanged: _autostartPage.mainListModel.updateData()
            onActionEntryClicked: _autostartPage.chooseMode(entryNumber)
        }
    }

    Component.onCompleted: {
        var modes = [UserPref.AUTOSTART_MODE_DISABLED, UserPref.AUTOSTART_MODE_ANDROID_FOREGROUND,
                     UserPref.AUTOSTART_MODE_ANDROID_BACKGROUND]
        for (var i = 0; i < modes.length; ++i)
            mainListModel.append(_modeRow.createObject(_autostartPage, { entryTag: String(modes[i]), entryNumber: modes[i] }))
    }
}
