import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// The schedule editor's pages over the demo's real schedules: what the task
// detail page writes into a task and reads back, the time type and offset,
// the limits and save checks of the overview and task list, astro rows, and
// the RGB wheels of the action list.
TestCase {
    id: testCase
    name: "ScheduleViews"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    // The bedroom shutter: schedule "1" with cron tasks "1" and "2" and astro task "3" (sunset +15).
    readonly property string shutter: "32"

    function init() {
        appcore.reset()
        fixtures.resetProject()
    }

    function page(file, properties) {
        var component = Qt.createComponent("qrc:/" + file)
        verify(component.status === Component.Ready, component.errorString())
        var props = properties || {}
        props.width = 900
        props.height = 700
        props.visible = true
        return createTemporaryObject(component, testCase, props)
    }

    function shutterSchedule() {
        var list = fixtures.scheduleList(shutter)
        verify(list)
        compare(list.rowCount(), 1)
        return list.getScheduleAtIndex(0)
    }

    function dialogTexts() {
        return appcore.dialogs.map(function(d) { return d.text })
    }

    function setWeekdays(p, days) {
        for (var i = 0; i < days.length; ++i)
            p[days[i]] = true
    }

    function test_recurrenceRoundTrip_data() {
        return [
            { tag: "daily", choose: function(p) { p.chooseRecurrence(CronTask.CRON_DAILY) },
              fields: ["*", "*", "*", "*"], recurrence: CronTask.CRON_DAILY, text: "daily" },
            { tag: "weekly Mo, We, Su", choose: function(p) { p.chooseRecurrence(CronTask.CRON_WEEKLY); setWeekdays(p, ["monday", "wednesday", "sunday"]) },
              fields: ["*", "*", "1,3,7", "*"], recurrence: CronTask.CRON_WEEKLY, days: ["monday", "wednesday", "sunday"], text: "every MO, WE, SU" },
            { tag: "weekly without a day", choose: function(p) { p.chooseRecurrence(CronTask.CRON_WEEKLY) },
              fields: ["*", "*", "*", "*"], recurrence: CronTask.CRON_DAILY, text: "daily" },
            { tag: "monthly day 15", choose: function(p) { p.chooseRecurrence(CronTask.CRON_MONTHLY); p.dayOfEveryMonth = 15 },
              fields: ["15", "*", "*", "*"], recurrence: CronTask.CRON_MONTHLY, mode: 0, nth: 15, text: "every 15. day of every month" },
            { tag: "monthly 2nd Friday", choose: function(p) { p.chooseRecurrence(CronTask.CRON_MONTHLY); p.chooseMonthlyMode(1); p.dayOfEveryMonth = 2; p.friday = true },
              fields: ["8-14", "*", "5", "*"], recurrence: CronTask.CRON_MONTHLY, mode: 1, nth: 2, days: ["friday"], text: "every 2. FR of every month" },
            { tag: "yearly 24 December", choose: function(p) { p.chooseRecurrence(CronTask.CRON_YEARLY); p.day = 24; p.month = 12 },
              fields: ["24", "12", "*", "*"], recurrence: CronTask.CRON_YEARLY, date: [24, 12], text: "every 24. of December" },
            { tag: "once 3 March 2021", choose: function(p) { p.chooseRecurrence(CronTask.CRON_ONCE); p.day = 3; p.month = 3; p.year = 2021 },
              fields: ["3", "3", "*", "2021"], recurrence: CronTask.CRON_ONCE, date: [3, 3, 2021], text: "once 3. March 2021" },
        ]
    }

    function test_recurrenceRoundTrip(data) {
        var schedule = shutterSchedule()
        var tasks = schedule.getTasks()
        var task = tasks.getTaskAtIndex(0)
        var editor = page("TimeSchedule_TaskList_Detail.qml", { task: task })
        compare(editor.schedule, schedule)
        data.choose(editor)
        editor.aboutToPop()
        compare([task.day, task.month, task.weekday, task.year], data.fields)

        // A page that never saw these choices reads them back from the task.
        var reader = page("TimeSchedule_TaskList_Detail.qml", { task: task })
        compare(reader.recurrence, data.recurrence)
        var all = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
        var days = data.days || []
        for (var i = 0; i < all.length; ++i)
            compare(reader[all[i]], days.indexOf(all[i]) >= 0, all[i])
        if (data.mode !== undefined) {
            compare(reader.dayOrWeekday, data.mode)
            compare(reader.dayOfEveryMonth, data.nth)
        }
        if (data.date) {
            compare(reader.day, data.date[0])
            compare(reader.month, data.date[1])
            if (data.date.length > 2)
                compare(reader.year, data.date[2])
        }

        var list = page("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: tasks })
        var row = list.rowText(0)
        verify(row.endsWith(" - " + data.text), row)
    }

    function test_monthAndYearWithAnyDayReadAsOnce() {
        var task = shutterSchedule().getTasks().getTaskAtIndex(0)
        task.day = "*"
        task.weekday = "*"
        task.month = "3"
        task.year = "2021"
        var reader = page("TimeSchedule_TaskList_Detail.qml", { task: task })
        compare(reader.recurrence, CronTask.CRON_ONCE)
        compare(reader.month, 3)
        compare(reader.year, 2021)
        // Never "*." in the row.
        compare(task.recurrenceText(), "once March 2021")
    }

    function test_clockTimeIsWrittenAsDecimalText() {
        var task = shutterSchedule().getTasks().getTaskAtIndex(0)
        var editor = page("TimeSchedule_TaskList_Detail.qml", { task: task })
        compare([editor.hour, editor.minute], [7, 0])
        editor.chooser.clockPicker.hour = 8
        editor.chooser.clockPicker.minute = 5
        editor.chooser.clockPicker.accepted()
        compare([editor.hour, editor.minute], [8, 5])
        editor.aboutToPop()
        compare([task.hour, task.minute], ["8", "5"])
    }

    function test_negativeOffsetShowsAndReadsBack() {
        var tasks = shutterSchedule().getTasks()
        var astro = tasks.getTaskAtIndex(2)
        compare(astro.offset, 15)
        var editor = page("TimeSchedule_TaskList_Detail.qml", { task: astro })
        compare(editor.taskChoice, 2)
        var picker = editor.chooser.offsetPicker
        compare([picker.sign, picker.hour, picker.minute], [picker.signPositive, 0, 15])

        editor.astroOffset = -75
        compare([picker.sign, picker.hour, picker.minute], [picker.signNegative, 1, 15])
        compare(picker.text, "-01:15")

        editor.astroOffset = 0
        picker.sign = picker.signNegative
        picker.hour = 1
        picker.minute = 15
        picker.accepted()
        compare(editor.astroOffset, -75)
        editor.aboutToPop()
        compare(astro.offset, -75)
    }

    function test_clockToSunriseKeepsIdRowAndActions() {
        var tasks = shutterSchedule().getTasks()
        var cron = tasks.getTaskAtIndex(0)
        var id = cron.taskID
        var actions = cron.displayName.split(" - ")[0]
        var editor = page("TimeSchedule_TaskList_Detail.qml", { task: cron })
        editor.chooser.taskChoice = 1
        var astro = editor.task
        verify(astro !== cron)
        compare(astro.offset, 0)
        compare(astro.type, AstroTask.DAY_ARC_SUNRISE)
        compare(astro.taskID, id)
        compare(tasks.getTaskAtIndex(0), astro)
        compare(astro.displayName.split(" - ")[0], actions)
        compare(editor.taskChoice, 1)
        compare(editor.recurrence, CronTask.CRON_DAILY)
        // And back to the clock, still in its row.
        editor.chooser.taskChoice = 0
        verify(editor.task.minute !== undefined)
        compare(editor.task.taskID, id)
        compare(tasks.getTaskAtIndex(0), editor.task)
    }

    function test_scheduleLimitCreatesNothing() {
        fixtures.fillSchedules(125)
        var list = fixtures.scheduleList(shutter)
        compare(list.totalCount(), 125)
        var rows = list.rowCount()
        var overview = page("TimeSchedule_Overview.qml", { schedules: list, element: fixtures.element(shutter) })
        overview.addSchedule()
        compare(dialogTexts(), ["Too many schedules (max 125)"])
        compare(appcore.dialogs[0].title, "")
        compare(appcore.dialogs[0].buttons, 1024)
        compare(appcore.dialogs[0].tag, 0)
        compare(appcore.opened.length, 0)
        compare(list.totalCount(), 125)
        compare(list.rowCount(), rows)

        // One under the limit a schedule opens, and is no row until it is saved.
        appcore.limitSchedules = 126
        overview.addSchedule()
        compare(appcore.opened.length, 1)
        compare(appcore.opened[0].view, "TaskList")
        compare(list.rowCount(), rows)
    }

    SignalSpy {
        id: sentSchedules
        target: dbman
        signalName: "dbRequestSetScheduler"
    }

    // The switch needs no save: one click sends the whole schedule, switched,
    // under its own key, before anything else happens.
    function test_overviewSwitchSendsAtOnce() {
        var list = fixtures.scheduleList(shutter)
        var overview = page("TimeSchedule_Overview.qml", { schedules: list, element: fixtures.element(shutter) })
        var toggle = findChild(overview, "scheduleSwitch")
        verify(toggle)
        tryVerify(function() { return toggle.visible && toggle.width > 0 })
        compare(toggle.checked, true)
        sentSchedules.clear()
        waitForRendering(overview)
        mouseClick(toggle)
        compare(sentSchedules.count, 1)
        var key = sentSchedules.signalArguments[0][0]
        var sent = sentSchedules.signalArguments[0][1]
        compare(key, "1")
        compare(sent.enabled, false)
        compare(sent.name, "Bedroom shutter")
        compare(sent.id_element, shutter)
        compare(Object.keys(sent.cron_list).sort(), ["1", "2"])
        compare(sent.astro_list["3"].offset, 15)
        compare(appcore.dialogs.length, 0)
        compare(appcore.opened.length, 0)

        // Switched back before the core has answered: the buffer, not the
        // row the core last sent, says what the click turns it into.
        mouseClick(toggle)
        compare(sentSchedules.count, 2)
        compare(sentSchedules.signalArguments[1][1].enabled, true)
        compare(toggle.checked, true)
    }

    function test_taskLimitCreatesNothing() {
        var schedule = shutterSchedule()
        var tasks = schedule.getTasks()
        while (tasks.rowCount() < 10)
            tasks.createCronTask()
        var list = page("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: tasks })
        list.addTask()
        compare(dialogTexts(), ["Too many tasks (max 10 per schedule)"])
        compare(tasks.rowCount(), 10)
        compare(appcore.opened.length, 0)
    }

    function test_saveChecksInTheirOrder() {
        var list = fixtures.scheduleList(shutter)
        var schedule = list.createSchedule(fixtures.element(shutter))
        var tasks = schedule.getTasks()
        var total = list.totalCount()
        var editor = page("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: tasks })
        compare(editor.nameField.text, "")

        // No name and no task: the name is asked for first.
        editor.aboutToSave()
        compare(dialogTexts(), ["Please enter a name for the schedule."])
        editor.nameField.text = "Holidays"
        compare(schedule.name, "Holidays")
        editor.aboutToSave()
        compare(dialogTexts(), ["Please enter a name for the schedule.", "Please add at least one task to the schedule."])
        compare(list.totalCount(), total)
        compare(list.rowCount(), 1)
    }

    function test_validityIsEditedAndDiscarded() {
        var schedule = shutterSchedule()
        var editor = page("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: schedule.getTasks() })
        var picker = editor.validityPicker
        compare([picker.beginDay, picker.beginMonth, picker.endDay, picker.endMonth], [1, 1, 31, 12])
        picker.beginMonth = 3
        picker.endDay = 30
        picker.endMonth = 9
        compare(picker.text, "01/03 - 30/09")
        compare(schedule.validity.rangeText(), "01/03 30/09")
        editor.nameField.text = "Renamed"
        editor.aboutToPop()
        compare(schedule.validity.rangeText(), "01/01 31/12")
        compare(schedule.name, "Bedroom shutter")
    }

    function test_astroRowsFollowTheAstroSetting() {
        var schedule = shutterSchedule()
        var editor = page("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: schedule.getTasks() })
        tryVerify(function() { return editor.list.itemAtIndex(2) !== null })
        verify(editor.list.itemAtIndex(2).enabled)
        fixtures.setAstro(false)
        verify(!editor.list.itemAtIndex(2).enabled)
        verify(editor.list.itemAtIndex(0).enabled)
        fixtures.setAstro(true)
        verify(editor.list.itemAtIndex(2).enabled)
    }

    function test_rgbWheelsOpenAtTheValue() {
        var element = fixtures.element("12")
        var list = fixtures.scheduleList("12")
        var schedule = list.createSchedule(element)
        var task = schedule.getTasks().createCronTask()
        var actions = fixtures.actionsFor(task)
        var rgbKey = dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
        var editor = page("TimeSchedule_ActionList.qml", { schedule: schedule, task: task, actions: actions })
        tryVerify(function() { return actions.rowCount() === 1 }, 2000, "a first action on showing")
        actions.changeFunctionSelection(0, rgbKey)
        actions.setFunctionValueByValue(0, "FF;80;00")
        var row = null
        tryVerify(function() { row = editor.list.itemAtIndex(0); return row !== null && row.rgb })
        var picker = findChild(row, "rgbPicker")
        verify(picker.visible)
        picker._popup.open()
        compare([picker.wheel(0).currentIndex, picker.wheel(1).currentIndex, picker.wheel(2).currentIndex], [255, 128, 0])
        picker.wheel(2).currentIndex = 16
        picker._popup.accept()
        tryVerify(function() { return actions.validate() })
        compare(editor.list.itemAtIndex(0).rowValue, "FF;80;10")
        picker._popup.close()
    }

    function test_actionListRefusesToLeaveWithoutValidActions() {
        var element = fixtures.element("12")
        var schedule = fixtures.scheduleList("12").createSchedule(element)
        var task = schedule.getTasks().createCronTask()
        var actions = fixtures.actionsFor(task)
        var editor = page("TimeSchedule_ActionList.qml", { schedule: schedule, task: task, actions: actions })
        actions.removeAction(0)
        editor.aboutToPop()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].title, "Action required!")
        compare(appcore.dialogs[0].text, "Task without action cannot be saved, please add at least one action")
        actions.createAction()
        if (!actions.validate()) {
            editor.aboutToPop()
            compare(appcore.dialogs[1].text, "Not all Actions are correctly set")
        }
    }
}
