import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// One notification definition: name, type, enabled, message, pop-up and sound. The page edits a
// copy of the store's definition, so the store changes only with the core's answer: a save the core
// refuses or never answers, or a page left without saving, leaves the definition as it was.
PrefStack_Template {
    id: _notificationDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _store: database ? database.notify_store : null

    // The copy being edited; dropped when the page is left.
    property var _notification: null
    property string _notification_key: ""
    property string _notification_name: ""
    property bool _notification_enabled: true
    property string _notification_verbosity: "info"
    property string _notification_message: ""
    property int _notification_params: 0

    readonly property int _popupparam: 1
    readonly property int _alarmparam: 2
    readonly property int _pushparam: 4
    readonly property int _soundparam: 8

    readonly property var _verbosityTags: ["info", "warning", "alarm"]
    readonly property string _titleNew: qsTr("New notification",
        "PrefStack_Config_Notifications_Detail: New notification title")

    function init() {
        _notification = _store ? _store.copyCurrentNotification() : null
        _notification_key = _store ? _store.currentKey : ""
        _notification_name = _notification ? _notification.name : ""
        _notification_enabled = _notification ? _notification.enabled : true
        _notification_verbosity = _notification ? _notification.verbosity : "info"
        _notification_message = _notification ? _notification.message : ""
        _notification_params = _notification ? _notification.params : 0
        _name.text = _notification_name
        _type.currentIndex = Math.max(0, _verbosityTags.indexOf(_notification_verbosity))
        _enabled.checked = _notification_enabled
        _message.text = _notification_message
        _popup.checked = (_notification_params & _popupparam) !== 0
        _sound.checked = (_notification_params & _soundparam) !== 0
        preftitle = _notification_name !== "" ? _notification_name : _titleNew
        if (prefStack)
            prefStack.setTitle(preftitle)
    }

    function reset() {
        _notification = null
        _notification_key = ""
        _notification_name = ""
        _notification_enabled = true
        _notification_verbosity = "info"
        _notification_message = ""
        _notification_params = 0
        _name.text = ""
        _type.currentIndex = 0
        _enabled.checked = true
        _message.text = ""
        _popup.checked = false
        _sound.checked = false
    }

    function _dialog(title, text) {
        if (application)
            application.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        if (!_notification || !database)
            return
        if (_name.text === "") {
            _dialog(qsTr("Name required!", "Notification name required title"),
                    qsTr("Please enter a name for the notification", "Notification name required description"))
            return
        }
        if (_message.text === "") {
            _dialog(qsTr("Message required!", "Notification message required title"),
                    qsTr("Please enter the message for the notification", "Notification message required description"))
            return
        }
        // The page shows pop-up and sound only: the alarm and push bits a definition carries stay.
        var params = _notification_params & (_alarmparam | _pushparam)
        if (_popup.checked)
            params |= _popupparam
        if (_sound.checked)
            params |= _soundparam
        _notification.name = _name.text
        _notification.enabled = _enabled.checked
        _notification.verbosity = _verbosityTags[Math.max(0, _type.currentIndex)]
        _notification.message = _message.text
        _notification.params = params
        database.updateNotification(_notification, _notification_key)
        if (prefStack)
            prefStack.prefStackPop()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_EDIT_INLINE
        init()
    }
    onPopped: {
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        }
        reset()
    }
    onVisibleChanged: if (visible) _show()

    // On and off in the colours of the settings tables' switches.
    component PrefSwitch: Control_SimpleSwitch {
        checkedColor: ThemeMan.colorPrefSwitchGrooveFillOn
        uncheckedColor: ThemeMan.colorPrefSwitchGrooveFillOff
        indicatorColor: ThemeMan.colorPrefSwitchHandle
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: _grid.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        GridLayout {
            id: _grid
            width: parent.width
            columns: 2
            columnSpacing: 16
            rowSpacing: 14

            Control_Text {
                text: qsTr("Name", "The name of the notification")
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }
            Control_TextField {
                id: _name
                objectName: "notificationName"
                Layout.fillWidth: true
            }

            Control_Text {
                text: qsTr("Type", "The verbosity of the notification")
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }
            Control_ComboBox {
                id: _type
                objectName: "notificationType"
                Layout.fillWidth: true
                model: [qsTr("info", "Notification verbosity info"),
                        qsTr("warning", "Notification verbosity warning"),
                        qsTr("alarm", "Notification verbosity alarm")]
            }

            Control_Text {
                text: qsTr("Enabled", "Determines if the notification is enabled")
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }
            PrefSwitch {
                id: _enabled
                objectName: "notificationEnabled"
            }

            Control_Text {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Message", "The message of the notification")
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }
            Control_TextArea {
                id: _message
                objectName: "notificationMessage"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                wrapMode: TextEdit.Wrap
            }

            Control_Text {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Parameters", "The paramters of the notification")
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }
            GridLayout {
                columns: 2
                columnSpacing: 12

                PrefSwitch {
                    id: _popup
                    objectName: "notificationPopup"
                }
                Control_Text {
                    text: qsTr("Popup", "Show Notification as popup")
                    color: ThemeMan.colorPrefTableCellTitle
                    font.pixelSize: ThemeMan.sizePrefTableCellTitle
                }
                PrefSwitch {
                    id: _sound
                    objectName: "notificationSound"
                }
                Control_Text {
                    text: qsTr("Sound", "Play sound when Notification occurs")
                    color: ThemeMan.colorPrefTableCellTitle
                    font.pixelSize: ThemeMan.sizePrefTableCellTitle
                }
            }
        }
    }
}
