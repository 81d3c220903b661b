import QtQuick 2.15
import QtTest 1.15
import Core.Models 1.0

// The schedule types as the schedule pages use them: names, enumerations and
// the validity read and written field by field.
TestCase {
    name: "ScheduleTypes"

    CronTask {
        id: cron
        minute: "5"
        hour: "7"
        day: "24"
        month: "12"
    }

    AstroTask {
        id: astro
        type: AstroTask.DAY_ARC_SUNSET
        offset: -90
    }

    Schedule {
        id: schedule
    }

    function test_enumerations() {
        compare(CronTask.CRON_WEEKLY, 1)
        compare(CronTask.CRON_ONCE, 4)
        compare(AstroTask.DAY_ARC_SUNSET, 1)
        compare(AstroTask.CRON_YEARLY, 3)
        compare(TaskList.ROLE_IS_ASTRO, 259)
        compare(ScheduleList.ROLE_ENABLED, 259)
    }

    function test_tasks() {
        compare(cron.quickInfo, "07:05")
        compare(cron.displayName, " - 07:05")
        compare(cron.recurrenceText(), "every 24. of December")
        compare(astro.displayName, " - sunset -01:30")
        compare(astro.type, AstroTask.DAY_ARC_SUNSET)
        compare(cron.taskID, "")
    }

    function test_validity() {
        verify(schedule.validity.isFullYear)
        compare(schedule.validity.fromMonth, 1)
        compare(schedule.validity.untilDay, 31)
        let range = schedule.validity
        range.fromMonth = 3
        range.untilDay = 30
        range.untilMonth = 9
        schedule.validity = range
        compare(schedule.validity.rangeText(), "01/03 30/09")
        verify(!schedule.validity.isFullYear)
        compare(schedule.getTasks(), null)
    }

    function test_taskIsAbstract() {
        let reason = ""
        try {
            Qt.createQmlObject("import Core.Models 1.0; Task {}", this, "abstract")
        } catch (error) {
            reason = error.qmlErrors[0].message
        }
        compare(reason, "Use AstroTask or CronTask instead")
    }
}
