import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0

// The notification centre: the notifications the core raised, newest first, narrowed by type,
// verbosity and read state. Marking read goes to the core; the rows change with its next list.
Dialog {
    id: control
    objectName: "notificationCenter"

    property RealtimeNotificationsModel notificationsModel: typeof dbman !== "undefined" && dbman && dbman.notify_store
                                                           ? dbman.notify_store.rtModel : null
    readonly property bool wide: ThemeMan.pageColumns > 1
    readonly property int dlgTagDeleteAll: 1
    property alias notificationsModelFilter: notificationsModelFilter
    property alias list: _list
    property alias burgerMenu: _burgerMenu
    // AppCore.MSG_BUTTONS_YES | MSG_BUTTONS_NO; the runtime's views do not need the module for this.
    readonly property int _yesNoButtons: 16384 | 65536

    // Checkable buttons come first, then the two actions; `group` splits the wide header.
    readonly property var buttons: [
        { key: "system", group: 0, checkable: true, icon: "_ico_notification_system",
          text: qsTr("System"), shortText: qsTr("System") },
        { key: "user", group: 0, checkable: true, icon: "_ico_notification_user",
          text: qsTr("User"), shortText: qsTr("User") },
        { key: "alarm", group: 1, checkable: true, icon: "_ico_alarm",
          text: qsTr("Error"), shortText: qsTr("Error") },
        { key: "warning", group: 1, checkable: true, icon: "_ico_Warning",
          text: qsTr("Warning"), shortText: qsTr("Warning") },
        { key: "info", group: 1, checkable: true, icon: "_ico_info",
          text: qsTr("Information"), shortText: qsTr("Info") },
        { key: "unread", group: 2, checkable: true, icon: "_ico_notification_unread",
          text: qsTr("Unread"), shortText: qsTr("Unread") },
        { key: "read", group: 2, checkable: true, icon: "_ico_notification_read",
          text: qsTr("Read"), shortText: qsTr("Read") },
        { key: "readall", group: 3, checkable: false, icon: "_ico_notification_readall",
          text: qsTr("Mark all as read", " Notification Center: mark all notifications as read"),
          shortText: qsTr("Mark all as read", " Notification Center: mark all notifications as read") },
        { key: "deleteall", group: 3, checkable: false, icon: "_ico_delete",
          text: qsTr("Delete all", " Notification Center: delete all notifications"),
          shortText: qsTr("Delete all", " Notification Center: delete all notifications") }
    ]

    // The arguments are the filter values, so that a binding on this follows each of them.
    function isChecked(key, typeFilter, verbosityFilter, readFilter) {
        switch (key) {
        case "system": return typeFilter === RealtimeNotificationsModelFilter.TYPEFILTER_SYSTEM
        case "user": return typeFilter === RealtimeNotificationsModelFilter.TYPEFILTER_USER
        case "alarm": return verbosityFilter === RealtimeNotificationsModelFilter.VERBOSITYFILTER_ALARM
        case "warning": return verbosityFilter === RealtimeNotificationsModelFilter.VERBOSITYFILTER_WARNING
        case "info": return verbosityFilter === RealtimeNotificationsModelFilter.VERBOSITYFILTER_INFORMATION
        case "unread": return readFilter === RealtimeNotificationsModelFilter.READFILTER_NEW
        case "read": return readFilter === RealtimeNotificationsModelFilter.READFILTER_READ
        default: return false
        }
    }

    function _checked(key) {
        return isChecked(key, notificationsModelFilter.typeFilter, notificationsModelFilter.verbosityFilter,
                         notificationsModelFilter.readFilter)
    }

    // A checked button goes back to "all" of its group; any other shows only its own rows, which
    // unchecks its neighbours in the group through their bindings.
    function buttonClicked(key) {
        var f = notificationsModelFilter
        var on = !_checked(key)
        switch (key) {
        case "system": on ? f.typeFilterShowSystem() : f.typeFilterShowAll(); break
        case "user": on ? f.typeFilterShowUser() : f.typeFilterShowAll(); break
        case "alarm": on ? f.verbosityFilterShowAlarm() : f.verbosityFilterShowAll(); break
        case "warning": on ? f.verbosityFilterShowWarning() : f.verbosityFilterShowAll(); break
        case "info": on ? f.verbosityFilterShowInformation() : f.verbosityFilterShowAll(); break
        case "unread": on ? f.readFilterShowOnlyNew() : f.readFilterShowAll(); break
        case "read": on ? f.readFilterShowOnlyRead() : f.readFilterShowAll(); break
        case "readall":
            if (notificationsModel)
                notificationsModel.markAllRead()
            break
        case "deleteall":
            // Nothing can bring the notifications back, so it is asked first; the manager checks
            // the administrator right itself.
            appcore.dlgBox(qsTr("Delete all notifications?", "Notification Center: delete all notifications, question"),
                           qsTr("The system and user notifications are removed for every user.",
                                "Notification Center: delete all notifications, description"),
                           0, _yesNoButtons, dlgTagDeleteAll, false, control)
            break
        default:
            break
        }
    }

    function dlgCallback(tag, result) {
        if (Number(tag) === dlgTagDeleteAll && result)
            dbman.clearNotifications(true, true)
    }

    // A click asks the core for the opposite flag; the row changes with the core's next list.
    function toggleRead(row) {
        var index = notificationsModelFilter.index(row, 0)
        if (!index.valid)
            return
        var read = notificationsModelFilter.data(index, RealtimeNotificationsModel.READ)
        notificationsModelFilter.setData(index, !read, RealtimeNotificationsModel.READ)
    }

    function dateText(dateTime, fallback, longFormat) {
        var when = new Date(dateTime)
        if (!dateTime || isNaN(when.getTime()))
            return fallback ? String(fallback) : ""
        var locale = Qt.locale(appcore.appLang)
        return when.toLocaleDateString(locale, longFormat ? Locale.LongFormat : Locale.ShortFormat) + " "
                + when.toLocaleTimeString(locale, Locale.ShortFormat)
    }

    function _icon(name) {
        return ThemeMan.iconPathWithPrefix + name
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? (wide ? parent.width - 100 : parent.width) : 0
    height: parent ? (wide ? parent.height - 100 : parent.height) : 0
    topMargin: wide ? Math.max(0, ThemeMan.offsetMainTop - 50) : ThemeMan.offsetMainTop
    bottomMargin: wide ? Math.max(0, ThemeMan.offsetMainBottom - 50) : ThemeMan.offsetMainBottom
    padding: 20
    header: null
    footer: null

    onClosed: _burgerMenu.close()

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.4; duration: 100 }
    }

    background: Item {
        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            visible: control.wide
            transparentBorder: true
            radius: 16
            samples: 32
            verticalOffset: 4
            opacity: 0.7
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            radius: control.wide ? 10 : 0
            color: ThemeMan.colorNotificationCentralBkg
        }
    }

    RealtimeNotificationsModelFilter {
        id: notificationsModelFilter
        sourceModel: control.notificationsModel
    }

    component HeaderIcon: Control_Icon {
        id: headerIcon
        property alias pressed: headerArea.pressed
        signal clicked()
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        controlIconColor: ThemeMan.colorNotificationCentralIcon
        opacity: headerArea.pressed ? 0.5 : 1
        MouseArea {
            id: headerArea
            anchors.fill: parent
            anchors.margins: -6
            onClicked: headerIcon.clicked()
        }
    }

    contentItem: ColumnLayout {
        spacing: 20

        RowLayout {
            objectName: "notificationHeader"
            Layout.fillWidth: true
            spacing: 12

            HeaderIcon {
                objectName: "notificationClose"
                controlIconImage.source: control._icon("_ico_close")
                onClicked: control.close()
            }

            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }

            // Wide: the buttons as icons in their four groups.
            Repeater {
                model: control.wide ? control.buttons : []
                delegate: Control_Button {
                    objectName: "headerBtn_" + modelData.key
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 40
                    Layout.leftMargin: index > 0 && control.buttons[index - 1].group !== modelData.group ? 16 : 0
                    display: AbstractButton.IconOnly
                    text: modelData.text
                    icon.source: control._icon(modelData.icon)
                    checkable: false
                    checked: modelData.checkable && control.isChecked(modelData.key, notificationsModelFilter.typeFilter,
                                                                        notificationsModelFilter.verbosityFilter,
                                                                        notificationsModelFilter.readFilter)
                    checkedBackgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
                    checkedBorderColor: ThemeMan.colorNotificationCentralFilterBtnBorderChecked
                    checkedSymbolColor: ThemeMan.colorNotificationCentralFilterBtnIconChecked
                    checkedBorderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
                    opacity: pressed ? 0.5 : 1
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.text
                    onClicked: control.buttonClicked(modelData.key)
                }
            }

            HeaderIcon {
                objectName: "notificationFilter"
                visible: !control.wide
                controlIconImage.source: control._icon("_ico_notification_filter")
                onClicked: _burgerMenu.open()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: _list
                objectName: "notificationList"
                anchors.fill: parent
                spacing: 20
                clip: true
                model: notificationsModelFilter
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: Item {
                    id: row
                    objectName: "notificationRow"
                    width: _list.width
                    height: Math.max(48, texts.implicitHeight)

                    readonly property bool isRead: model.read

                    Control_Icon {
                        id: typeIcon
                        objectName: "rowTypeIcon"
                        width: 32
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        controlIconColor: ThemeMan.colorNotificationCentralIcon
                        controlIconImage.source: control._icon(model.type === "system" ? "_ico_notification_system"
                                                                                       : "_ico_notification_user")
                    }

                    Control_Icon {
                        id: verbosityIcon
                        objectName: "rowVerbosityIcon"
                        anchors.left: typeIcon.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        controlIconColor: ThemeMan.colorNotificationCentralIcon
                        controlIconImage.source: control._icon(model.verbosity === "alarm" ? "_ico_alarm"
                                                               : model.verbosity === "warning" ? "_ico_Warning" : "_ico_info")
                    }

                    Column {
                        id: texts
                        anchors.left: verbosityIcon.right
                        anchors.leftMargin: 16
                        anchors.right: readIcon.left
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Control_Text {
                            id: dateLabel
                            objectName: "rowDate"
                            width: parent.width
                            text: control.dateText(model.datetime, model.datetimestring, width > 300)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: ThemeMan.colorNotificationCentralText
                            font.family: ThemeMan.fontRegular.family
                            font.pixelSize: 14
                            font.bold: !row.isRead
                        }

                        Control_Text {
                            objectName: "rowMessage"
                            width: parent.width
                            text: model.message
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: ThemeMan.colorNotificationCentralText
                            font.family: ThemeMan.fontRegular.family
                            font.pixelSize: 18
                            font.bold: !row.isRead
                        }
                    }

                    Control_Icon {
                        id: readIcon
                        objectName: "rowReadIcon"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        controlIconColor: ThemeMan.colorNotificationCentralIcon
                        controlIconImage.source: control._icon(row.isRead ? "_ico_notification_read"
                                                                          : "_ico_notification_unread")
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: control.toggleRead(index)
                    }
                }
            }

            Control_Text {
                objectName: "notificationEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: _list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No notifications to display...", "The message to show, when the notifications list is empty.")
                color: ThemeMan.colorNotificationCentralText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
            }
        }
    }

    // Narrow: the same buttons with their texts in a drawer from the right.
    Drawer {
        id: _burgerMenu
        objectName: "notificationBurgerMenu"
        edge: Qt.RightEdge
        width: control.width * 2 / 3
        height: control.height
        interactive: visible

        background: Rectangle {
            color: ThemeMan.colorNotificationCentralBkg
            border.color: ThemeMan.colorNotificationCentralFilterBtnBorder
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: ThemeMan.offsetMainTop + 16
            contentHeight: drawerColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: drawerColumn
                width: parent.width
                spacing: 12

                Repeater {
                    model: control.buttons
                    delegate: Control_Button {
                        objectName: "drawerBtn_" + modelData.key
                        width: drawerColumn.width
                        height: 44
                        display: AbstractButton.TextBesideIcon
                        textAlignment: Text.AlignLeft
                        text: modelData.shortText
                        icon.source: control._icon(modelData.icon)
                        checkable: false
                        checked: modelData.checkable && control.isChecked(modelData.key, notificationsModelFilter.typeFilter,
                                                                            notificationsModelFilter.verbosityFilter,
                                                                            notificationsModelFilter.readFilter)
                        checkedTextColor: ThemeMan.colorNotificationCentralFilterBtnTextChecked
                        checkedBackgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
                        checkedBorderColor: ThemeMan.colorNotificationCentralFilterBtnBorderChecked
                        checkedSymbolColor: ThemeMan.colorNotificationCentralFilterBtnIconChecked
                        checkedBorderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
                        onClicked: {
                            control.buttonClicked(modelData.key)
                            _burgerMenu.close()
                        }
                    }
                }
            }
        }
    }
}
