import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Notifications on or off for the whole project, and the way to their definitions. The switch
// sends at once; the store's value (the core's answer) is read again each time the page is pushed.
// The rows show what their entries held when the list last read them: a changed entry has the
// list read it again, or the switch and the list row would show the value from before the push.
PrefStack_Template_List {
    id: _notifications

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _store: database ? database.notify_store : null
    property bool _notifications_enabled: false

    function init() {
        _notifications_enabled = _store ? _store.enabled : false
    }

    function setEnabled(value) {
        if (_notifications_enabled === value)
            return
        _notifications_enabled = value
        if (database)
            database.updateNotificationsEnabled(value)
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.update()
    }

    preftitle: qsTr("Notifications", "PrefStack_Config_Notifications: Notifications config menu title")

    onPushed: init()
    onVisibleChanged: if (visible) _show()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "notifications_enabled"
                entryTitle: qsTr("Enabled", "PrefStack_Config_Notifications: Enable notifications")
                entrySubtitle: qsTr("Enable notifications", "PrefStack_Config_Device_Notifications: Enable notifications subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _notifications._notifications_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _notifications.setEnabled(value)
                onEntrySwitchCheckedChanged: _notifications.mainListModel.updateData()
            },
            PrefModelElement {
                entryTag: "notifications_list"
                entryTitle: qsTr("Notifications", "PrefStack_Config_Notifications: Notifications list")
                entryEnableArrow: true
                entryDisabled: !_notifications._notifications_enabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onEntryDisabledChanged: _notifications.mainListModel.updateData()
                onActionEntryClicked: {
                    if (!_notifications._notifications_enabled || !_notifications.prefStack)
                        return
                    _notifications.prefStack.prefStackPush("PrefStack_Config_Notifications_List")
                }
            }
        ]
    }
}
