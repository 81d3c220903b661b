// Schedules and the schedule list of an element over the demo project: rows,
// new ids, what save sends, discarding, removal.

#include "scheduleproject.h"

#include <schedulemodels/astrotask.h>
#include <schedulemodels/crontask.h>
#include <schedulemodels/schedule.h>
#include <schedulemodels/schedulelist.h>
#include <schedulemodels/tasklist.h>
#include <storecore/storeregistration.h>
#include <storemodels/actionslist.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace scheduletest;

namespace {

// Reads the ids through the model role, row by row, so a comparison with an expected list checks
// the order of the rows as well as their content.
QStringList scheduleIds(const ScheduleList& list)
{
    QStringList ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids << list.index(row).data(ScheduleList::ROLE_SCHEDULE_ID).toString();
    return ids;
}

// Every task's "validity" in a schedule as the core receives it.
QStringList sentValidities(const QJsonObject& schedule)
{
    // Cron tasks come first, then astro tasks, each group in the key order of its JSON object. A
    // task without the field adds an empty string, so it still shows up in the comparison.
    QStringList validities;
    for (const char* kind : { "cron_list", "astro_list" }) {
        const QJsonObject tasks = schedule.value(kind).toObject();
        for (const QJsonValue& task : tasks)
            validities << task.toObject().value("validity").toString();
    }
    return validities;
}

} // namespace

// Each test builds its own Project, filled from the demo database, so no test sees the edits of
// another. The Project is declared before the lists over it, which therefore are destroyed first.
class TstSchedules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void rowsAreTheElementsSchedulesInKeyTextOrder();
    void nextIdFromEveryKeyOfTheStore_data();
    void nextIdFromEveryKeyOfTheStore();
    void saveSendsOneScheduleWithTheValidityInEveryTask();
    void discardUndoesNameValidityEventAndOffset();
    void newScheduleBecomesARowBeforeItIsSent();
    void idsSentAndUnansweredAreSkipped();
    void refusedSendKeepsTheScheduleAsItWas();
    void removeSendsDeleteOnlyWhenAsked();
    void refillOfTheStoreRebuildsTheRows();
    void actionListEditsReachTheCoreOnlyThroughSave();
};

void TstSchedules::rowsAreTheElementsSchedulesInKeyTextOrder()
{
    Project project;
    // A local copy of the map: the additions reach the store only with setObjects_list, which has
    // to come before the list is built, as the list takes its rows from the store.
    ps_schedulers_map map = project.schedulers->getObjects_list();
    // Two more schedules of the garden lights, one keyed "10".
    for (const QString key : { "10", "2" }) {
        auto* schedule = new ps_object_scheduler_t(project.schedulers);
        schedule->setId_element(kGardenLights);
        schedule->setName("Extra " + key);
        // The second schedule is stored under "12" and keeps the name "Extra 2". With the demo's
        // "3" the keys sort as text to "10", "12", "3"; sorted as numbers, "3" would come first.
        map.insert(key == "2" ? "12" : key, schedule);
    }
    project.schedulers->setObjects_list(map);

    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(scheduleIds(list), QStringList({ "10", "12", "3" }));
    QCOMPARE(list.index(2).data(ScheduleList::ROLE_NAME).toString(), QString("Garden lights"));
    QCOMPARE(list.index(2).data(ScheduleList::ROLE_ENABLED).toBool(), true);
    QCOMPARE(list.roleNames().value(ScheduleList::ROLE_SCHEDULE_ID), QByteArray("scheduleID"));
    // Schedules of other elements count, but are no rows.
    QCOMPARE(list.totalCount(), 8);
    // Three rows end at index 2, so 3 is the first index past the end and gives a null pointer.
    QCOMPARE(list.getScheduleAtIndex(3), nullptr);

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // One signal covers all three rows. Its third argument holds the changed roles, and only the
    // name is announced.
    list.refresh();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>({ ScheduleList::ROLE_NAME }));
}

void TstSchedules::nextIdFromEveryKeyOfTheStore_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("next");
    // The keys count as 3, 7 and 0, so the highest is 7 and the next id is 8.
    QTest::newRow("a key that is no number counts 0") << QStringList { "3", "7", "abc" } << "8";
    QTest::newRow("empty project") << QStringList {} << "1";
    // As text "9" would be the highest key and give "10", which is already taken; as numbers the
    // highest is 10 and gives "11".
    QTest::newRow("numbers, not text") << QStringList { "2", "10", "9" } << "11";
}

void TstSchedules::nextIdFromEveryKeyOfTheStore()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, next);
    Project project;
    ps_schedulers_map map;
    for (const QString& key : keys) {
        // Of another element: the ids are the project's, not the element's.
        auto* schedule = new ps_object_scheduler_t(project.schedulers);
        schedule->setId_element("999");
        map.insert(key, schedule);
    }
    // Replaces the demo's schedules altogether, so the keys of the data row are the only ones that
    // count for the next id.
    project.schedulers->setObjects_list(map);
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    QCOMPARE(list.rowCount(), 0);
    Schedule* schedule = list.createSchedule(project.element(kGardenLights));
    QCOMPARE(schedule->getScheduleID(), next);
    QCOMPARE(schedule->getEnabled(), true);
    QCOMPARE(schedule->getTasks()->rowCount(), 0);
    QVERIFY(schedule->getValidity().isFullYear());
    // Creating a schedule does not add a row; that happens in save.
    QCOMPARE(list.rowCount(), 0);
}

void TstSchedules::saveSendsOneScheduleWithTheValidityInEveryTask()
{
    Project project;
    ScheduleList list(&project, project.element(kBedroomShutter), nullptr);
    QCOMPARE(scheduleIds(list), QStringList({ "1" }));
    Schedule* schedule = list.getScheduleAtIndex(0);
    QCOMPARE(schedule->getTasks()->rowCount(), 3);
    // The first day is left at its default, which is why the range is sent as "01/03 30/09", day
    // before month.
    ValidityRange summer;
    summer.fromMonth = 3;
    summer.untilMonth = 9;
    summer.untilDay = 30;
    QSignalSpy validity(schedule, &Schedule::validityChanged);
    schedule->setValidity(summer);
    // Setting an equal range again emits nothing, hence the count of 1 after two calls.
    schedule->setValidity(summer);
    QCOMPARE(validity.count(), 1);

    QVERIFY(schedule->save());
    QCOMPARE(project.sent.size(), 1);
    const QJsonObject sent = project.sent.first().second;
    QCOMPARE(project.sent.first().first, QString("1"));
    // One entry each for cron tasks "1" and "2" and astro task "3": the range set once on the
    // schedule is written into every task.
    QCOMPARE(sentValidities(sent), QStringList({ "01/03 30/09", "01/03 30/09", "01/03 30/09" }));
    QCOMPARE(sent.value("id_element").toString(), kBedroomShutter);
    // The permission was not set here, so it has to be carried over from the stored schedule; a
    // newly created one sends 0.
    QCOMPARE(sent.value("permission").toInt(), 4);
    QCOMPARE(sent.value("name").toString(), QString("Bedroom shutter"));
    QCOMPARE(sent.value("cron_list").toObject().value("1").toObject().value("pattern").toString(),
        QString("0 7 * * 1,2,3,4,5 *"));
    QCOMPARE(sent.value("astro_list").toObject().value("3").toObject().value("type").toString(),
        QString("sunset"));

    // Saved again: the same key, the permission of the object built before.
    schedule->setName("Shutter");
    QVERIFY(schedule->save());
    QCOMPARE(project.sent.size(), 2);
    QCOMPARE(project.sent.last().first, QString("1"));
    QCOMPARE(project.sent.last().second.value("permission").toInt(), 4);
    QCOMPARE(project.sent.last().second.value("name").toString(), QString("Shutter"));
    // Saving a schedule that already has a row adds no second one.
    QCOMPARE(list.rowCount(), 1);
}

void TstSchedules::discardUndoesNameValidityEventAndOffset()
{
    Project project;
    ScheduleList list(&project, project.element(kBedroomShutter), nullptr);
    Schedule* schedule = list.getScheduleAtIndex(0);
    // Points into the store, to show below that the edits go to the task models and leave the
    // stored task alone.
    ps_object_astro_t* storedAstro = project.schedulers->getInstanceByKey("1")->getAstro().value("3");

    schedule->setName("Changed");
    schedule->setEnabled(false);
    ValidityRange summer;
    summer.fromMonth = 6;
    schedule->setValidity(summer);
    // The rows hold the cron tasks first, so astro task "3" is at row 2 behind cron tasks "1" and
    // "2".
    auto* astro = qobject_cast<AstroTask*>(schedule->getTasks()->getTaskAtIndex(2));
    QVERIFY(astro);
    astro->setType(AstroTask::DAY_ARC_SUNRISE);
    astro->setOffset(-30);
    qobject_cast<CronTask*>(schedule->getTasks()->getTaskAtIndex(0))->setMinute("45");
    // Removal comes last, because it moves the astro task from row 2 to row 1.
    schedule->getTasks()->removeTaskAtIndex(1);
    QCOMPARE(storedAstro->getType(), QString("sunset"));
    QCOMPARE(storedAstro->getOffset(), 15);

    // The spies start after the edits, so they count only what discarding announces.
    QSignalSpy validity(schedule, &Schedule::validityChanged);
    QSignalSpy name(schedule, &Schedule::nameChanged);
    schedule->discardChanges();
    QCOMPARE(schedule->getName(), QString("Bedroom shutter"));
    QCOMPARE(schedule->getEnabled(), true);
    QVERIFY(schedule->getValidity().isFullYear());
    QCOMPARE(name.count(), 1);
    QCOMPARE(validity.count(), 1);
    TaskList* tasks = schedule->getTasks();
    QCOMPARE(tasks->rowCount(), 3);
    QCOMPARE(tasks->getTaskAtIndex(0)->getQuickInfo(), QString("07:00"));
    // Fetched again from the list, because discarding loads the tasks anew from the stored
    // schedule.
    auto* reloaded = qobject_cast<AstroTask*>(tasks->getTaskAtIndex(2));
    QCOMPARE(reloaded->getType(), AstroTask::DAY_ARC_SUNSET);
    QCOMPARE(reloaded->getOffset(), 15);

    // Discarding with nothing changed still announces the validity.
    schedule->discardChanges();
    QCOMPARE(validity.count(), 2);
    // The name was already back to the stored one, so the second discard does not announce it,
    // unlike the validity.
    QCOMPARE(name.count(), 1);
    QVERIFY(project.sent.isEmpty());
}

void TstSchedules::newScheduleBecomesARowBeforeItIsSent()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Schedule* schedule = list.createSchedule(project.element(kGardenLights));
    // The demo's highest schedule key is 6, whichever element it belongs to, so the next id is 7.
    QCOMPARE(schedule->getScheduleID(), QString("7"));
    schedule->setName("Holidays");
    schedule->getTasks()->createAstroTask();
    QCOMPARE(list.rowCount(), 1);

    int rowsWhenSent = -1;
    // Project calls this hook at the start of addScheduler, so it sees the list as it is at the
    // moment of sending. The initial -1 would remain if nothing were sent.
    project.onSend = [&](const QString&) { rowsWhenSent = list.rowCount(); };
    QVERIFY(schedule->save());
    QCOMPARE(rowsWhenSent, 2);
    // The row holds the very object the editor filled in, not a copy, so pointers to it stay good
    // after saving.
    QCOMPARE(list.getScheduleAtIndex(1), schedule);
    const QJsonObject sent = project.sent.last().second;
    QCOMPARE(project.sent.last().first, QString("7"));
    QCOMPARE(sent.value("id_element").toString(), kGardenLights);
    QCOMPARE(sent.value("permission").toInt(), 0);
    const QJsonObject sunrise = sent.value("astro_list").toObject().value("1").toObject();
    // An astro task left untouched is sent with its defaults: a pattern of six stars and no
    // offset.
    QCOMPARE(sunrise.value("pattern").toString(), QString("* * * * * *"));
    QCOMPARE(sunrise.value("offset").toInt(), 0);

    QVERIFY(schedule->save());
    // The schedule got its row with the first save, so the second one must not insert it again.
    QCOMPARE(list.rowCount(), 2);
}

void TstSchedules::idsSentAndUnansweredAreSkipped()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    Schedule* first = list.createSchedule(project.element(kGardenLights));
    QCOMPARE(first->getScheduleID(), QString("7"));
    // Project only records what is sent, so "7" is now known as sent while the store still ends at
    // "6".
    QVERIFY(first->save());

    // The editor is opened anew before the core answered: the id stays taken.
    ScheduleList reopened(&project, project.element(kGardenLights), nullptr);
    Schedule* second = reopened.createSchedule(project.element(kGardenLights));
    QCOMPARE(second->getScheduleID(), QString("8"));
    QVERIFY(second->save());
    QCOMPARE(project.sent.size(), 2);
    QCOMPARE(project.sent.at(0).first, QString("7"));
    QCOMPARE(project.sent.at(1).first, QString("8"));

    // Answered, the ids are the store's own.
    project.answerLastSent();
    // Only the last one sent, "8", has been answered. The store's highest key is now 8, so the
    // next id is 9.
    QCOMPARE(reopened.createSchedule(project.element(kGardenLights))->getScheduleID(), QString("9"));

    // An unsaved new schedule takes no id from the next one.
    Project other;
    // The second Project holds the demo's schedules afresh; what was sent to the first one must
    // not count here, so the id is 7 again.
    ScheduleList fresh(&other, other.element(kGardenLights), nullptr);
    QCOMPARE(fresh.createSchedule(other.element(kGardenLights))->getScheduleID(), QString("7"));
}

void TstSchedules::refusedSendKeepsTheScheduleAsItWas()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    Schedule* schedule = list.getScheduleAtIndex(0);
    ps_object_scheduler_t* stored = schedule->getScheduler();
    // From here addScheduler returns an empty key, which save has to report as a failure.
    project.refuseSending = true;
    // The expected warning must be announced before the call that logs it; the test also fails if
    // the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be sent"));
    QVERIFY(!schedule->save());
    // A failed save leaves the schedule on its stored object, so it can be discarded or saved
    // again.
    QCOMPARE(schedule->getScheduler(), stored);
    QVERIFY(project.sent.isEmpty());

    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Schedule* fresh = list.createSchedule(project.element(kGardenLights));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be sent"));
    QVERIFY(!fresh->save());
    // A new schedule gets its row before it is sent, so after the refusal the row has to be taken
    // out again: 1, then 2, then 1. The model tester watches both steps.
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.getScheduleAtIndex(0), schedule);
    // Nothing was sent, so the id is still free.
    QCOMPARE(list.createSchedule(project.element(kGardenLights))->getScheduleID(), QString("7"));

    // Built without a manager, so save has nowhere to send to; it warns and returns false,
    // although a Project is installed at this point.
    Schedule orphan;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no database manager"));
    QVERIFY(!orphan.save());
}

void TstSchedules::removeSendsDeleteOnlyWhenAsked()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Saved as "7", this gives the list a second row without any answer from the core.
    list.createSchedule(project.element(kGardenLights))->save();
    QCOMPARE(scheduleIds(list), QStringList({ "3", "7" }));
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

    // With two rows, -1 and 2 lie just outside the valid range 0 to 1; both calls are ignored,
    // even when asked to send a delete.
    list.removeScheduleAtIndex(-1, true);
    list.removeScheduleAtIndex(2, true);
    QCOMPARE(removed.count(), 0);
    QVERIFY(project.deleted.isEmpty());

    QPointer<Schedule> first = list.getScheduleAtIndex(0);
    // Without the second argument the row goes from the list only, and the core is not told.
    list.removeScheduleAtIndex(0);
    QVERIFY(project.deleted.isEmpty());
    // Schedule "7" has moved up to row 0 after the first removal.
    list.removeScheduleAtIndex(0, true);
    QCOMPARE(project.deleted, QStringList({ "7" }));
    QCOMPARE(list.rowCount(), 0);
    // A removed schedule is deleted later, not at once, so whoever still holds it during the call
    // can finish. No event loop runs in this test, so the deferred deletion is carried out by
    // hand.
    QVERIFY(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
}

void TstSchedules::refillOfTheStoreRebuildsTheRows()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<Schedule> before = list.getScheduleAtIndex(0);

    // A single schedule set by the core's answer does not rebuild.
    list.getScheduleAtIndex(0)->save();
    // The answer sets the one schedule under key "3" in the store; the row must keep its object,
    // as an open editor may be working on it.
    project.answerLastSent();
    QCOMPARE(list.getScheduleAtIndex(0), before.data());

    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    ps_schedulers_map map = project.schedulers->getObjects_list();
    // Schedule "3" is the only one of the garden lights, so without it the rebuilt list is empty.
    map.remove("3");
    project.schedulers->setObjects_list(map);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(list.rowCount(), 0);
    // Dropped schedules stay with the list while views may hold them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unlike a removed row, a schedule dropped by a rebuild outlives the handling of deferred
    // deletions.
    QVERIFY(before);
}

void TstSchedules::actionListEditsReachTheCoreOnlyThroughSave()
{
    Project project;
    ScheduleList list(&project, project.element(kGardenLights), nullptr);
    Schedule* schedule = list.getScheduleAtIndex(0);
    Task* off = schedule->getTasks()->getTaskAtIndex(0);
    ps_object_cron_t* storedCron = project.schedulers->getInstanceByKey("3")->getCrons().value("2");
    // The guarded pointer turns null when the action is deleted, which makes the moment of its
    // deletion visible below.
    QPointer<ps_object_t> storedAction = storedCron->getObjects().value("1");

    {
        ActionsList actions(off, nullptr);
        QAbstractItemModelTester tester(&actions, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(actions.rowCount(), 1);
        // The existing action changes from off to on, and the one created next starts as off,
        // which gives "On, Off" in the display name.
        actions.setFunctionValue(0, "on");
        actions.createAction();
        // Writes the edited actions into the task model only; the stored task and the core are not
        // touched yet.
        actions.save();
    }
    QCOMPARE(off->getObjects().size(), 2);
    QCOMPARE(off->getDisplayName(), QString("On, Off - 23:30"));
    // Not saved yet: the stored task still switches off, and discarding returns to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletions have just been carried out, so the stored action was not marked for
    // deletion by the edit.
    QVERIFY(storedAction);
    QCOMPARE(storedCron->getObjects().value("1")->getValue(), QString("0"));
    schedule->discardChanges();
    QCOMPARE(schedule->getTasks()->getTaskAtIndex(0)->getDisplayName(), QString("Off - 23:30"));

    // Discarding has reloaded the tasks, so the task is fetched again and not reached through the
    // earlier pointer.
    Task* again = schedule->getTasks()->getTaskAtIndex(0);
    {
        ActionsList actions(again, nullptr);
        actions.setFunctionValue(0, "on");
        actions.save();
    }
    QVERIFY(schedule->save());
    // Follows the sent schedule down to cron task "2" and its action "1", where on is written as
    // "1" for item "63".
    const QJsonObject sentAction = project.sent.last()
                                       .second.value("cron_list")
                                       .toObject()
                                       .value("2")
                                       .toObject()
                                       .value("objects_list")
                                       .toObject()
                                       .value("1")
                                       .toObject();
    QCOMPARE(sentAction.value("id").toString(), QString("63"));
    QCOMPARE(sentAction.value("value").toString(), QString("1"));
    // The project has not answered here, so it is save itself that puts the new action into the
    // stored task.
    QCOMPARE(storedCron->getObjects().value("1")->getValue(), QString("1"));
    // The replaced stored action goes once nothing points at it any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!storedAction);
}

// The models need no window system, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TstSchedules)
#include "tst_schedules.moc"
