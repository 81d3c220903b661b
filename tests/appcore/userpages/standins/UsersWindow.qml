import QtQuick 2.15
import Core.Theme 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the user pages see it: a stack of pages addressed
// by name, the navigation bar and wizard mode as properties, the two user
// wizards, and the pages under their object ids. pushes records every push.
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

    readonly property var prefStackConfigAuth: _auth
    readonly property var prefStackConfigAuthUsers: _users
    readonly property var prefStackConfigAuthUserDetail: _userDetail
    readonly property var prefStackConfigAuthPermission: _permission

    readonly property var _pages: ({
        "PrefStack_Config_Auth": _auth,
        "PrefStack_Config_Auth_Users": _users,
        "PrefStack_Config_Auth_User_Detail": _userDetail,
        "PrefStack_Config_Auth_Permission": _permission
    })

    function top() {
        return stack.length > 0 ? stack[stack.length - 1] : null
    }
    function setTitle(text) { title = text }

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

    // Only the page on top hears pop(), as with the real window's stack view.
    function prefStackPop(index, immed) {
        var page = top()
        if (!page)
            return
        page.visible = false
        stack = stack.slice(0, stack.length - 1)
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

    function _startWizard(name) {
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStackPush(name, true)
    }
    function adminWizardUser() { _startWizard("PrefStack_Config_Auth_User_Detail") }
    function adminWizardUserPermissions() { _startWizard("PrefStack_Config_Auth_Permission") }

    // The navigation bar's buttons.
    function toolButton() {
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            top().aboutToSave()
    }
    function backButton() {
        if (typeof top().aboutToPop === "function")
            top().aboutToPop()
        else
            prefStackPop()
    }
    function closeButton() {
        if (typeof top().aboutToClose === "function")
            top().aboutToClose()
        else
            prefStackPopWizard()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        exitDepth = -1
        popWizards = 0
        visibleToolBtnAdd = false
        disableToolBtnAdd = false
        prefWizardMode = AppCore.PREF_MODE_STANDARD
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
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
            opacity: window.disableToolBtnAdd ? 0.4 : 1
            text: window.visibleToolBtnAdd ? "+"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Config_Auth { id: _auth; visible: false }
        PrefStack_Config_Auth_Users { id: _users; visible: false }
        PrefStack_Config_Auth_User_Detail { id: _userDetail; visible: false }
        PrefStack_Config_Auth_Permission { id: _permission; visible: false }
    }
}
