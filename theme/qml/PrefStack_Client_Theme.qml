import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0

// The design page: lists the themes and applies the one chosen, storing it as the user's
// preference first.
PrefStack_Template_List {
    id: themePage

    // What the page reads and writes of the program; found by name when it runs, handed in by
    // tests and the gallery.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    // The stored preference as text, "" when there is none to read.
    readonly property string storedTheme: database && database.user_pref
                                          && database.user_pref.theme !== undefined
                                          && database.user_pref.theme !== null
                                          ? String(database.user_pref.theme) : ""

    function chooseTheme(tag) {
        var themeId = parseInt(tag, 10)
        if (isNaN(themeId) || String(themeId) !== String(tag)) {
            console.warn("PrefStack_Client_Theme: no theme with the id", JSON.stringify(tag))
            return
        }
        if (database && database.user_pref) {
            database.user_pref.theme = themeId
            if (typeof database.writeUserPref === "function")
                database.writeUserPref()
        }
        // Without a lock id the application object takes its no-lock id.
        if (application && typeof application.showLoadingScreen === "function")
            application.showLoadingScreen()
        ThemeMan.setTheme(themeId)
        if (application && typeof application.hideLoadingScreen === "function")
            application.hideLoadingScreen()
        if (prefStack && typeof prefStack.prefStackPop === "function")
            prefStack.prefStackPop()
    }

    function _show() {
        headerTitle = qsTr("Design", "PrefStack_Client_Theme: Theme title")
        mainListModel = ThemeMan.themeModel
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPushed: mainListFilter.update()
    onPopped: mainListModel = null

    mainList.delegate: Control_TableCell {
        width: themePage.mainList.width
        tcIndex: index
        tag: entryTag
        title: entryTitle
        subtitle: entrySubtitle
        selected: themePage.storedTheme !== "" && themePage.storedTheme === entryTag
        onEntryClicked: {
            var entry = themePage.entryAt(index)
            if (entry)
                themePage.chooseTheme(entry.entryTag)
        }
    }
}
