import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The choice of the log's level; the chosen level is stored, applied at once, and the page
// closes.
PrefStack_Template_List {
    id: levelPage

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var userPref: database && database.user_pref ? database.user_pref : null
    readonly property int storedLevel: userPref ? userPref.log_level : -1
    // Fatal and Exception are left out: below Error the log would hold next to nothing.
    readonly property var levels: [2, 3, 4, 5, 6]

    preftitle: qsTr("Log level", "PrefStack_Client_Log_Level: Log level title")

    function chooseLevel(level) {
        if (!userPref)
            return
        userPref.log_level = level
        if (database && typeof database.writeUserPref === "function")
            database.writeUserPref()
        if (application)
            application.localLogSetLevel(level)
        if (prefStack && typeof prefStack.prefStackPop === "function")
            prefStack.prefStackPop()
    }

    function _show() {
        headerTitle = preftitle
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()

    mainList.model: levels
    mainList.delegate: Control_TableCell {
        width: levelPage.mainList.width
        tcIndex: index
        tag: String(modelData)
        // Re-read on a language switch: the level's name comes from C++.
        title: {
            void (levelPage.application ? levelPage.application.appLang : "")
            return levelPage.userPref ? levelPage.userPref.getLocalizedLogLevel(modelData) : ""
        }
        selected: levelPage.storedLevel === modelData
        onEntryClicked: levelPage.chooseLevel(modelData)
    }
}
