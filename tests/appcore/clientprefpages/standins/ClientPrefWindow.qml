import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the client preference and date/time pages see it: a stack of pages
// addressed by name, the navigation bar and the wizard mode as properties, the pages under their
// object ids, the two wizards the pages open, and stand-ins for the log page and the item list.
// pushes records every push by name.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property string title: ""
    property var stack: []
    property var pushes: []
    property int exitDepth: -1
    property int popWizards: 0

    signal addItem()

    readonly property var prefStackClient: _client
    readonly property var prefStackClientLang: _lang
    readonly property var prefStackClientAutostart: _autostart
    readonly property var prefStackClientTheme: _theme
    readonly property var prefStackClientLog: _log
    readonly property var prefStackConfigDateTime: _dateTime
    readonly property var prefStackConfigDateTimeAstroclock: _astro
    readonly property var prefStackConfigDateTimeAstroclockPref: _astroPref
    readonly property var prefStackConfigDateTimeAstroclockStatus: _astroStatus
    readonly property var prefStackConfigDateTimeSynchronization: _synch
    readonly property var prefStackConfigDateTimeSynchronizationMode: _synchMode
    readonly property var prefStackConfigVisuItems: _items

    readonly property var _pages: ({
        "PrefStack_Client": _client,
        "PrefStack_Client_Lang": _lang,
        "PrefStack_Client_Autostart": _autostart,
        "PrefStack_Client_Theme": _theme,
        "PrefStack_Client_Log": _log,
        "PrefStack_Config_DateTime": _dateTime,
        "PrefStack_Config_DateTime_Astroclock": _astro,
        "PrefStack_Config_DateTime_Astroclock_Pref": _astroPref,
        "PrefStack_Config_DateTime_Astroclock_Status": _astroStatus,
        "PrefStack_Config_DateTime_Synchronization": _synch,
        "PrefStack_Config_DateTime_Synchronization_Mode": _synchMode,
        "PrefStack_Config_Visu_Items": _items
    })

    function top() {
        return stack.length > 0 ? stack[stack.length - 1] : null
    }
    function setTitle(text) { title = text }
    function prefStackCurrentIndex() { return stack.length - 1 }

    function prefStackPush(name, immed) {
        var page = _pages[name]
        if (!page) {
            console.error("Failed to push " + name + " on prestack, there is no id for this name!")
            return
        }
        pushes = pushes.concat([name])
        if (top())
            top().visible = false
        stack = stack.concat([page])
        page.visible = true
        page.push()
        setTitle(page.preftitle)
    }

    // One page, or back to the page at index; only the page on top hears pop(), as with the
    // real window's stack view.
    function prefStackPop(index, immed) {
        var page = top()
        if (!page)
            return
        var keep = index === undefined || index === null ? stack.length - 1 : index + 1
        if (keep < 0 || keep >= stack.length)
            return
        for (var i = keep; i < stack.length; ++i)
            stack[i].visible = false
        stack = stack.slice(0, keep)
        page.pop()
        if (top()) {
            top().visible = true
            setTitle(top().preftitle)
        }
    }

    function prefStackPopWizard() {
        while (stack.length > Math.max(exitDepth, 0))
            prefStackPop()
        exitDepth = -1
        ++popWizards
    }

    function _startWizard(pageName) {
        appcore.lockRuntime()
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStackPush(pageName, true)
    }
    function adminWizardDateTimeSynchronization() { _startWizard("PrefStack_Config_DateTime_Synchronization") }
    function adminWizardAstroclockPref() { _startWizard("PrefStack_Config_DateTime_Astroclock_Pref") }

    function toolButton() {
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            top().aboutToSave()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        exitDepth = -1
        popWizards = 0
        visibleToolBtnAdd = false
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWizardMode = AppCore.PREF_MODE_STANDARD
    }

    width: 480
    height: 800
    color: ThemeMan.colorPrefMainBkg

    Rectangle {
        id: _bar
        width: parent.width
        height: 48
        color: ThemeMan.colorPrefTableCellBkg

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            color: ThemeMan.colorPrefTableCellTitle
            text: window.stack.length > 1 ? "‹" : "✕"
            font.pixelSize: 22
        }
        Text {
            anchors.centerIn: parent
            color: ThemeMan.colorPrefTableCellTitle
            text: window.title
            textFormat: Text.PlainText
            font.pixelSize: 18
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            color: ThemeMan.colorPrefTableCellTitle
            text: window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Client { id: _client; visible: false }
        PrefStack_Client_Lang { id: _lang; visible: false }
        PrefStack_Client_Autostart { id: _autostart; visible: false }
        PrefStack_Client_Theme { id: _theme; visible: false }
        PrefStack_Config_DateTime { id: _dateTime; visible: false }
        PrefStack_Config_DateTime_Astroclock { id: _astro; visible: false }
        PrefStack_Config_DateTime_Astroclock_Pref { id: _astroPref; visible: false }
        PrefStack_Config_DateTime_Astroclock_Status { id: _astroStatus; visible: false }
        PrefStack_Config_DateTime_Synchronization { id: _synch; visible: false }
        PrefStack_Config_DateTime_Synchronization_Mode { id: _synchMode; visible: false }

        PrefStack_Template {
            id: _log
            visible: false
        }

        // The item list in pick mode: pick(key) answers as the real list does and closes.
        PrefStack_Template {
            id: _items
            readonly property int listModeEdit: 0
            readonly property int listModeSelect: 1
            property int listMode: listModeEdit
            property string selected_id: ""
            property string selection_tag: ""
            signal didSelection(string value, string tag)
            function pick(key) {
                didSelection(key, selection_tag)
                window.prefStackPop()
            }
            visible: false
        }
    }
}
