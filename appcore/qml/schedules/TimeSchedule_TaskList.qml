import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.AppCore 1.0

// One schedule: its name, the part of the year it runs in and its tasks.
// Nothing reaches the core until the save button.
Template_RenderingDetail {
    id: _taskList
    objectName: "timeScheduleTaskList"

    property var element: null
    property var schedule: null
    property var tasks: null
    readonly property bool astroEnabled: dbman.general ? dbman.general.enable_astro : false
    property alias list: _list
    property alias nameField: _name
    property alias validityPicker: _validity
    property bool _loading: false

    renderingLabel: qsTr("Time Schedule: Task List", "The header for TimeSchedule_TaskList")
    header.backButtonMode: header.backButtonModeBack
    header.saveButtonMode: header.saveButtonModeSave
    header.hideFavorite: true
    header.hideSchedule: true
    header.hideScenario: true
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_timer")

    onVisibleChanged: if (visible && tasks) tasks.refresh()
    onScheduleChanged: _readSchedule()

    function _readSchedule() {
        _loading = true
        var v = schedule ? schedule.validity : null
        _validity.beginDay = v ? v.fromDay : 1
        _validity.beginMonth = v ? v.fromMonth : 1
        _validity.endDay = v ? v.untilDay : 31
        _validity.endMonth = v ? v.untilMonth : 12
        _name.text = schedule ? schedule.name : ""
        _loading = false
    }

    function _writeValidity() {
        if (_loading || !schedule)
            return
        var v = schedule.validity
        v.fromDay = _validity.beginDay
        v.fromMonth = _validity.beginMonth
        v.untilDay = _validity.endDay
        v.untilMonth = _validity.endMonth
        schedule.validity = v
    }

    function _okDialog(text) {
        appcore.dlgBox("", text, 0, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function addTask() {
        if (!tasks)
            return
        if (tasks.rowCount() >= appcore.limitScheduleCmd) {
            _okDialog(qsTr("Too many tasks (max %1 per schedule)",
                           "The mssage to show when the schedule limit per element is reached").arg(appcore.limitScheduleCmd))
            return
        }
        appcore.showTimeScheduleView(tasks.createCronTask(), "TaskList_Detail")
    }

    function validateSchedule() {
        if (!schedule || schedule.name === "") {
            _okDialog(qsTr("Please enter a name for the schedule.",
                           "The message to show when the user forgot to enter a name for a schedule"))
            return false
        }
        if (!tasks || tasks.rowCount() === 0) {
            _okDialog(qsTr("Please add at least one task to the schedule.",
                           "The message to show when the user forgot to add at least one task to a new schedule"))
            return false
        }
        return true
    }

    function aboutToSave() {
        if (!validateSchedule())
            return
        schedule.save()
        popDetailView()
    }

    function aboutToPop() {
        closing()
        popDetailView()
    }

    function closing() {
        if (schedule)
            schedule.discardChanges()
    }

    // "every MO, FR", "every 15. day of every month", "once 3. March 2021", ...
    function parseCrontab(cron) {
        try {
            return cron ? cron.recurrenceText() : ""
        } catch (error) {
            return ""
        }
    }

    function rowText(index) {
        if (index < 0 || !tasks)
            return ""
        var task = tasks.getTaskAtIndex(index)
        if (!task)
            return ""
        return task.displayName + " - " + parseCrontab(task)
    }

    Column {
        id: _head
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        spacing: 8

        Row {
            width: parent.width
            spacing: 10
            Control_Label {
                id: _nameLabel
                color: ThemeMan.colorListEntryText
                visible: ThemeMan.pageColumns > 1
                width: 120
                height: 50
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Name", "The name label for a schedule")
            }
            Control_TextField {
                id: _name
                objectName: "scheduleName"
                width: parent.width - (_nameLabel.visible ? _nameLabel.width + parent.spacing : 0)
                height: 50
                placeholderText: qsTr("New schedule", "The placeholder for a new schedule")
                onTextChanged: if (!_taskList._loading && _taskList.schedule) _taskList.schedule.name = text
            }
        }
        Row {
            width: parent.width
            spacing: 10
            Control_Label {
                id: _validLabel
                color: ThemeMan.colorListEntryText
                visible: ThemeMan.pageColumns > 1
                width: 120
                height: 50
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Valid", "Validity range label")
            }
            Control_DateFromUntilPicker {
                id: _validity
                objectName: "validityPicker"
                width: parent.width - (_validLabel.visible ? _validLabel.width + parent.spacing : 0)
                height: 50
                // A range may run over the new year.
                ensureSameYear: false
                onBeginDayChanged: _taskList._writeValidity()
                onBeginMonthChanged: _taskList._writeValidity()
                onEndDayChanged: _taskList._writeValidity()
                onEndMonthChanged: _taskList._writeValidity()
            }
        }
    }

    ListView {
        id: _list
        anchors.top: _head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        anchors.bottomMargin: ThemeMan.pageTopBottomMargins
        clip: true
        spacing: 8
        model: _taskList.tasks
        delegate: Item {
            id: _row
            width: _list.width
            height: 56
            enabled: !model.isAstro || _taskList.astroEnabled
            opacity: enabled ? 1 : 0.4
            // Named so that a changed task (its row announced) is read again.
            readonly property string text: model.displayName !== undefined ? _taskList.rowText(index) : ""

            Control_LblBordered {
                objectName: "taskLabel"
                anchors.left: parent.left
                anchors.right: _del.left
                anchors.rightMargin: 10
                height: parent.height
                text: _row.text
                onClicked: appcore.showTimeScheduleView(_taskList.tasks.getTaskAtIndex(index), "TaskList_Detail")
            }
            Control_BtnDel {
                id: _del
                objectName: "taskDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: _taskList.tasks.removeTaskAtIndex(index)
            }
        }
    }

    // The header draws no add button of its own.
    Control_AddPref {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: ThemeMan.renderingMargins + 10
        anchors.bottomMargin: ThemeMan.renderingMargins + 10
        width: 60
        height: 60
        onClicked: _taskList.addTask()
    }
}
