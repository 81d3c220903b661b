import QtQuick 2.15
import Core.Theme 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the rule and notification pages see it: a stack of
// pages addressed by name, the navigation bar and wizard mode as properties,
// and the pages under their object ids. pushes records every push by name.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property string title: ""
    property var stack: []
    property var pushes: []

    signal addItem()

    readonly property var prefStackConfigRules: _rules
    readonly property var prefStackConfigRulesDetail: _rulesDetail
    readonly property var prefStackConfigNotifications: _notifications
    readonly property var prefStackConfigNotificationsList: _notificationsList
    readonly property var prefStackConfigNotificationsDetail: _notificationsDetail

    readonly property var _pages: ({
        "PrefStack_Config_Rules": _rules,
        "PrefStack_Config_Rules_Detail": _rulesDetail,
        "PrefStack_Config_Notifications": _notifications,
        "PrefStack_Config_Notifications_List": _notificationsList,
        "PrefStack_Config_Notifications_Detail": _notificationsDetail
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

    function toolButton() {
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            top().aboutToSave()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        visibleToolBtnAdd = false
        disableToolBtnAdd = false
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
            text: window.visibleToolBtnAdd ? "+"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Config_Rules { id: _rules; visible: false }
        PrefStack_Config_Rules_Detail { id: _rulesDetail; visible: false }
        PrefStack_Config_Notifications { id: _notifications; visible: false }
        PrefStack_Config_Notifications_List { id: _notificationsList; visible: false }
        PrefStack_Config_Notifications_Detail { id: _notificationsDetail; visible: false }
    }
}
