import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The choice of the interface language. The choice is stored first, so that a program that stops
// while the catalogue loads starts in the chosen language; choosing the language already set loads
// it again.
PrefStack_Template_List {
    id: _langPage
    objectName: "PrefStack_Client_Lang"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property string storedLanguage: database && database.user_pref ? String(database.user_pref.language) : ""
    readonly property string _headerLanguage: qsTr("Language", "PrefStack_Client_Langauge: language title")

    headerTitle: _headerLanguage

    function chooseLanguage(tag) {
        if (!database || !database.user_pref)
            return
        database.user_pref.language = String(tag)
        if (typeof database.writeUserPref === "function")
            database.writeUserPref()
        if (application) {
            application.showLoadingScreen(AppCore.LSLID_NOLOCK)
            application.setLanguage()
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
        if (prefStack)
            prefStack.prefStackPop()
    }

    function _show() {
        headerTitle = _headerLanguage
        mainListModel = ThemeMan.supportedLangModel
        mainListFilter.update()
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    // The theme's list outlives the page; the page lets go of it while it is not shown.
    onPopped: mainListModel = null

    mainList.delegate: Control_TableCell {
        width: _langPage.mainList.width
        tcIndex: index
        // Choosing a language refills the theme's list: the rows on their way out have no data left.
        tag: entryTag || ""
        title: entryTitle || ""
        subtitle: entrySubtitle || ""
        selected: entryTag === _langPage.storedLanguage
        onEntryClicked: {
            var entry = _langPage.entryAt(index)
            if (entry)
                _langPage.chooseLanguage(entry.entryTag)
        }
    }
}
