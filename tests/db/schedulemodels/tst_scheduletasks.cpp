// The tasks of a time schedule and their list: times and display names, the
// text of their recurrence, what save writes, ids, order and conversion.

#include "scheduleproject.h"

#include <schedulemodels/astrotask.h>
#include <schedulemodels/crontask.h>
#include <schedulemodels/schedule.h>
#include <schedulemodels/tasklist.h>
#include <storecore/storeregistration.h>

#include <database/definition/type_object.h>
#include <database/definition/type_sun.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace scheduletest;
using database::definition::type_object_t;
using database::definition::type_sun_t;

namespace {

// Builds a stored cron object with the given minute and hour, "*" in the other four pattern fields
// and the whole year as validity. The parent owns the result, so callers need not delete it.
ps_object_cron_t* cronAt(const QString& minute, const QString& hour, QObject* parent)
{
    // The empty action map lives only until this function returns, so the constructor has to be
    // finished with the pointer by then. astroAt relies on the same.
    const ps_objects_map none;
    return new ps_object_cron_t(minute, hour, "*", "*", "*", "*", "01/01", "31/12", &none, parent);
}

// The sun counterpart of cronAt: an event and an offset in minutes take the place of minute and
// hour, while the date fields and the validity start out the same.
ps_object_astro_t* astroAt(const type_sun_t& sun, int offset, QObject* parent)
{
    const ps_objects_map none;
    return new ps_object_astro_t(sun, offset, "*", "*", "*", "*", "01/01", "31/12", &none, parent);
}

// Objects released with deleteLater stay alive while a test function runs, because control does
// not get back to an event loop. Sending the pending deletes by hand, for all receivers, lets a
// test check at a chosen point what was released and what was kept.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every test builds its own tasks or schedule, so the order of the tests does not matter. Stored
// objects parented to the fixture live until it is destroyed and so outlast the stack tasks that
// point to them.
class TstScheduleTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void cronTimes_data();
    void cronTimes();
    void astroDisplayNames_data();
    void astroDisplayNames();
    void demoTasksNameTheirActions();
    void storedSunEventReads_data();
    void storedSunEventReads();
    void astroEventAndOffsetWaitForSave();
    void cronValidityFallsBackToTheSchedule_data();
    void cronValidityFallsBackToTheSchedule();
    void savedPatternTrimsEachField();
    void actionsHandedOverAreReleasedOnlyWhenDropped();
    void recurrenceTexts_data();
    void recurrenceTexts();
    void validityRangeTexts();
    void newTasksTakeTheNextId();
    void rowsInKeyTextOrderCronFirst();
    void validityFromTheFirstTask_data();
    void validityFromTheFirstTask();
    void conversionKeepsIdRowAndActions();
    void conversionToTheSameKindKeepsTheTask();
    void removeOutsideTheRowsChangesNothing();
};

void TstScheduleTasks::cronTimes_data()
{
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("quickInfo");
    // Both numbers are padded to two digits, and the hour comes first although the minute is the
    // first column: minute 5 and hour 7 read as 07:05.
    QTest::newRow("07:05") << "5"
                           << "7"
                           << "07:05";
    QTest::newRow("any time reads as midnight") << "*"
                                                << "*"
                                                << "00:00";
    QTest::newRow("blanks around numbers") << " 30"
                                           << "23 "
                                           << "23:30";
}

void TstScheduleTasks::cronTimes()
{
    QFETCH(QString, minute);
    QFETCH(QString, hour);
    QFETCH(QString, quickInfo);
    // The task lives on the stack and still has a parent. That works because it is destroyed first
    // and then takes itself out of the parent's list of children.
    CronTask task(nullptr, "1", cronAt("0", "0", this), this);
    QSignalSpy quick(&task, &Task::quickInfoChanged);
    QSignalSpy display(&task, &Task::displayNameChanged);
    task.setMinute(minute);
    task.setHour(hour);
    // Read once through the getter and once through the property system by name, as QML does, so
    // that a renamed or missing property shows up here as well.
    QCOMPARE(task.getQuickInfo(), quickInfo);
    QCOMPARE(task.property("quickInfo").toString(), quickInfo);
    // No actions: nothing before the separator.
    QCOMPARE(task.getDisplayName(), " - " + quickInfo);
    // One signal for the minute and one for the hour. The "any time" row expects two as well,
    // although it ends at 00:00, the time the task started with: the signals follow the fields,
    // not the resulting text.
    QCOMPARE(quick.count(), 2);
    QCOMPARE(display.count(), 2);

    // Setting the value already held must stay silent. The hour is compared as given, blanks
    // included: "23 " after "23 " is no change.
    task.setHour(hour);
    QCOMPARE(quick.count(), 2);
}

void TstScheduleTasks::astroDisplayNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("sunrise on time") << int(AstroTask::DAY_ARC_SUNRISE) << 0 << " - sunrise +00:00";
    // The offset is in minutes and is shown as sign, hours and minutes: 125 is 2 hours and 5
    // minutes, so +02:05.
    QTest::newRow("sunrise +02:05") << int(AstroTask::DAY_ARC_SUNRISE) << 125 << " - sunrise +02:05";
    QTest::newRow("sunrise -01:30") << int(AstroTask::DAY_ARC_SUNRISE) << -90 << " - sunrise -01:30";
    // With less than an hour the hour part is 0 and cannot carry the sign, so the minus has to be
    // written separately: -45 must read -00:45, not 00:45.
    QTest::newRow("sunset -00:45") << int(AstroTask::DAY_ARC_SUNSET) << -45 << " - sunset -00:45";
}

void TstScheduleTasks::astroDisplayNames()
{
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(QString, displayName);
    AstroTask task(nullptr, "1", astroAt(type_sun_t::sunrise, 0, this), this);
    task.setType(AstroTask::DayArc(type));
    task.setOffset(offset);
    QCOMPARE(task.getDisplayName(), displayName);
    // The quick info holds just the event. The offset appears only in the display name, so the two
    // texts differ for a sun task even when it has no actions.
    QCOMPARE(task.getQuickInfo(), type == AstroTask::DAY_ARC_SUNSET ? QString("sunset") : QString("sunrise"));
}

void TstScheduleTasks::demoTasksNameTheirActions()
{
    Project project;
    ps_object_scheduler_t* stored = project.schedulers->getInstanceByKey("3");
    // The same key, "3", is used to fetch the stored scheduler and to name the schedule. The
    // element is the one whose actions the tasks switch, and the tasks hand it back below.
    Schedule schedule(&project, project.element(kGardenLights), "3", stored, nullptr);
    TaskList* tasks = schedule.getTasks();
    QCOMPARE(tasks->rowCount(), 2);
    // The text before the separator comes from the stored actions, here "Off" and "On". Row 0 is
    // the cron task and row 1 the sun task, as cron rows come first.
    QCOMPARE(tasks->index(0).data(TaskList::ROLE_DISPLAY_NAME).toString(), "Off - 23:30");
    QCOMPARE(tasks->index(1).data(TaskList::ROLE_DISPLAY_NAME).toString(), "On - sunset +00:10");
    QCOMPARE(tasks->getTaskAtIndex(1)->getElement(), project.element(kGardenLights));
    QCOMPARE(tasks->getTaskAtIndex(1)->getSchedule(), &schedule);
}

void TstScheduleTasks::storedSunEventReads_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("type");
    QTest::newRow("sunrise") << "sunrise" << int(AstroTask::DAY_ARC_SUNRISE);
    QTest::newRow("old spelling sunrice") << "sunrice" << int(AstroTask::DAY_ARC_SUNRISE);
    QTest::newRow("sunset") << "sunset" << int(AstroTask::DAY_ARC_SUNSET);
    // The stored text is compared exactly. "Sunset" with a capital letter is not recognised and
    // ends, like any unknown word, at sunrise, the fallback.
    QTest::newRow("case counts") << "Sunset" << int(AstroTask::DAY_ARC_SUNRISE);
    QTest::newRow("unknown") << "noon" << int(AstroTask::DAY_ARC_SUNRISE);
}

void TstScheduleTasks::storedSunEventReads()
{
    QFETCH(QString, stored);
    QFETCH(int, type);
    auto* astro = astroAt(type_sun_t::sunrise, 0, this);
    // The object is made with a valid event and then given the raw text, so the task meets
    // spellings such as "sunrice" or "noon" the way they would come from stored data.
    astro->setType(stored);
    AstroTask task(nullptr, "1", astro, this);
    QCOMPARE(int(task.getType()), type);
}

void TstScheduleTasks::astroEventAndOffsetWaitForSave()
{
    auto* astro = astroAt(type_sun_t::sunrise, 15, this);
    AstroTask task(nullptr, "1", astro, this);
    QSignalSpy type(&task, &AstroTask::typeChanged);
    QSignalSpy offset(&task, &AstroTask::offsetChanged);

    // Three calls that must change nothing: the event already held, the offset already held, and
    // 7, which is no DayArc value and has to be ignored instead of being stored.
    task.setType(AstroTask::DAY_ARC_SUNRISE);
    task.setOffset(15);
    task.setType(AstroTask::DayArc(7));
    QCOMPARE(type.count(), 0);
    QCOMPARE(offset.count(), 0);
    QCOMPARE(task.getType(), AstroTask::DAY_ARC_SUNRISE);

    task.setType(AstroTask::DAY_ARC_SUNSET);
    task.setOffset(-90);
    QCOMPARE(type.count(), 1);
    QCOMPARE(offset.count(), 1);
    // The setters change the task alone. Until save runs, the stored object keeps sunrise and 15,
    // so an edit can be given up without touching the stored data.
    QCOMPARE(astro->getType(), QString("sunrise"));
    QCOMPARE(astro->getOffset(), 15);

    ValidityRange range;
    task.save(range);
    QCOMPARE(astro->getType(), type_sun_t::sunset.ToString());
    QCOMPARE(astro->getOffset(), -90);
    // Only the event and the offset: the sun gives the time.
    QCOMPARE(astro->getPattern(), QString("* * * * * *"));
}

void TstScheduleTasks::cronValidityFallsBackToTheSchedule_data()
{
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // A stored validity counts only if it splits into exactly two parts. With none, one or three
    // parts neither half is used, and both dates come from the schedule: 01/06 and 31/08.
    QTest::newRow("two parts") << "01/03 30/09"
                               << "01/03"
                               << "30/09";
    QTest::newRow("empty") << ""
                           << "01/06"
                           << "31/08";
    QTest::newRow("one part") << "01/03"
                              << "01/06"
                              << "31/08";
    QTest::newRow("three parts") << "01/03 30/09 x"
                                 << "01/06"
                                 << "31/08";
}

void TstScheduleTasks::cronValidityFallsBackToTheSchedule()
{
    QFETCH(QString, validity);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // No stored scheduler is needed here. The schedule serves only as the source of the fallback
    // range, which is set before the task is made.
    Schedule schedule;
    ValidityRange summer;
    summer.fromDay = 1;
    summer.fromMonth = 6;
    summer.untilDay = 31;
    summer.untilMonth = 8;
    schedule.setValidity(summer);
    auto* cron = cronAt("0", "7", this);
    cron->setValidity(validity);
    CronTask task(&schedule, "1", cron, this);
    QCOMPARE(task.getFrom(), from);
    QCOMPARE(task.getTo(), to);
}

void TstScheduleTasks::savedPatternTrimsEachField()
{
    auto* cron = cronAt("0", "0", this);
    CronTask task(nullptr, "1", cron, this);
    // The blanks around "5" and after "1,5" must be gone in the saved pattern, because a blank is
    // also what separates the fields there.
    task.setMinute(" 5 ");
    task.setHour("7");
    task.setDay("");
    task.setWeekday("1,5 ");
    // The start day is not set and keeps its default of 1, so the range is written as 01/03 30/09.
    // The dates come from the range passed to save, not from the task.
    ValidityRange range;
    range.fromMonth = 3;
    range.untilMonth = 9;
    range.untilDay = 30;
    task.save(range);
    // An empty field leaves two blanks in a row, as the core expects six fields.
    QCOMPARE(cron->getPattern(), QString("5 7  * 1,5 *"));
    QCOMPARE(cron->getValidity(), QString("01/03 30/09"));
}

void TstScheduleTasks::actionsHandedOverAreReleasedOnlyWhenDropped()
{
    auto* cron = cronAt("0", "0", this);
    // The stored action is a child of the cron object, while the two handed over later have no
    // parent. The QPointers turn null on deletion, which is how the test sees who was released.
    QPointer<ps_object_t> stored = new ps_object_t(true, 1, 0, type_object_t::item, "63", "1", cron);
    cron->setObjects_list({ { "1", stored } });
    CronTask task(nullptr, "1", cron, this);

    QPointer<ps_object_t> first = new ps_object_t(true, 1, 0, type_object_t::item, "63", "0", nullptr);
    task.setObjects({ { "1", first } });
    QPointer<ps_object_t> second = new ps_object_t(true, 1, 0, type_object_t::item, "63", "1", nullptr);
    // This second hand-over replaces the first before any save. Nothing else refers to the first
    // one by then, so the task has to release it here or it would leak.
    task.setObjects({ { "1", second } });
    flushDeletes();
    // The first hand-over was never stored; the stored action waits for save.
    QVERIFY(!first);
    QVERIFY(stored);
    QCOMPARE(cron->getObjects().value("1"), stored.data());

    ValidityRange range;
    // Saving moves the pending action into the stored object and drops the one it replaces. After
    // the flush the old action is gone, and "1" leads to the second one, still alive.
    task.save(range);
    flushDeletes();
    QVERIFY(!stored);
    QVERIFY(second);
    QCOMPARE(cron->getObjects().value("1"), second.data());
}

void TstScheduleTasks::recurrenceTexts_data()
{
    QTest::addColumn<QStringList>("fields"); // day, month, weekday, year
    QTest::addColumn<QString>("text");
    QTest::newRow("daily") << QStringList { "*", "*", "*", "*" } << "daily";
    QTest::newRow("weekly") << QStringList { "*", "*", "1,5", "*" } << "every MO, FR";
    // Sunday may be written as 0 or as 7. Both are translated one by one and duplicates are not
    // merged, so "0,7" gives SU twice.
    QTest::newRow("Sunday as 0 and 7") << QStringList { "*", "*", "0,7", "*" } << "every SU, SU";
    QTest::newRow("monthly day 15") << QStringList { "15", "*", "*", "*" } << "every 15. day of every month";
    // The days 8 to 14 contain each weekday exactly once, and that is always its second occurrence
    // in the month. The day range together with weekdays therefore reads as "every 2.".
    QTest::newRow("second Monday and Wednesday")
        << QStringList { "8-14", "*", "1,3", "*" } << "every 2. MO, WE of every month";
    QTest::newRow("yearly") << QStringList { "24", "12", "*", "*" } << "every 24. of December";
    // A given year makes the date a single one, so the text starts with "once" instead of "every".
    QTest::newRow("once") << QStringList { "3", "3", "*", "2021" } << "once 3. March 2021";
    // With "*" as the day, the day part is left out of the text instead of being shown as a star.
    // The test below checks this for all rows.
    QTest::newRow("once, any day") << QStringList { "*", "3", "*", "2021" } << "once March 2021";
    QTest::newRow("yearly, any day") << QStringList { "*", "12", "*", "*" } << "every December";
}

void TstScheduleTasks::recurrenceTexts()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    // This constructor takes just a parent. There is no stored object behind the task, and the
    // text is made from the fields set here.
    CronTask task(this);
    task.setDay(fields.at(0));
    task.setMonth(fields.at(1));
    task.setWeekday(fields.at(2));
    task.setYear(fields.at(3));
    QCOMPARE(task.recurrenceText(), text);
    QVERIFY(!task.recurrenceText().contains("*"));
}

void TstScheduleTasks::validityRangeTexts()
{
    ValidityRange range;
    QVERIFY(range.isFullYear());
    QCOMPARE(range.rangeText(), QString("01/01 31/12"));
    // Moving the end by one day, to 30/12, is enough to lose the full year. From here on the range
    // is built up in steps and ends as 01/03 to 30/12.
    range.untilDay = 30;
    QVERIFY(!range.isFullYear());
    range.fromMonth = 3;
    QCOMPARE(range.fromText(), QString("01/03"));
    QCOMPARE(range.untilText(), QString("30/12"));
    QVERIFY(range != ValidityRange());
    // QML reads it as a value through its properties.
    const QVariant asValue = QVariant::fromValue(range);
    QCOMPARE(asValue.typeName(), "ValidityRange");
    QCOMPARE(asValue.value<ValidityRange>(), range);
}

void TstScheduleTasks::newTasksTakeTheNextId()
{
    auto* scheduler = new ps_object_scheduler_t(this);
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    TaskList* tasks = schedule.getTasks();
    // The tester listens to the model's signals and checks the row counts and indexes with every
    // change, so a missing or wrong insert notification fails the test even where no line below
    // asks for it.
    QAbstractItemModelTester tester(tasks, QAbstractItemModelTester::FailureReportingMode::QtTest);

    auto* first = qobject_cast<CronTask*>(tasks->createCronTask());
    QVERIFY(first);
    QCOMPARE(first->getTaskID(), QString("1"));
    QCOMPARE(QStringList({ first->getMinute(), first->getHour(), first->getDay(), first->getMonth(),
                 first->getWeekday(), first->getYear(), first->getFrom(), first->getTo() }),
        QStringList({ "0", "0", "*", "*", "*", "*", "01/01", "31/12" }));

    // The ids are changed to 2, "x" and 10 so that the next one shows how it is found: the highest
    // number plus one. "x" is no number and is passed over, and 10 must beat 2 although it sorts
    // before it as text. The result is 11.
    tasks->getTaskAtIndex(0)->setTaskID("2");
    tasks->createAstroTask()->setTaskID("x");
    tasks->createCronTask()->setTaskID("10");
    auto* next = qobject_cast<AstroTask*>(tasks->createAstroTask());
    QVERIFY(next);
    QCOMPARE(next->getTaskID(), QString("11"));
    QCOMPARE(next->getType(), AstroTask::DAY_ARC_SUNRISE);
    QCOMPARE(tasks->rowCount(), 4);
    QCOMPARE(tasks->index(3).data(TaskList::ROLE_IS_ASTRO).toBool(), true);
}

void TstScheduleTasks::rowsInKeyTextOrderCronFirst()
{
    auto* scheduler = new ps_object_scheduler_t(this);
    // The sun task has key "1", which would come first if both kinds were sorted together. It
    // still ends up last, behind the cron tasks "10" and "9".
    scheduler->setAstro_list({ { "1", astroAt(type_sun_t::sunset, 0, scheduler) } });
    scheduler->setCron_list({ { "9", cronAt("0", "9", scheduler) }, { "10", cronAt("0", "10", scheduler) } });
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    TaskList* tasks = schedule.getTasks();
    QAbstractItemModelTester tester(tasks, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto ids = [tasks] {
        QStringList list;
        for (int row = 0; row < tasks->rowCount(); ++row)
            list << tasks->index(row).data(TaskList::ROLE_TASK_ID).toString();
        return list;
    };
    // The keys are strings, so "10" stands before "9". Code that looks for a row must not expect
    // numeric order.
    QCOMPARE(ids(), QStringList({ "10", "9", "1" }));
    QCOMPARE(tasks->roleNames().value(TaskList::ROLE_IS_ASTRO), QByteArray("isAstro"));

    // A new map from the data-model object rebuilds the rows.
    QSignalSpy reset(tasks, &QAbstractItemModel::modelReset);
    // Only the cron map is replaced. The sun task "1" has to survive the rebuild, and one new map
    // may cause just one reset.
    scheduler->setCron_list({ { "2", cronAt("0", "2", scheduler) } });
    QCOMPARE(reset.count(), 1);
    QCOMPARE(ids(), QStringList({ "2", "1" }));
}

void TstScheduleTasks::validityFromTheFirstTask_data()
{
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("range");
    QTest::newRow("both match") << "01/03 30/09"
                                << "01/03 30/09";
    // The two halves are read separately, and each needs two digits for day and month. "1/3" does
    // not match and leaves the start at its default 01/01, while 30/09 is still taken as the end.
    QTest::newRow("one-digit from keeps 1 and 1") << "1/3 30/09"
                                                  << "01/01 30/09";
    QTest::newRow("nothing matches") << "spring autumn"
                                     << "01/01 31/12";
}

void TstScheduleTasks::validityFromTheFirstTask()
{
    QFETCH(QString, validity);
    QFETCH(QString, range);
    auto* scheduler = new ps_object_scheduler_t(this);
    auto* cron = cronAt("0", "7", scheduler);
    cron->setValidity(validity);
    auto* later = cronAt("0", "8", scheduler);
    // A second task with a different range shows that the first one decides. 05/05 06/06 must not
    // turn up in the result.
    later->setValidity("05/05 06/06");
    scheduler->setCron_list({ { "1", cron }, { "2", later } });
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    // The schedule takes over the range found by its list, so both have to give the same text.
    QCOMPARE(schedule.getTasks()->validity().rangeText(), range);
    QCOMPARE(schedule.getValidity().rangeText(), range);
}

void TstScheduleTasks::conversionKeepsIdRowAndActions()
{
    auto* scheduler = new ps_object_scheduler_t(this);
    auto* cron = cronAt("15", "7", scheduler);
    cron->setValidity("01/03 30/09");
    cron->setWeekday("1,2");
    ps_objects_map actions;
    for (const QString key : { "1", "2", "3" })
        actions.insert(key, new ps_object_t(true, key.toInt(), 0, type_object_t::item, "63", "1", cron));
    cron->setObjects_list(actions);
    // The task to convert has id "3" but sits in row 1, so mixing up id and row would show.
    scheduler->setCron_list({ { "1", cronAt("0", "6", scheduler) }, { "3", cron } });
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    TaskList* tasks = schedule.getTasks();
    QAbstractItemModelTester tester(tasks, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(tasks, &QAbstractItemModel::dataChanged);
    QPointer<Task> before = tasks->getTaskAtIndex(1);

    // The new task takes over the row, the id, the validity and the actions. What describes the
    // old recurrence is not carried over: weekday "1,2" becomes "*", and the offset starts at 0.
    auto* sunset = qobject_cast<AstroTask*>(tasks->changeToAstroSunsetTask(before));
    QVERIFY(sunset);
    QCOMPARE(tasks->getTaskAtIndex(1), sunset);
    QCOMPARE(sunset->getTaskID(), QString("3"));
    QCOMPARE(sunset->getType(), AstroTask::DAY_ARC_SUNSET);
    QCOMPARE(sunset->getOffset(), 0);
    QCOMPARE(QStringList({ sunset->getDay(), sunset->getMonth(), sunset->getWeekday(), sunset->getYear() }),
        QStringList({ "*", "*", "*", "*" }));
    QCOMPARE(sunset->getFrom(), QString("01/03"));
    QCOMPARE(sunset->getTo(), QString("30/09"));
    // The maps hold pointers, so equal maps mean the very same action objects. They change hands
    // instead of being copied and must outlive the old task.
    QCOMPARE(sunset->getObjects(), actions);
    // The row is announced, so a view shows it as a sunset row at once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(tasks->index(1).data(TaskList::ROLE_IS_ASTRO).toBool(), true);
    flushDeletes();
    QVERIFY(!before);

    auto* back = qobject_cast<CronTask*>(tasks->changeToCronTask(sunset));
    QVERIFY(back);
    QCOMPARE(back->getTaskID(), QString("3"));
    // The way back does not restore the former time. The task was at 07:15 before the first
    // conversion and now starts at 00:00.
    QCOMPARE(back->getQuickInfo(), QString("00:00"));
    QCOMPARE(back->getObjects(), actions);
    QCOMPARE(changed.count(), 2);

    // A task of another list is no row here.
    CronTask stranger(this);
    // The stranger belongs to no schedule, so the list finds no row for it, returns null and
    // leaves its own rows alone.
    QCOMPARE(tasks->changeToAstroSunriseTask(&stranger), nullptr);
}

void TstScheduleTasks::conversionToTheSameKindKeepsTheTask()
{
    auto* scheduler = new ps_object_scheduler_t(this);
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    TaskList* tasks = schedule.getTasks();
    Task* cron = tasks->createCronTask();
    Task* astro = tasks->createAstroTask();
    // A cron task that is to become a cron task comes back as the same object, so pointers held by
    // a view stay valid.
    QCOMPARE(tasks->changeToCronTask(cron), cron);
    // Sunrise and sunset are the same kind of task. Changing between them sets the event on the
    // existing object: a new sun task starts at sunrise, goes to sunset here and back below.
    QCOMPARE(tasks->changeToAstroSunsetTask(astro), astro);
    QCOMPARE(qobject_cast<AstroTask*>(astro)->getType(), AstroTask::DAY_ARC_SUNSET);
    QCOMPARE(tasks->changeToAstroSunriseTask(astro), astro);
    QCOMPARE(qobject_cast<AstroTask*>(astro)->getType(), AstroTask::DAY_ARC_SUNRISE);
}

void TstScheduleTasks::removeOutsideTheRowsChangesNothing()
{
    auto* scheduler = new ps_object_scheduler_t(this);
    Schedule schedule(nullptr, nullptr, "1", scheduler, nullptr);
    TaskList* tasks = schedule.getTasks();
    QAbstractItemModelTester tester(tasks, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<Task> task = tasks->createCronTask();
    QSignalSpy removed(tasks, &QAbstractItemModel::rowsRemoved);
    // With one row, 0 is the only valid index. -1 and 1 are the nearest values outside on either
    // side, and neither may announce a removal.
    tasks->removeTaskAtIndex(-1);
    tasks->removeTaskAtIndex(1);
    QCOMPARE(removed.count(), 0);
    // The row disappears at once, but the task object is kept even after the pending deletes have
    // run. Asking for row 0 of the now empty list gives null.
    tasks->removeTaskAtIndex(0);
    QCOMPARE(tasks->rowCount(), 0);
    flushDeletes();
    // A view may still hold the removed task.
    QVERIFY(task);
    QCOMPARE(tasks->getTaskAtIndex(0), nullptr);
}

QTEST_GUILESS_MAIN(TstScheduleTasks)
#include "tst_scheduletasks.moc"
