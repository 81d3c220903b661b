/*
 * Feeds status packets to databases loaded with demo data and checks which signals fire, what the
 * live objects hold afterwards and what the section hashes come to. Most tests send a topic and
 * payload, wrapped by packet(), into update() and read the signals back through a
 * signal_recorder_t or a QSignalSpy, which must exist before the update it is to witness. Others
 * look at loading itself: versions and shapes that are refused, and the consistency steps that
 * arrive after a load once the event loop runs. The last one does the same for the presence
 * simulation, where the topic path also names the moment.
 */
#include "engine_test_support.h"

#include <QtTest>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using database::realtime::realtime_t;

// Status messages of the realtime and presence-simulation databases.
class tst_engine_realtime : public QObject
{
    Q_OBJECT

private:
    // Builds a new client database for each call, so no test row sees the changes of another. Just
    // the realtime part is loaded; the project stays as constructed.
    std::unique_ptr<database_t> loadedDemo()
    {
        auto db = std::make_unique<database_t>(service_t::client, type_brand_t::Velko);
        // Starts at a value other than 0, so that a load that does not write the result is noticed
        // too.
        int error = -99;
        db->getRealtime()->loadFromJson(demoRealtime(), 1, error);
        // QVERIFY returns without a value and so cannot be used in this function; qFatal ends the
        // run instead.
        if (error != 0)
            qFatal("demo realtime database not loaded: %d", error);
        return db;
    }

private slots:
    void statusFiresExactlyItsSignal_data()
    {
        // Each list of signals is complete: a signal that is missing from it fails the row just as
        // an expected one that stays silent.
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<QStringList>("signalsFired");

        // Every row expects this general signal beside the specific ones, so it is joined to each
        // list.
        const QStringList updated { "onRealtimeUpdatedDatabase" };
        QTest::newRow("item value") << "status/DB/realtime/items/objects_list/10"
                                    << QJsonValue(QJsonObject { { "value", "77" } })
                                    << (updated + QStringList { "onRealtimeChangeItem" });
        // The same value addressed one level deeper, with a bare string as payload, still counts
        // as a change of item 10.
        QTest::newRow("item value level")
            << "status/DB/realtime/items/objects_list/10/value" << QJsonValue("77")
            << (updated + QStringList { "onRealtimeChangeItem" });
        QTest::newRow("scene state") << "status/DB/realtime/scenary/objects_list/1"
                                     << QJsonValue(QJsonObject { { "execution", true } })
                                     << (updated + QStringList { "onRealtimeChangeScenaryObjects" });
        QTest::newRow("date and time")
            << "status/DB/realtime/system/datetime" << QJsonValue("2024-05-02T10:00:00")
            << (updated + QStringList { "onRealtimeChangeSystemDateTime" });
        // A status for a whole section fires the signals of its parts. The connections are told as
        // well, though the payload holds nothing but the date and time.
        QTest::newRow("system section")
            << "status/DB/realtime/system"
            << QJsonValue(QJsonObject { { "datetime", "2024-05-02T10:00:00" } })
            << (updated
                   + QStringList { "onRealtimeChangeSystemDateTime", "onRealtimeChangeSystemConnections" });
        QTest::newRow("cloud token") << "status/DB/realtime/installation/cloud/cloud_api_token"
                                     << QJsonValue("abc")
                                     << (updated + QStringList { "onRealtimeChangeInstallation" });
        QTest::newRow("client device")
            << "status/DB/realtime/installation/mqtt_devices/1/enabled" << QJsonValue(false)
            << (updated + QStringList { "onRealtimeChangeInstallationMqttDevice" });
        QTest::newRow("knx interfaces")
            << "status/DB/realtime/drivers/driver_knx/interfaces" << QJsonValue(QJsonArray())
            << (updated + QStringList { "onRealtimeChangeDriverInterfacesKnx" });
        QTest::newRow("baos status") << "status/DB/realtime/drivers/driver_baos/status/1"
                                     << QJsonValue(QJsonObject { { "loop_execution", false } })
                                     << (updated + QStringList { "onRealtimeChangeDriverStatusBaos" });
        // Replacing everything is told once for the whole database, with no signal per section,
        // and is the one row that also expects a save request.
        QTest::newRow("whole database")
            << "status/DB/realtime/DB" << QJsonValue(demoRealtime())
            << (updated + QStringList { "onRealtimeChangeDatabase", "onSaveRequest", "databaseReplaced" });
    }

    void statusFiresExactlyItsSignal()
    {
        QFETCH(QString, topic);
        QFETCH(QJsonValue, payload);
        QFETCH(QStringList, signalsFired);
        // The recorder is made after the load, so signals fired by loading are not counted.
        auto db = loadedDemo();
        signal_recorder_t recorder(db->getRealtime());

        QVERIFY(db->getRealtime()->update(packet(topic, payload)));

        QStringList expected = signalsFired;
        // The recorder's map gives its keys in sorted order, so the expected names have to be
        // sorted before the lists can be equal.
        expected.sort();
        QCOMPARE(recorder.fired().keys(), expected);
    }

    void itemValueIsUpdatedInPlace()
    {
        // Whoever holds a pointer to an item must be able to keep it across a value update. The
        // test therefore takes the pointer first and watches that very object.
        auto db = loadedDemo();
        auto* item = db->getRealtime()->getData()->getItems()->list("10");
        QSignalSpy valueChanged(item, &database::realtime::objects::rt_object_item_t::valueChanged);
        QSignalSpy itemChanged(db->getRealtime(), &realtime_t::onRealtimeChangeItem);

        QVERIFY(db->getRealtime()->update(
            packet("status/DB/realtime/items/objects_list/10", QJsonObject { { "value", "3" } })));

        // The same address as before shows that the update wrote into the existing object rather
        // than putting a new one in its place.
        QCOMPARE(db->getRealtime()->getData()->getItems()->list("10"), item);
        QCOMPARE(item->getValue(), QStringLiteral("3"));
        QCOMPARE(valueChanged.size(), 1);
        // The second argument of the signal is the key of the item, the last part of the topic.
        QCOMPARE(itemChanged.first().at(1).toString(), QStringLiteral("10"));
    }

    // The item hashes are kept entry by entry: after many single changes
    // they equal those of the same data hashed whole.
    void keptHashesEqualWholeHashes()
    {
        auto db = loadedDemo();
        realtime_t* realtime = db->getRealtime();
        // Taken before any change, as the mark against which changed and unchanged sections are
        // told apart below.
        const QMap<QString, QString> start = realtime->getHashList();
        const QStringList keys = realtime->getData()->getItems()->getObjects().keys();
        for (int i = 0; i < 200; ++i) {
            // The index wraps around, so the rounds go through the items again and again. With 10
            // items, round 13 would give the item at index 3 the value "13".
            const QString key = keys.at(i % keys.size());
            QVERIFY(realtime->update(packet("status/DB/realtime/items/objects_list/" + key,
                QJsonObject { { "value", QString::number(i) } })));
            // Asks for the hashes at rounds 0, 7, 14 and so on, so that later changes have to be
            // worked into hashes that were already computed.
            if (i % 7 == 0)
                realtime->getHashList();
        }
        // Besides changed values, the hashes have to follow a null payload for an existing key
        // and, next, a key that was not there before.
        QVERIFY(
            realtime->update(packet("status/DB/realtime/items/objects_list/" + keys.first(), QJsonValue())));
        QVERIFY(realtime->update(
            packet("status/DB/realtime/items/objects_list/new", QJsonObject { { "value", "1" } })));
        const QMap<QString, QString> kept = realtime->getHashList();
        QVERIFY(kept.value("items") != start.value("items"));
        // No update touched the notifications, so their hash must not have moved.
        QCOMPARE(kept.value("notify"), start.value("notify"));

        // The second database gets the final data in one load, without the history of single
        // changes. Equal hashes therefore show that the entry by entry bookkeeping lost nothing.
        database_t fresh(service_t::client, type_brand_t::Velko);
        int error = -99;
        fresh.getRealtime()->loadFromJson(realtime->getJdata(), 1, error);
        QCOMPARE(error, 0);
        QCOMPARE(fresh.getRealtime()->getHashList(), kept);
    }

    void loadRefusesANewerMajor()
    {
        auto db = loadedDemo();
        const QJsonObject before = db->getRealtime()->getJdata();
        int error = 0;
        // The demo data loads with 1 as this argument; 2 is refused for the version alone.
        db->getRealtime()->loadFromJson(QJsonObject(), 2, error);
        QCOMPARE(error, int(realtime_t::LOAD_ERROR_VERSION_TOO_NEW));
        // Here the version is accepted and the shape is what fails: the items section is an array
        // instead of an object.
        db->getRealtime()->loadFromJson(QJsonObject { { "items", QJsonArray() } }, 1, error);
        QCOMPARE(error, int(realtime_t::LOAD_ERROR_REFUSED));
        // Neither refused load may leave a trace in the data that was there.
        QCOMPARE(db->getRealtime()->getJdata(), before);
    }

    // After a load, every item of the project has a live value to go to. The
    // places it adds are no values a core reported: no item change tells of
    // them, but they are saved.
    void consistencyCheckFollowsALoad()
    {
        database_t db(service_t::offline, type_brand_t::Velko);
        // Both spies are set up before the loads, so that no step can pass unseen.
        QSignalSpy persistentSteps(db.getPersistentConsistency(),
            &database::engine::persistent_consistency_t::onPersistentConsistencyStep);
        QSignalSpy realtimeSteps(db.getRealtimeConsistency(),
            &database::engine::realtime_consistency_t::onRealtimeConsistencyStep);
        QJsonObject project = demoPersistent();
        int error = -99;
        db.getPersistent()->loadFromJson(project, error);
        QJsonObject realtime = demoRealtime();
        QJsonObject items = at(realtime, "items/objects_list").toObject();
        // Item 10 stays in the project but loses its live value, which gives the check something
        // to repair.
        items.remove("10");
        realtime.insert("items", QJsonObject { { "objects_list", items } });
        db.getRealtime()->loadFromJson(realtime, 1, error);
        // Right after the load the place is still missing, since the check runs later from the
        // event loop. Spies made here see what the check does and nothing of the load.
        QVERIFY(!db.getRealtime()->getData()->getItems()->list("10"));
        QSignalSpy itemChanges(db.getRealtime(), &realtime_t::onRealtimeChangeItem);
        QSignalSpy updates(db.getRealtime(), &realtime_t::onRealtimeUpdatedDatabase);

        // Lets the event loop run until the second realtime step has arrived; the persistent steps
        // are complete by then.
        QTRY_COMPARE(realtimeSteps.size(), 2);
        QCOMPARE(persistentSteps.size(), 3);
        // The third argument of a step names the section and the fourth tells which keys were
        // concerned.
        QCOMPARE(realtimeSteps.first().at(2).toString(), QStringLiteral("items"));
        QVERIFY(realtimeSteps.first().at(3).toString().contains("10"));
        QVERIFY(db.getRealtime()->getData()->getItems()->list("10"));
        QCOMPARE(db.getRealtime()->getData()->getItems()->list("10")->getValue(), QString());
        QCOMPARE(itemChanges.count(), 0);
        QVERIFY(!updates.isEmpty());
        // Every item of the project has its live counterpart again, and no surplus ones were made.
        QCOMPARE(db.getRealtime()->getData()->getItems()->getObjects().size(),
            db.getPersistent()->getData()->getItems()->getObjects().size());
    }

    void presenceSimulationSignalsCarryTheMoment()
    {
        database_t db(service_t::client, type_brand_t::Velko);
        auto* presence = db.getPresenceSimulation();
        signal_recorder_t recorder(presence);

        // Nothing was loaded, so the update has to create the day, hour and minute on the way to
        // the action.
        QVERIFY(presence->update(
            packet("status/DB/presencesimulation/week/days/3/hours/7/minutes/15/actions/10", "1")));
        QCOMPARE(recorder.fired().keys(),
            (QStringList { "onPresencesimulationChangeAction", "onPresencesimulationUpdatedDatabase" }));
        const QList<QVariant> action = recorder.arguments("onPresencesimulationChangeAction").first();
        // The first argument is skipped. The rest is the path taken apart: days/3, hours/7,
        // minutes/15 and actions/10 become 3, 7, 15 and the string "10".
        QCOMPARE(action.mid(1), (QList<QVariant> { 3, 7, 15, QStringLiteral("10") }));
        QCOMPARE(presence->getData()->getWeek()->getDays().size(), 1);

        recorder.clear();
        // A null payload deletes the place it is sent to, here the hour with all that lies below
        // it.
        QVERIFY(presence->update(packet("status/DB/presencesimulation/week/days/3/hours/7", QJsonValue())));
        QCOMPARE(
            recorder.arguments("onPresencesimulationChangeHour").first().mid(1), (QList<QVariant> { 3, 7 }));
        QVERIFY(presence->readPlace("week/days/3/hours/7").isUndefined());

        // A whole week tells the days that changed.
        recorder.clear();
        // Day 3 is still there but has lost its only hour, so it equals the day 3 given here. Day
        // 1 is new, and so only day 1 may be reported.
        const QJsonObject week { { "days",
            QJsonObject { { "1", QJsonObject { { "hours", QJsonObject() } } },
                { "3", QJsonObject { { "hours", QJsonObject() } } } } } };
        QVERIFY(presence->update(packet("status/DB/presencesimulation/week", week)));
        QList<int> days;
        for (const auto& arguments : recorder.arguments("onPresencesimulationChangeDay"))
            days << arguments.at(1).toInt();
        QCOMPARE(days, (QList<int> { 1 }));
        QCOMPARE(recorder.fired().value("onPresencesimulationChangeWeek"), 1);
    }
};

// Runs on a QCoreApplication: no display is needed, yet there is an event loop for the test that
// waits.
QTEST_GUILESS_MAIN(tst_engine_realtime)
#include "tst_engine_realtime.moc"
