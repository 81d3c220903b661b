import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The project's notification definitions by name. A deleted row goes when the core's answer
// removes the definition, never with the click itself.
PrefStack_Template_List {
    id: _notificationList

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _store: database ? database.notify_store : null
    property var _addSource: null

    function open(key) {
        if (!_store || !prefStack)
            return
        _store.currentKey = key
        prefStack.prefStackPush("PrefStack_Config_Notifications_Detail")
    }

    function remove(key) {
        if (database && key !== "")
            database.deleteNotification(key)
    }

    function addNotification() {
        if (!_store || !prefStack)
            return
        console.log("Add new notification..")
        _store.createNotification()
        prefStack.prefStackPush("PrefStack_Config_Notifications_Detail")
    }

    function searchFor(text) {
        mainListFilter.clearFilter()
        if (text !== "")
            mainListFilter.insertFilter("name", text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"))
        mainListFilter.update()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = true
            if (_addSource !== prefStack) {
                _disconnectAdd()
                prefStack.addItem.connect(addNotification)
                _addSource = prefStack
            }
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (_store && mainListFilter.sourceModel !== _store.model)
            mainListFilter.sourceModel = _store.model
        mainListFilter.sortRole = NotificationsModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }

    function _hide() {
        _disconnectAdd()
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addNotification)
        _addSource = null
    }

    preftitle: qsTr("Notifications", "PrefStack_Config_Notifications: Notifications config menu title")
    headerTitle: preftitle

    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()

    mainList.header: Column {
        width: _notificationList.mainList.width

        Item {
            width: parent.width
            height: _search.height + 16

            Control_Searchbox {
                id: _search
                objectName: "notificationSearch"
                anchors.centerIn: parent
                width: parent.width - 16
                // Whole pixels: the rows below start where the header ends, and their one-pixel
                // lines are not drawn between two pixels.
                height: Math.round(ThemeMan.heightPrefTableCell * 0.75)
                onSearchInputChanged: _notificationList.searchFor(key)
            }
        }

        Control_TableSector {
            width: parent.width
            title: _notificationList.headerTitle
        }
    }

    mainList.delegate: Control_TableCell {
        width: _notificationList.mainList.width
        tcIndex: index
        textFormat: Text.PlainText
        title: model.name
        arrow: true
        deleteControl: true
        tag: model.key

        onEntryClicked: _notificationList.open(model.key)
        onDeleteClicked: _notificationList.remove(model.key)
    }
}
