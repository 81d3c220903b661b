// NetMan's change events: what each change of the engine's copy sends to the
// GUI thread, read from the engine's current objects; outgoing packets; the
// engine's errors; the consistency check's progress.

#include "netmanfixture.h"

#include <support/logcapture.h>

#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

// Builds a message as a core would publish it: the place "realtime/items/objects_list/10" becomes
// the topic "status/DB/realtime/items/objects_list/10". The payload may be any JSON value; Null
// stands for a deletion.
QJsonObject status(const QString& place, const QJsonValue& payload)
{
    return QJsonObject { { "topic", "status/DB/" + place }, { "payload", payload } };
}

// Returns what one function logged, in order, each entry as level, space and message. Comparing
// the whole list therefore also proves that the function logged nothing else.
QStringList linesOf(const LogCapture& log, const QString& function)
{
    QStringList lines;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.function == function)
            lines.append(entry.level + ' ' + entry.message);
    }
    return lines;
}

} // namespace

// Changes enter in two ways: through update() on the engine's databases, which shows that the
// engine raises the event, or by calling a NetMan slot directly, which shows what the slot does
// with a message the engine has not applied. The spies are read right after the call, without
// waiting, so the signals must be emitted before the call returns.
class TestNetManChanges : public QObject
{
    Q_OBJECT

private:
    ConfigRoot m_root;
    // Declared after m_root and so destroyed before it, while the folder it was initialized from
    // still exists.
    std::unique_ptr<NetMan> m_netman;

    // The database belongs to the NetMan and is asked for anew on each call, since init() replaces
    // the NetMan; a pointer kept across tests would dangle.
    database::persistent::persistent_t* persistent() const { return m_netman->database()->getPersistent(); }
    database::realtime::realtime_t* realtime() const { return m_netman->database()->getRealtime(); }

private slots:
    // Each test gets the demo project fresh, offline, so that the engine
    // answers itself.
    void init()
    {
        // QtTest runs init() before each data row too, so a row that deletes an object does not
        // disturb the next. If a check here fails, the test function is skipped.
        QVERIFY(m_root.installDemo("1"));
        m_netman = std::make_unique<NetMan>();
        // Set before initialize, so that the timings are in place when it runs.
        m_netman->setTimings(fastTimings());
        m_netman->initialize(
            NetMan::NET_MAN_MODE_OFFLINE, false, "1", m_root.path(), false, QString(), false);
        QCOMPARE(m_netman->getNetManStatus(), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    }
    void cleanup() { m_netman.reset(); }

    // An object the engine holds is sent as it now is; one it no longer
    // holds as an empty object.
    void keyedObjects_data()
    {
        // The place is the topic without "status/DB/", the signal is written in Qt's normalized
        // form, without const, references or spaces, and the slot is the function name looked up
        // in the log. The word ends in a space because the key follows it directly: "Elements "
        // and "12" give "Elements 12 added or modify".
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("word");

        QTest::newRow("element") << "persistent/elements/objects_list"
                                 << "12"
                                 << "processElementChanged(QString,QJsonObject)"
                                 << "onPersistentChangeElement"
                                 << "Elements ";
        QTest::newRow("item") << "persistent/items/objects_list"
                              << "10"
                              << "processItemChanged(QString,QJsonObject)"
                              << "onPersistentChangeItem"
                              << "Item ";
        QTest::newRow("user") << "persistent/users/objects_list"
                              << "2"
                              << "processUserChanged(QString,QJsonObject)"
                              << "onPersistentChangeUser"
                              << "User ";
        QTest::newRow("schedule") << "persistent/schedulers/objects_list"
                                  << "3"
                                  << "processSchedulerChanged(QString,QJsonObject)"
                                  << "onPersistentChangeScheduler"
                                  << "Schedulers ";
        QTest::newRow("scene") << "persistent/scenary/objects_list"
                               << "2"
                               << "processScenaryChanged(QString,QJsonObject)"
                               << "onPersistentChangeScenaryObjects"
                               << "Scenary ";
        QTest::newRow("rule") << "persistent/rules/objects_list"
                              << "4"
                              << "processRuleChanged(QString,QJsonObject)"
                              << "onPersistentChangeRulesObjects"
                              << "Rules ";
        QTest::newRow("notification") << "persistent/notify/objects_list"
                                      << "1"
                                      << "processNotificationChanged(QString,QJsonObject)"
                                      << "onPersistentChangeNotifyObjects"
                                      << "Notification ";
        // The one row whose place does not end in objects_list; its key numbers a bus.
        QTest::newRow("KNX bus") << "persistent/drivers/driver_knx/bus"
                                 << "1"
                                 << "processDriverKnxChanged(QString,QJsonObject)"
                                 << "onPersistentChangeDriverKnxBus"
                                 << "Driver knx ";
    }
    void keyedObjects()
    {
        QFETCH(QString, place);
        QFETCH(QString, key);
        QFETCH(QString, signal);
        QFETCH(QString, slot);
        QFETCH(QString, word);
        LogCapture log(QStringLiteral("net"));
        // The "2" is what the SIGNAL macro puts before a signature, needed here because the signal
        // is chosen by a string at run time. The temporary byte array lives until the spy is
        // constructed, which is long enough.
        QSignalSpy changes(m_netman.get(), ("2" + signal).toLatin1().constData());
        // readPlace takes paths inside the persistent database, so the first level is cut:
        // "persistent/elements/objects_list" with key 12 becomes "elements/objects_list/12".
        const QString path = place.mid(QStringLiteral("persistent/").size()) + '/' + key;
        QJsonObject object = persistent()->readPlace(path).toObject();
        // The key must exist in the demo project; otherwise the first update would add an object
        // instead of changing one.
        QVERIFY(!object.isEmpty());
        // This changes a copy; the engine's object stays as it was until update().
        object.insert("description", "changed by the core");

        QVERIFY(persistent()->update(status(place + '/' + key, object)));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toString(), key);
        // Compared with what the engine holds after the update, not with the payload that was
        // sent.
        QCOMPARE(changes.first().at(1).toJsonObject(), persistent()->readPlace(path).toObject());

        // A null payload deletes the object. The event still carries the key, so the GUI knows
        // which one to drop.
        QVERIFY(persistent()->update(status(place + '/' + key, QJsonValue::Null)));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.last().at(1).toJsonObject(), QJsonObject());
        QCOMPARE(linesOf(log, slot),
            (QStringList { "INFO " + word + key + " added or modify", "INFO " + word + key + " deleted" }));
    }

    void anElementIsSentWithItsClass()
    {
        QSignalSpy changes(m_netman.get(), &NetMan::processElementChanged);
        // The message is empty, so the object can only have been looked up in the engine by its
        // key.
        m_netman->onPersistentChangeElement(QJsonObject(), "1");
        QCOMPARE(
            changes.first().at(1).toJsonObject().value("@class").toString(), QStringLiteral("psoe_room"));
    }

    void sectionsAreSentFromThePayload()
    {
        LogCapture log(QStringLiteral("net"));
        QSignalSpy items(m_netman.get(), &NetMan::processItemsChanged);
        QSignalSpy pages(m_netman.get(), &NetMan::processPageStackChanged);
        QSignalSpy enabled(m_netman.get(), &NetMan::processNotificationEnabledChanged);

        // The slot is called directly, so the engine still holds the demo's items. The empty
        // object in the signal must therefore come from the payload.
        m_netman->onPersistentChangeItems(status("persistent/items/objects_list", QJsonObject()));
        QCOMPARE(items.count(), 1);
        QCOMPARE(items.first().first().toJsonObject(), QJsonObject());
        QCOMPARE(linesOf(log, "onPersistentChangeItems"), QStringList { "INFO Items map cleared " });

        const QJsonObject stack { { "0", QJsonArray { "1", "2" } } };
        QVERIFY(persistent()->update(status("persistent/elements/page_stack", stack)));
        QCOMPARE(pages.last().first().toJsonObject(), stack);
        QVERIFY(linesOf(log, "onPersistentChangePageStack").contains("INFO Page stack added or modify"));

        // A string is no JSON boolean, so "yes" is sent as false.
        m_netman->onPersistentChangeNotifyEnabled(status("persistent/notify/enabled", "yes"));
        QCOMPARE(enabled.last().first().toBool(), false);
        // False goes first, so that the true after it is a change whatever the demo project holds.
        QVERIFY(persistent()->update(status("persistent/notify/enabled", false)));
        QVERIFY(persistent()->update(status("persistent/notify/enabled", true)));
        QCOMPARE(enabled.last().first().toBool(), true);
    }

    // The prefix is what follows "storage/" in the topic, with a leading "objects_list/" left out:
    // "storage/objects_list/guifunction" gives "guifunction", while "storage/a/b" keeps both
    // levels. With nothing after storage, or no storage level at all, it is empty.
    void storagePrefixes_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("prefix");

        QTest::newRow("a prefix") << "status/DB/persistent/storage/objects_list/guifunction"
                                  << "guifunction";
        QTest::newRow("two levels") << "status/DB/persistent/storage/a/b"
                                    << "a/b";
        QTest::newRow("the section") << "status/DB/persistent/storage"
                                     << "";
        QTest::newRow("no storage level") << "status/DB/persistent/general"
                                          << "";
    }
    void storagePrefixes()
    {
        QFETCH(QString, topic);
        QFETCH(QString, prefix);
        QSignalSpy storage(m_netman.get(), &NetMan::processStorageChanged);
        const QJsonObject list { { "1", QJsonObject { { "id", "5" } } } };
        // Only the topic differs between the rows; the payload must come through unchanged as the
        // second argument.
        m_netman->onPersistentChangeStorage(QJsonObject { { "topic", topic }, { "payload", list } });
        QCOMPARE(storage.first(), (QVariantList { prefix, list }));
    }

    void theEngineNamesTheStoragePrefix()
    {
        QSignalSpy storage(m_netman.get(), &NetMan::processStorageChanged);
        const QJsonObject list { { "1", QJsonObject { { "id", "69" }, { "type", "@item" } } } };
        // Here the engine itself passes the topic on, which shows that it keeps the levels the
        // slot cuts the prefix from.
        QVERIFY(persistent()->update(status("persistent/storage/objects_list/guifunction", list)));
        QCOMPARE(storage.last(), (QVariantList { "guifunction", list }));
    }

    // The GUI rebuilds the project only when a field really changed.
    void aWholeProjectReloadsOnlyWhatChanged()
    {
        QSignalSpy reload(m_netman.get(), &NetMan::reloadDb);
        QJsonObject project = persistent()->getJdata();
        // Sending back the project the engine already holds is a valid update, but it must not
        // cause a reload.
        QVERIFY(persistent()->update(status("persistent/DB", project)));
        QCOMPARE(reload.count(), 0);

        QJsonObject general = project.value("general").toObject();
        general.insert("description", "Another house");
        // The changed section is a copy and has to be put back, else the project sent would equal
        // the old one.
        project.insert("general", general);
        QVERIFY(persistent()->update(status("persistent/DB", project)));
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.first().first().toJsonObject(), persistent()->getJdata());
        // The same project a second time: the engine has taken over the new description, so
        // nothing differs and the count stays at 1.
        QVERIFY(persistent()->update(status("persistent/DB", project)));
        QCOMPARE(reload.count(), 1);
    }

    // Tiles get a live value, and a GUI function one of its own items, matched exactly.
    void liveValues()
    {
        LogCapture log(QStringLiteral("net"));
        QStringList order;
        // Both lambdas write to the local list. The context is declared after it and so destroyed
        // first, which ends the connections before the list is gone.
        QObject context;
        // Both signals append to one list, so that their order is checked as well: the tile comes
        // before the function.
        connect(m_netman.get(), &NetMan::datapointEvent, &context,
            [&order](
                const QString& key, const QString& value) { order.append("tile " + key + '=' + value); });
        connect(m_netman.get(), &NetMan::processGuifunctionItemChanged, &context,
            [&order](
                const QString& key, const QString& value) { order.append("function " + key + '=' + value); });
        // Item 10 matches the first key and reaches both signals. Item a1 differs from "A1" in
        // case, so it reaches the tile alone.
        m_netman->updateGuifunctionKeyList({ "10", "A1" });

        QVERIFY(
            realtime()->update(status("realtime/items/objects_list/10", QJsonObject { { "value", "40" } })));
        QVERIFY(
            realtime()->update(status("realtime/items/objects_list/a1", QJsonObject { { "value", "7" } })));
        // A single change to an empty value sends nothing and leaves a warning.
        QVERIFY(
            realtime()->update(status("realtime/items/objects_list/11", QJsonObject { { "value", "" } })));
        // The engine holds no such item, so the slot logs an error and sends nothing.
        m_netman->onRealtimeChangeItem(QJsonObject(), "nowhere");
        QCOMPARE(order, (QStringList { "tile 10=40", "function 10=40", "tile a1=7" }));
        QCOMPARE(linesOf(log, "onRealtimeChangeItem"),
            (QStringList { "WARNING Value item 11 is void", "ERROR No item found nowhere" }));
    }

    // A whole realtime database sends every value, empty ones too.
    void aWholeRealtimeDatabaseSendsEveryValue()
    {
        QSignalSpy values(m_netman.get(), &NetMan::datapointEvent);
        QJsonObject data = realtime()->getJdata();
        QJsonObject items = data.value("items").toObject();
        QJsonObject list = items.value("objects_list").toObject();
        // Item 1 gets an empty value, which liveValues() shows to be held back when it changes
        // alone; here it must be sent.
        list.insert("1", QJsonObject { { "value", "" } });
        list.insert("10", QJsonObject { { "value", "77" } });
        items.insert("objects_list", list);
        data.insert("items", items);
        QVERIFY(realtime()->update(status("realtime/DB", data)));
        // One event for each item in the list, whether or not its value differs from before.
        QCOMPARE(values.count(), list.size());
        QVERIFY(values.contains(QVariantList { "1", "" }));
        QVERIFY(values.contains(QVariantList { "10", "77" }));
    }

    void aWholeRealtimeDatabaseReportsTheInstallation()
    {
        QSignalSpy ids(m_netman.get(), &NetMan::processRtInstallationIdChanged);
        QSignalSpy masters(m_netman.get(), &NetMan::processRtInstallationMasterChanged);
        QSignalSpy users(m_netman.get(), &NetMan::processRtUsersChanged);
        QJsonObject data = realtime()->getJdata();
        QJsonObject installation = data.value("installation").toObject();
        // Just these two fields are changed; the users are left alone, yet their signal must come
        // once as well.
        installation.insert("installation_id", "NEW-0002");
        installation.insert("master", "TD99");
        data.insert("installation", installation);
        QVERIFY(realtime()->update(status("realtime/DB", data)));
        QCOMPARE(ids.count(), 1);
        QCOMPARE(ids.first().first().toString(), QStringLiteral("NEW-0002"));
        QCOMPARE(masters.first().first().toString(), QStringLiteral("TD99"));
        QCOMPARE(users.count(), 1);
    }

    // The panel's notice that a migration is done is no news for the user.
    void theMigrationNoticeIsFilteredFromTheSignalOnly()
    {
        QSignalSpy system(m_netman.get(), &NetMan::processRtSystemNotificationsChanged);
        const QJsonObject notice { { "name", "6001" }, { "message", "Migration done" }, { "read", false } };
        // The update adds the notice to the engine's system notifications, which raises the signal
        // with the whole list, less this notice.
        QVERIFY(realtime()->update(status("realtime/notify/sys_notify/1714600000", notice)));
        QCOMPARE(system.count(), 1);
        const QJsonObject sent = system.first().first().toJsonObject();
        QVERIFY(!sent.contains("1714600000"));
        // The demo's own system notification is still sent, so the filter takes out the one entry
        // and not the list.
        QVERIFY(sent.contains("1714543200"));
        // The engine's copy keeps the notice: first holds the system notifications unfiltered, and
        // second, the other list, is untouched.
        QVERIFY(m_netman->getRtNotifications().first.contains("1714600000"));
        QCOMPARE(m_netman->getRtNotifications().second.keys(), (QStringList { "1714559400", "1714579200" }));
    }

    void scenesSmartButtonAndClock()
    {
        LogCapture log(QStringLiteral("net"));
        QSignalSpy scenes(m_netman.get(), &NetMan::processRtScenaryStatusChanged);
        QSignalSpy smartbutton(m_netman.get(), &NetMan::processRtScenarySmartbuttonStatusChanged);
        QSignalSpy clock(m_netman.get(), &NetMan::processRtSystemDateTime);

        QVERIFY(realtime()->update(
            status("realtime/scenary/objects_list/2", QJsonObject { { "execution", true } })));
        QCOMPARE(scenes.last(), (QVariantList { "2", true }));
        // Called directly with a key the engine does not hold: the slot logs an error and stops.
        m_netman->onRealtimeChangeScenaryObjects(QJsonObject(), "9");
        QCOMPARE(linesOf(log, "onRealtimeChangeScenaryObjects"),
            QStringList {
                "ERROR Proccessing realtime scenary event for key 9 failed, key not found; aborting" });

        QVERIFY(realtime()->update(
            status("realtime/smartbutton", QJsonObject { { "state", "rec" }, { "rec_scena", "3" } })));
        // The signal gives the scene first and the state second, the reverse of how the payload
        // above lists them.
        QCOMPARE(smartbutton.last(), (QVariantList { "3", "rec" }));

        // A text that is no date must not reach the clock. The result of update() is left open
        // here; only the missing signal counts.
        realtime()->update(status("realtime/system/datetime", "not a date"));
        QCOMPARE(clock.count(), 0);
        QVERIFY(realtime()->update(status("realtime/system/datetime", "2024-05-02T07:00:00")));
        QCOMPARE(clock.count(), 1);
        // The text names no time zone, and the hour must arrive as written, not shifted.
        QCOMPARE(clock.first().first().toDateTime().time().hour(), 7);
    }

    void presenceSimulationErrorsReachTheGui()
    {
        QSignalSpy errors(m_netman.get(), &NetMan::processPresenceSimulationError);
        // Each handler has its own code: -1001 for a missing object, with an empty text, -1002 for
        // a bad object and -1003 for a failed update. The last two pass on the error text; the
        // topic given to the third is not sent.
        m_netman->onPresenceSimulationObjectNotExist(QJsonObject());
        m_netman->onPresenceSimulationObjectError(QJsonObject(), "bad object");
        m_netman->onPresenceSimulationErrorUpdateChangeDatabase(
            "status/DB/presencesimulation/x", "bad update");
        QCOMPARE(errors.count(), 3);
        QCOMPARE(errors.at(0), (QVariantList { -1001, "" }));
        QCOMPARE(errors.at(1), (QVariantList { -1002, "bad object" }));
        QCOMPARE(errors.at(2), (QVariantList { -1003, "bad update" }));
    }

    void theConsistencyCheckIsTimed()
    {
        LogCapture log(QStringLiteral("net"));
        // The two checks log in different words under their own function names, so each is looked
        // up separately. At step 0 both the step's time and the total are 0 sec.
        m_netman->onPersistentConsistencyStep(0, 3, "items", "ok");
        m_netman->onRealtimeConsistencyStep(0, 2, "scenary", "synchronised");
        QCOMPARE(linesOf(log, "onPersistentConsistencyStep"),
            QStringList { "INFO Consistency check step 0/3 items: ok 0 sec tot: 0 sec" });
        QCOMPARE(linesOf(log, "onRealtimeConsistencyStep"),
            QStringList { "INFO Consistency realtime sync step 0/2 scenary: synchronised 0 sec tot: 0 sec" });
    }

    // Offline the engine answers a request itself; its packet reaches nobody.
    void anOfflineRequestIsPublishedAndAnsweredLocally()
    {
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        QSignalSpy values(m_netman.get(), &NetMan::datapointEvent);
        m_netman->datapointCmd("10", "25");
        QCOMPARE(published.count(), 1);
        // The request names the same place as the answering status, but under "request/DB/"
        // instead of "status/DB/".
        QCOMPARE(published.first().first().toJsonObject().value("topic").toString(),
            QStringLiteral("request/DB/realtime/items/objects_list/10"));
        // The value comes back exactly once, although no core or broker takes part.
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first(), (QVariantList { "10", "25" }));
    }
};

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestNetManChanges)
#include "tst_netman_changes.moc"
