import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.AppCore 1.0

// The schedules of one element: open, switch on or off, delete, add.
Template_RenderingDetail {
    id: _overview
    objectName: "timeScheduleOverview"

    property var element: null
    property var schedules: null
    property alias list: _list

    renderingLabel: qsTr("Time Schedule: Overview", "The header for TimeSchedule_Overview")
    header.hideFavorite: true
    header.hideSchedule: true
    header.hideScenario: true
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_timer")

    onVisibleChanged: if (schedules) schedules.refresh()

    function openSchedule(index) {
        appcore.showTimeScheduleView(schedules.getScheduleAtIndex(index), "TaskList")
    }

    function toggleSchedule(index, enabled) {
        var schedule = schedules.getScheduleAtIndex(index)
        if (!schedule)
            return
        schedule.enabled = !enabled
        schedule.save()
    }

    function askDelete(index) {
        appcore.dlgBox("", qsTr("Are you sure you want delete the schedule?",
                                "The message to show if the user wants to delete a schedule"),
                       0, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, index, false, _overview)
    }

    function dlgCallback(index, accepted) {
        if (accepted && schedules)
            schedules.removeScheduleAtIndex(index, true)
    }

    function addSchedule() {
        if (!schedules || !element)
            return
        if (schedules.totalCount() >= appcore.limitSchedules) {
            appcore.dlgBox("", qsTr("Too many schedules (max %1)",
                                    "The message to show for too many schedules per element").arg(appcore.limitSchedules),
                           0, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        // It becomes a row once it is saved.
        appcore.showTimeScheduleView(schedules.createSchedule(element), "TaskList")
    }


    // A user who lost the right leaves the editor, with every page above it.
    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            var el = _overview.element
            if (!el || _overview.isUserPermissionGranted(ThemeMan.cur_user, CoreUser.USER_PERMISSION_SCHEDULES, el.auth))
                return
            var stack = _overview._stackView()
            if (!stack)
                return
            var index = -1
            for (var i = stack.depth - 1; i >= 0; --i) {
                if (stack.get(i) === _overview) {
                    index = i
                    break
                }
            }
            if (index < 0)
                return
            if (index === 0)
                stack.clear()
            else
                stack.pop(stack.get(index - 1))
        }
    }

    ListView {
        id: _list
        anchors.fill: parent
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        anchors.bottomMargin: ThemeMan.pageTopBottomMargins
        clip: true
        spacing: 8
        model: _overview.schedules
        delegate: Item {
            width: _list.width
            height: 56

            Control_LblBordered {
                id: _label
                objectName: "scheduleLabel"
                anchors.left: parent.left
                anchors.right: _switch.visible ? _switch.left : _del.left
                anchors.rightMargin: 10
                height: parent.height
                text: model.name
                onClicked: _overview.openSchedule(index)
            }
            Control_SimpleSwitch {
                id: _switch
                objectName: "scheduleSwitch"
                anchors.right: _del.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: ThemeMan.pageColumns >= 2
                checked: model.enabled
                onClicked: {
                    _overview.toggleSchedule(index, model.enabled)
                    // The click moved the knob; the schedule says where it stays.
                    checked = Qt.binding(function() { return model.enabled })
                }
            }
            Control_BtnDel {
                id: _del
                objectName: "scheduleDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: _overview.askDelete(index)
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
        onClicked: _overview.addSchedule()
    }
}
