// The schedule, scene and notification models end to end: the program's
// network manager as a client of tavodesk-testcore --demo on a private
// mosquitto, the real DbMan, and the editing models over it. Each change is
// held by the core, and the lists show what the core answered, not what the
// model sent.

#include "../dbmanchecks/democoreclient.h"

#include <datamodels/connectivitymodel.h>
#include <elementstore/elementstore.h>
#include <libmosquittoproto/protoclient.h>
#include <notifystore/notifystore.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <scenarystore/scenarystore.h>
#include <schedulemodels/astrotask.h>
#include <schedulemodels/schedule.h>
#include <schedulemodels/schedulelist.h>
#include <schedulemodels/tasklist.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/actionslist.h>
#include <storemodels/rtnotificationsmodel.h>
#include <theme/theme.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace checks;
using namespace netmantest;
using database::persistent::objects::ps_object_element_t;

namespace {

// Garden lights: an on/off element of the demo (item "63") with one schedule
// and one scene ("Good night", whose notification step raises "Good night").
const QString GARDEN_LIGHTS = QStringLiteral("60");
const QString GARDEN_ITEM = QStringLiteral("63");
const QString GARDEN_ROOM = QStringLiteral("6");
const QString GOOD_NIGHT_SCENE = QStringLiteral("4");
const QString GOOD_NIGHT = QStringLiteral("Good night");

// The databases the core sends a client that announces itself ready: what
// the core holds at that moment, independent of the program under test.
// Each reader is a new client, so that no broker session hands it statuses
// queued for an earlier one.
QPair<QJsonObject, QJsonObject> heldByCore(const testsupport::MosquittoBroker& broker)
{
    static int readers = 0;
    const QJsonObject config {
        { "global",
            QJsonObject { { "host", broker.host() }, { "port", broker.port() },
                { "installation_id", INSTALLATION }, { "autoconnect", false } } },
        { "connect", QJsonObject { { "keepalive", 10 } } },
    };
    comunication::protoclient_t reader(
        "1.0.22", config, QStringLiteral("client@reader%1").arg(++readers), false);
    QJsonObject persistent;
    QJsonObject realtime;
    const auto keepWhole = [](QJsonObject* kept) {
        return [kept](const QJsonObject& packet) {
            if (packet.value("topic").toString().endsWith("/DB"))
                *kept = packet.value("payload").toObject();
        };
    };
    QObject::connect(
        &reader, &comunication::protoclient_t::onDatabasePersistentStatus, &reader, keepWhole(&persistent));
    QObject::connect(
        &reader, &comunication::protoclient_t::onDatabaseRealtimeStatus, &reader, keepWhole(&realtime));
    if (reader.connect(QString(), true) != 0
        || !QTest::qWaitFor([&] { return !persistent.isEmpty() && !realtime.isEmpty(); }, WAIT_MS))
        return {};
    return { persistent, realtime };
}

QJsonValue at(const QJsonObject& json, const QString& path)
{
    QJsonValue value = json;
    for (const QString& key : path.split('/'))
        value = value.toObject().value(key);
    return value;
}

// The row of the user notification raised under key, -1 when the model has none.
int rowOfUserNotification(const RtNotificationsModel& model, const QString& key)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row), RtNotificationsModel::TYPE).toString() == QLatin1String("user")
            && model.data(model.index(row), RtNotificationsModel::UNIXTIMESTAMP).toString() == key)
            return row;
    }
    return -1;
}

} // namespace

class TestScheduleCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(client.start());
        NetMan* netman = client.thread->netman;
        QVERIFY(data.isValid());
        QVERIFY(QDir().mkpath(data.path() + "/conf/1"));
        db = std::make_unique<DbMan>();
        db->setData_root(data.path() + "/");
        db->setConf_root(data.path() + "/conf/");
        db->setDevice_key("1");
        db->setTheme_manager(&theme);
        theme.setCurrentUserPermission("99", DbMan::PERMISSION_ADMIN);
        db->setNetworkManager(netman);
        db->connectivity()->setStatus(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        connect(netman, &NetMan::connectStatusChanged, db->connectivity(), &ConnectivityModel::setStatus);
        db->connectNetMan();
        db->createDatabase(client.loaded);
        QVERIFY(db->element_store()->getObjects_list().contains(GARDEN_LIGHTS));
    }

    void cleanupTestCase()
    {
        db->disconnectNetMan();
        db.reset();
        flushDeletes();
    }

    // A new schedule with a sunset task: the list that saved it shows it once,
    // the store takes the core's answer, and the list the editor makes on its
    // next opening shows the core's schedule, event and offset, not clock times.
    void savedScheduleComesBackFromTheCore()
    {
        ps_object_element_t* lights = db->element_store()->getObjects_list().value(GARDEN_LIGHTS);
        ScheduleList list(db.get(), lights, nullptr);
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int before = list.rowCount();

        Schedule* schedule = list.createSchedule(lights);
        const QString id = schedule->getScheduleID();
        QVERIFY(!db->scheduler_store()->getObjects_list().contains(id));
        schedule->setName("Evening lights");
        TaskList* tasks = schedule->getTasks();
        auto* sunset = qobject_cast<AstroTask*>(tasks->changeToAstroSunsetTask(tasks->createAstroTask()));
        QVERIFY(sunset);
        sunset->setOffset(-90);
        {
            ActionsList actions(sunset, nullptr);
            actions.createAction();
            actions.setFunctionValue(0, "on");
            actions.save();
        }
        QVERIFY(schedule->save());
        // Sent, not yet answered: the store has nothing under the id.
        QVERIFY(!db->scheduler_store()->getObjects_list().contains(id));
        QCOMPARE(list.rowCount(), before + 1);

        QTRY_VERIFY_WITH_TIMEOUT(db->scheduler_store()->getObjects_list().contains(id), WAIT_MS);
        QCOMPARE(list.rowCount(), before + 1);
        ScheduleList reopened(db.get(), lights, nullptr);
        QCOMPARE(reopened.rowCount(), before + 1);
        int row = -1;
        for (int i = 0; i < reopened.rowCount(); ++i) {
            if (reopened.data(reopened.index(i), ScheduleList::ROLE_SCHEDULE_ID).toString() == id)
                row = i;
        }
        QVERIFY(row >= 0);
        QCOMPARE(reopened.data(reopened.index(row), ScheduleList::ROLE_NAME).toString(),
            QString("Evening lights"));
        Schedule* shown = reopened.getScheduleAtIndex(row);
        QCOMPARE(shown->getScheduler(), db->scheduler_store()->getObjects_list().value(id));
        QCOMPARE(shown->getTasks()->rowCount(), 1);
        auto* shownTask = qobject_cast<AstroTask*>(shown->getTasks()->getTaskAtIndex(0));
        QVERIFY(shownTask);
        QCOMPARE(shownTask->getType(), AstroTask::DAY_ARC_SUNSET);
        QCOMPARE(shownTask->getOffset(), -90);
        QVERIFY2(shownTask->getDisplayName().endsWith(" - sunset -01:30"),
            qPrintable(shownTask->getDisplayName()));

        const QJsonObject held = heldByCore(client.broker).first;
        const QJsonObject astro = at(held, "schedulers/objects_list/" + id + "/astro_list").toObject();
        QCOMPARE(at(held, "schedulers/objects_list/" + id + "/id_element").toString(), GARDEN_LIGHTS);
        QCOMPARE(astro.size(), 1);
        const QJsonObject task = astro.begin().value().toObject();
        QCOMPARE(task.value("type").toString(), QString("sunset"));
        QCOMPARE(task.value("offset").toInt(), -90);
        QCOMPARE(at(task, "objects_list/1/id").toString(), GARDEN_ITEM);
        QCOMPARE(at(task, "objects_list/1/value").toString(), QString("1"));
    }

    // A new scene: its scene element is added first and waited for, then the
    // scene goes; the scene list and a fresh list show the core's scene.
    void savedSceneComesBackFromTheCore()
    {
        ps_object_element_t* lights = db->element_store()->getObjects_list().value(GARDEN_LIGHTS);
        ScenarioList list(db.get(), lights, nullptr);
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int elementsBefore = db->element_store()->getScenarioElements().size();

        Scenario* scene = list.createScenario();
        const QString id = scene->getScenarioID();
        scene->setName("Garden party");
        scene->getSteps()->addStepFromElement(lights);
        scene->getSteps()->addStepFromNotificationKey("1");
        QVERIFY(scene->save(GARDEN_ROOM));
        // The element came back before the scene was sent.
        QCOMPARE(db->element_store()->getScenarioElements().size(), elementsBefore + 1);
        QTRY_VERIFY_WITH_TIMEOUT(db->scenary_store()->getObjects_list().contains(id), WAIT_MS);

        ScenarioList fresh(db.get(), lights, nullptr);
        QStringList ids;
        for (int row = 0; row < fresh.rowCount(); ++row)
            ids << fresh.data(fresh.index(row), ScenarioList::ROLE_SCENARIO_ID).toString();
        QVERIFY2(ids.contains(id), qPrintable(ids.join(',')));
        const int row = ids.indexOf(id);
        QCOMPARE(fresh.data(fresh.index(row), ScenarioList::ROLE_SCENARIO_NAME).toString(),
            QString("Garden party"));
        QCOMPARE(fresh.data(fresh.index(row), ScenarioList::ROLE_SCENARIO_STEP_COUNT).toInt(), 2);
        QCOMPARE(
            fresh.getScenarioAtIndex(row)->getScenary(), db->scenary_store()->getObjects_list().value(id));
        QCOMPARE(list.rowCount(), fresh.rowCount());

        const QJsonObject held = heldByCore(client.broker).first;
        const QJsonObject steps = at(held, "scenary/objects_list/" + id + "/objects_list").toObject();
        QCOMPARE(steps.size(), 2);
        QStringList kinds;
        for (const QJsonValue& step : steps) {
            kinds << step["type"].toString() + ' ' + step["id"].toString();
            // What makes the core raise the notification when the scene runs.
            if (step["type"] == "@notify")
                QCOMPARE(step["value"].toString(), QString("1"));
        }
        kinds.sort();
        QCOMPARE(kinds, QStringList({ "@item 63", "@notify 1" }));
        QString elementKey;
        const QJsonObject elements = at(held, "elements/objects_list").toObject();
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            if (it.value()["scenario_id"].toString() == id)
                elementKey = it.key();
        }
        QVERIFY(!elementKey.isEmpty());
        QCOMPARE(at(elements, elementKey + "/name").toString(), QString("Garden party"));
        QCOMPARE(at(elements, elementKey + "/rooms").toArray(), QJsonArray({ GARDEN_ROOM }));
    }

    // A scene run makes the core raise its notification; the centre's model
    // shows it, and a read mark shows only when the core has answered it.
    void raisedNotificationIsMarkedReadByTheCore()
    {
        RtNotificationsModel* model = db->notify_store()->getRtModel();
        QVERIFY(model);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QSet<QString> before = [&] {
            QSet<QString> keys;
            for (int row = 0; row < model->rowCount(); ++row)
                keys << model->data(model->index(row), RtNotificationsModel::UNIXTIMESTAMP).toString();
            return keys;
        }();

        db->triggerScenary(GOOD_NIGHT_SCENE, true);
        QString key;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex index = model->index(row);
                    const QString stamp = model->data(index, RtNotificationsModel::UNIXTIMESTAMP).toString();
                    if (!before.contains(stamp)
                        && model->data(index, RtNotificationsModel::NAME) == GOOD_NIGHT)
                        key = stamp;
                }
                return !key.isEmpty();
            }(),
            WAIT_MS);
        int row = rowOfUserNotification(*model, key);
        QVERIFY(row >= 0);
        QCOMPARE(model->data(model->index(row), RtNotificationsModel::READ).toBool(), false);
        QCOMPARE(model->data(model->index(row), RtNotificationsModel::MESSAGE).toString(),
            QString("Good night: the shutters are down and the lights are off"));

        QVERIFY(model->setData(model->index(row), true, RtNotificationsModel::READ));
        // Only asked: the flag is the core's to change.
        QCOMPARE(model->data(model->index(row), RtNotificationsModel::READ).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(
            model->data(model->index(rowOfUserNotification(*model, key)), RtNotificationsModel::READ)
                .toBool(),
            WAIT_MS);

        const QJsonObject realtime = heldByCore(client.broker).second;
        QCOMPARE(at(realtime, "notify/user_notify/" + key + "/read").toBool(), true);
        QCOMPARE(at(realtime, "notify/user_notify/" + key + "/name").toString(), GOOD_NIGHT);
    }

private:
    DemoCoreClient client;
    QTemporaryDir data;
    Theme theme;
    std::unique_ptr<DbMan> db;
};

QTEST_MAIN(TestScheduleCore)
#include "tst_schedulecore.moc"
