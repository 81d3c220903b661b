import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0

// One task of a schedule: when it runs and on which dates. The choices go
// into the task's pattern only when the page is left with the back button.
Template_RenderingDetail {
    id: _detail
    objectName: "timeScheduleTaskDetail"

    property var element: null
    property var schedule: null
    property var task: null
    property int recurrence: CronTask.CRON_DAILY
    property int taskChoice: 0
    property string cronMinute: "*"
    property string cronHour: "*"
    property string cronDay: "*"
    property string cronMonth: "*"
    property string cronWeekday: "*"
    property string cronYear: "*"
    property bool monday: false
    property bool tuesday: false
    property bool wednesday: false
    property bool thursday: false
    property bool friday: false
    property bool saturday: false
    property bool sunday: false
    property int dayOrWeekday: 0
    property int dayOfEveryMonth: 1
    property int year: 0
    property int month: 0
    property int day: 0
    property int astroType: -1
    property int astroOffset: 0
    property int hour: 0
    property int minute: 0
    property var modelRecurrence: [
        qsTr("daily", "TimeSchedule_TaskList_Detail: Trigger selection daily"),
        qsTr("weekly", "TimeSchedule_TaskList_Detail: Trigger selection weekly"),
        qsTr("monthly", "TimeSchedule_TaskList_Detail: Trigger selection monthly"),
        qsTr("yearly", "TimeSchedule_TaskList_Detail: Trigger selection yearly"),
        qsTr("once", "TimeSchedule_TaskList_Detail: Trigger selection once")]
    readonly property var weekRanges: ["1-7", "8-14", "15-21", "22-28"]
    property alias chooser: _chooser
    property alias recurrencePicker: _recurrence
    property alias monthlyModePicker: _monthlyMode
    property alias monthlyNumberPicker: _monthlyNumber
    property alias datePicker: _date
    property bool _converting: false

    renderingLabel: qsTr("Time Schedule: Task List Detail", "The Header for the TimeSchedule_TaskList_Detail page")
    header.backButtonMode: header.backButtonModeBack
    header.saveButtonMode: header.saveButtonModeNext
    header.saveButtonNextText: qsTr("Action list", "TimeSchedule_TaskList_Detail: Next button description")
    header.hideFavorite: true
    header.hideSchedule: true
    header.hideScenario: true
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_timer")

    // "1.", "2.", ... up to count.
    function _numbered(count) {
        var entries = []
        for (var i = 1; i <= count; ++i)
            entries.push(i + ".")
        return entries
    }

    function _isAstro(t) { return t !== null && t !== undefined && t.offset !== undefined }

    onTaskChanged: {
        if (!task)
            return
        schedule = task.getSchedule()
        element = task.getElement()
        var today = new Date()
        year = today.getFullYear()
        month = today.getMonth() + 1
        day = today.getDate()
        dayOfEveryMonth = 1
        _converting = true
        if (_isAstro(task)) {
            cronMinute = "*"
            cronHour = "*"
            astroType = task.type
            astroOffset = task.offset
            taskChoice = task.type === AstroTask.DAY_ARC_SUNRISE ? 1 : 2
        } else {
            cronMinute = task.minute
            cronHour = task.hour
            astroType = AstroTask.DAY_ARC_SUNRISE
            astroOffset = 0
            taskChoice = 0
        }
        _converting = false
        cronDay = task.day
        cronMonth = task.month
        cronWeekday = task.weekday
        cronYear = task.year
        parseCrontab()
        var week = weekRanges.indexOf(cronDay)
        dayOfEveryMonth = week >= 0 ? week + 1 : parseInt(cronDay, 10)
        if (isNaN(dayOfEveryMonth))
            dayOfEveryMonth = 1
    }

    function parseCrontab() {
        if (cronMinute !== "*") minute = parseInt(cronMinute, 10)
        if (cronHour !== "*") hour = parseInt(cronHour, 10)
        if (cronDay !== "*") day = parseInt(cronDay, 10)
        if (cronMonth !== "*") month = parseInt(cronMonth, 10)
        if (cronYear !== "*") year = parseInt(cronYear, 10)
        if (cronWeekday !== "*") parseWeekday(cronWeekday)
        else resetRecurrenceDays()
        if (cronWeekday !== "*" && cronDay === "*") {
            recurrence = CronTask.CRON_WEEKLY
        } else if (cronDay !== "*" && cronMonth === "*") {
            recurrence = CronTask.CRON_MONTHLY
            dayOrWeekday = cronWeekday === "*" ? 0 : 1
        } else if (cronMonth !== "*" && cronYear === "*") {
            recurrence = CronTask.CRON_YEARLY
        } else if (cronMonth !== "*" && cronYear !== "*") {
            recurrence = CronTask.CRON_ONCE
        } else {
            recurrence = CronTask.CRON_DAILY
        }
    }

    function parseWeekday(weekday) {
        var numbers = String(weekday).split(",").map(function(part) { return parseInt(part, 10) })
        monday = numbers.indexOf(1) >= 0
        tuesday = numbers.indexOf(2) >= 0
        wednesday = numbers.indexOf(3) >= 0
        thursday = numbers.indexOf(4) >= 0
        friday = numbers.indexOf(5) >= 0
        saturday = numbers.indexOf(6) >= 0
        sunday = numbers.indexOf(7) >= 0
    }

    function calculateWeekday() {
        var flags = [monday, tuesday, wednesday, thursday, friday, saturday, sunday]
        var numbers = []
        for (var i = 0; i < flags.length; ++i) {
            if (flags[i])
                numbers.push(i + 1)
        }
        return numbers.length > 0 ? numbers.join(",") : "*"
    }

    function resetReccurence() {
        resetRecurrenceDays()
        dayOrWeekday = 0
        dayOfEveryMonth = 1
        year = 0
        month = 0
        day = 0
    }

    function resetRecurrenceDays() {
        monday = false
        tuesday = false
        wednesday = false
        thursday = false
        friday = false
        saturday = false
        sunday = false
    }

    function chooseRecurrence(index) {
        recurrence = index
        resetReccurence()
        if (index === CronTask.CRON_YEARLY || index === CronTask.CRON_ONCE) {
            var today = new Date()
            year = today.getFullYear()
            month = today.getMonth() + 1
            day = today.getDate()
        }
    }

    function chooseMonthlyMode(mode) {
        resetRecurrenceDays()
        dayOfEveryMonth = 1
        dayOrWeekday = mode
    }

    // The chooser's time type replaces the task by one of the other kind, in its row.
    function chooseTimeType(choice) {
        if (_converting || !task || !schedule)
            return
        var list = schedule.getTasks()
        if (!list)
            return
        var converted = choice === 0 ? list.changeToCronTask(task)
                      : choice === 1 ? list.changeToAstroSunriseTask(task)
                                     : list.changeToAstroSunsetTask(task)
        if (converted)
            task = converted
    }

    function aboutToSave() {
        appcore.showTimeScheduleView(task, "ActionList")
    }

    function _writeDates() {
        var d = "*", m = "*", w = "*", y = "*"
        switch (recurrence) {
        case CronTask.CRON_WEEKLY:
            w = calculateWeekday()
            break
        case CronTask.CRON_MONTHLY:
            if (dayOrWeekday === 0) {
                d = String(dayOfEveryMonth)
            } else if (dayOrWeekday === 1) {
                if (dayOfEveryMonth >= 1 && dayOfEveryMonth <= 4) {
                    d = weekRanges[dayOfEveryMonth - 1]
                } else {
                    console.error("Unsupported occurence number for X.weekday of the month pattern with number:",
                                  dayOfEveryMonth)
                    d = task.day
                }
                w = calculateWeekday()
            } else {
                console.error("Unsupported monthly pattern with index: " + dayOrWeekday)
                return
            }
            break
        case CronTask.CRON_YEARLY:
            d = String(day)
            m = String(month)
            break
        case CronTask.CRON_ONCE:
            d = String(day)
            m = String(month)
            y = String(year)
            break
        }
        task.day = d
        task.month = m
        task.weekday = w
        task.year = y
    }

    function aboutToPop() {
        if (!task)
            return
        if (_isAstro(task)) {
            task.offset = astroOffset
        } else {
            task.minute = String(minute)
            task.hour = String(hour)
        }
        _writeDates()
        popDetailView()
    }

    // Both ways: the chooser's own choices must not cut the page's values off.
    Binding { target: _chooser; property: "taskChoice"; value: _detail.taskChoice }
    Binding { target: _chooser; property: "hour"; value: _detail.hour }
    Binding { target: _chooser; property: "minute"; value: _detail.minute }
    Binding { target: _chooser; property: "minOffset"; value: _detail.astroOffset }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        anchors.bottomMargin: _bottomLine.height + ThemeMan.pageTopBottomMargins
        contentHeight: _content.height
        clip: true

        Column {
            id: _content
            width: parent.width
            spacing: 12

            TimeSchedule_TaskList_Detail_Chooser {
                id: _chooser
                width: parent.width
                astroEnable: dbman.general ? dbman.general.enable_astro : false
                onTaskChoiceChanged: if (_detail.taskChoice !== taskChoice) { _detail.taskChoice = taskChoice; _detail.chooseTimeType(taskChoice) }
                onHourChanged: _detail.hour = hour
                onMinuteChanged: _detail.minute = minute
                onMinOffsetChanged: _detail.astroOffset = minOffset
            }

            Control_Label {
                color: ThemeMan.colorListEntryText
                text: qsTr("To be performed", "Cron Task recurrence: daily, weekly, ...")
            }
            Control_Picker {
                id: _recurrence
                objectName: "recurrencePicker"
                width: parent.width
                height: 50
                model: _detail.modelRecurrence
                currentIndex: _detail.recurrence
                onAccepted: {
                    _detail.chooseRecurrence(currentIndex)
                    currentIndex = Qt.binding(function() { return _detail.recurrence })
                }
                onRejected: currentIndex = Qt.binding(function() { return _detail.recurrence })
            }

            // Weekly: the days, Monday first.
            Column {
                visible: _detail.recurrence === CronTask.CRON_WEEKLY
                width: parent.width
                Control_Label { color: ThemeMan.colorListEntryText; text: qsTr("Weekdays", "TimeSchedule_TaskList_Detail: label of the weekday choice of a weekly task") }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
                        Control_CheckBox {
                            objectName: "weekly_" + modelData
                            text: dbman.getLocalizedWeekday(index + 1)
                            checked: _detail[modelData]
                            onToggled: _detail[modelData] = checked
                        }
                    }
                }
            }

            // Monthly: a day of the month, or a weekday of a week of the month.
            Column {
                visible: _detail.recurrence === CronTask.CRON_MONTHLY
                width: parent.width
                spacing: 8
                Row {
                    spacing: 8
                    Control_Label {
                        color: ThemeMan.colorListEntryText
                        height: 50
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Every", "Monthly CRON recurrence")
                    }
                    Control_Picker {
                        id: _monthlyNumber
                        objectName: "monthlyNumberPicker"
                        width: 90
                        height: 50
                        model: _detail._numbered(_detail.dayOrWeekday === 0 ? 31 : 4)
                        currentIndex: _detail.dayOfEveryMonth - 1
                        onAccepted: {
                            _detail.dayOfEveryMonth = currentIndex + 1
                            currentIndex = Qt.binding(function() { return _detail.dayOfEveryMonth - 1 })
                        }
                        onRejected: currentIndex = Qt.binding(function() { return _detail.dayOfEveryMonth - 1 })
                    }
                    Control_Picker {
                        id: _monthlyMode
                        objectName: "monthlyModePicker"
                        width: 160
                        height: 50
                        model: [qsTr("day", "TimeSchedule_TaskList_Detail: Monthly selection label for calendar day"),
                                qsTr("weekday", "TimeSchedule_TaskList_Detail: Monthly selection label for x.weekday of the month")]
                        currentIndex: _detail.dayOrWeekday
                        onAccepted: {
                            _detail.chooseMonthlyMode(currentIndex)
                            currentIndex = Qt.binding(function() { return _detail.dayOrWeekday })
                        }
                        onRejected: currentIndex = Qt.binding(function() { return _detail.dayOrWeekday })
                    }
                    Control_Label {
                        color: ThemeMan.colorListEntryText
                        visible: _detail.dayOrWeekday === 0
                        height: 50
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("of every month.", "Monthly CRON recurrence")
                    }
                }
                Flow {
                    visible: _detail.dayOrWeekday === 1
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: [
                            { key: "monday", text: qsTr("Monday", "Weekday name") },
                            { key: "tuesday", text: qsTr("Tuesday", "Weekday name") },
                            { key: "wednesday", text: qsTr("Wednesday", "Weekday name") },
                            { key: "thursday", text: qsTr("Thursday", "Weekday name") },
                            { key: "friday", text: qsTr("Friday", "Weekday name") },
                            { key: "saturday", text: qsTr("Saturday", "Weekday name") },
                            { key: "sunday", text: qsTr("Sunday", "Weekday name") }]
                        Control_CheckBox {
                            objectName: "monthly_" + modelData.key
                            text: modelData.text
                            checked: _detail[modelData.key]
                            onToggled: _detail[modelData.key] = checked
                        }
                    }
                    Control_Label {
                        color: ThemeMan.colorListEntryText
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("of every month.", "Monthly CRON recurrence")
                    }
                }
            }

            // Yearly and once: a date, with the year only once.
            Row {
                visible: _detail.recurrence === CronTask.CRON_YEARLY || _detail.recurrence === CronTask.CRON_ONCE
                spacing: 8
                Control_Label {
                    color: ThemeMan.colorListEntryText
                    height: 50
                    verticalAlignment: Text.AlignVCenter
                    text: _detail.recurrence === CronTask.CRON_ONCE ? qsTr("Once", "One time CRON recurrence")
                                                                    : qsTr("Every", "Yearly CRON recurrence")
                }
                Control_DatePicker {
                    id: _date
                    objectName: "datePicker"
                    width: 220
                    height: 50
                    yearVisible: _detail.recurrence === CronTask.CRON_ONCE
                    day: Math.max(1, _detail.day)
                    month: Math.max(1, _detail.month)
                    year: _detail.year > 0 ? _detail.year : new Date().getFullYear()
                    onAccepted: {
                        var chosen = [day, month, year]
                        _detail.day = chosen[0]
                        _detail.month = chosen[1]
                        _detail.year = chosen[2]
                        day = Qt.binding(function() { return Math.max(1, _detail.day) })
                        month = Qt.binding(function() { return Math.max(1, _detail.month) })
                        year = Qt.binding(function() { return _detail.year > 0 ? _detail.year : new Date().getFullYear() })
                    }
                }
                Control_Label {
                    color: ThemeMan.colorListEntryText
                    visible: _detail.recurrence === CronTask.CRON_YEARLY
                    height: 50
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("of every year", "Yearly CRON recurrence")
                }
            }
        }
    }

    Control_Label {
        id: _bottomLine
        color: ThemeMan.colorListEntryText
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.bottomMargin: ThemeMan.pageTopBottomMargins
        height: 30
        text: _detail.schedule ? _detail.schedule.name : ""
    }
}
