// NetMan's requests of the GUI, seen as the packets they leave as: what each
// request sends, what a request that does not read sends (nothing), the
// online check, and the demo's own answers.

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <support/logcapture.h>

#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

// The index must exist, so the tests compare the topics or the count before they look into a
// packet.
QJsonObject packetAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).first().toJsonObject();
}

// Keeps the order of emission, and a packet without a topic adds an empty string. Comparing the
// result with a list therefore checks the number of packets, their topics and their order at once.
QStringList topicsOf(const QSignalSpy& spy)
{
    QStringList topics;
    for (const auto& emission : spy)
        topics.append(emission.first().toJsonObject().value("topic").toString());
    return topics;
}

// Picks the errors logged under exactly this function name, oldest first. An error reported by a
// helper under its own name is not found here.
QStringList errorsOf(const LogCapture& log, const QString& function)
{
    QStringList errors;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.function == function && entry.level == QLatin1String("ERROR"))
            errors.append(entry.message);
    }
    return errors;
}

} // namespace

// Each test function, and each row of a data-driven one, gets a new NetMan from init(). It lives
// in the test's own thread, so slots run directly and onPublish is emitted before the call
// returns; that is why the packets are compared without waiting.
class TestNetManRequests : public QObject
{
    Q_OBJECT

private:
    // Declared before m_netman and so destroyed after it: the directory outlasts the NetMan that
    // works in it. It is shared by all the tests, and init() installs the project into it again
    // each time.
    ConfigRoot m_root;
    std::unique_ptr<NetMan> m_netman;

    // Asks the current NetMan every time. A pointer kept across cleanup() or a replaced m_netman
    // would dangle.
    database::persistent::persistent_t* persistent() const { return m_netman->database()->getPersistent(); }

private slots:
    void init()
    {
        QVERIFY(m_root.installDemo("1"));
        m_netman = std::make_unique<NetMan>();
        // The timings are set before initialize so that they already hold while NetMan starts.
        m_netman->setTimings(fastTimings());
        m_netman->initialize(
            NetMan::NET_MAN_MODE_OFFLINE, false, "1", m_root.path(), false, QString(), false);
        // Compared without waiting: offline, NetMan is initialized by the time the call returns.
        QCOMPARE(m_netman->getNetManStatus(), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    }
    void cleanup() { m_netman.reset(); }

    void keyedRequests_data()
    {
        // One row stands for one kind of object: the slot to call, the place of its collection in
        // the project, and the key of an object the demo project contains. The place serves both
        // to read the object and to build the expected topic.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("key");

        QTest::newRow("element") << "onGuiRequestSetElement"
                                 << "elements/objects_list"
                                 << "12";
        QTest::newRow("item") << "onGuiRequestSetItem"
                              << "items/objects_list"
                              << "10";
        QTest::newRow("user") << "onGuiRequestSetUser"
                              << "users/objects_list"
                              << "2";
        QTest::newRow("schedule") << "onGuiRequestSetScheduler"
                                  << "schedulers/objects_list"
                                  << "3";
        QTest::newRow("scene") << "onGuiRequestSetScenary"
                               << "scenary/objects_list"
                               << "2";
        QTest::newRow("rule") << "onGuiRequestSetRule"
                              << "rules/objects_list"
                              << "4";
        QTest::newRow("notification") << "onGuiRequestSetNotification"
                                      << "notify/objects_list"
                                      << "1";
        QTest::newRow("KNX bus") << "onGuiRequestSetDriverKnx"
                                 << "drivers/driver_knx/bus"
                                 << "1";
    }
    // An object is sent as it is; an empty one deletes.
    void keyedRequests()
    {
        QFETCH(QString, slot);
        QFETCH(QString, place);
        QFETCH(QString, key);
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        // Taken from NetMan's own copy, so it is an object that reads. It must not be empty, or
        // the first call would be a deletion as well and the two packets could not be told apart.
        const QJsonObject object = persistent()->readPlace(place + '/' + key).toObject();
        QVERIFY(!object.isEmpty());

        // Called by name because the slot comes from the data row. invokeMethod returns false when
        // no slot has that name and those arguments, so a mistyped row fails here.
        QVERIFY(QMetaObject::invokeMethod(
            m_netman.get(), qPrintable(slot), Q_ARG(QString, key), Q_ARG(QJsonObject, object)));
        QVERIFY(QMetaObject::invokeMethod(
            m_netman.get(), qPrintable(slot), Q_ARG(QString, key), Q_ARG(QJsonObject, QJsonObject())));
        // For the element row this gives request/DB/persistent/elements/objects_list/12. Setting
        // and deleting share the topic and differ in the payload alone.
        const QString topic = "request/DB/persistent/" + place + '/' + key;
        QCOMPARE(topicsOf(published), (QStringList { topic, topic }));
        QCOMPARE(packetAt(published, 0).value("payload").toObject(), object);
        // A deletion carries an explicit null. A packet with no payload key would fail here, since
        // a missing value is undefined in Qt's JSON, not null.
        QVERIFY(packetAt(published, 1).value("payload").isNull());
    }

    // Only an empty JSON deletes: one that does not read is refused, with a
    // reason, and nothing is sent.
    void requestsThatDoNotReadSendNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("error");

        // The same text is expected for a missing class, an unknown one, one that is no concrete
        // element, and a known one with wrong values. With no class the name is simply empty:
        // "metatype class ; aborting."
        const QString refused = "Cannot deserialize for unregistered metatype class %1; aborting.";
        QTest::newRow("element of no class")
            << "onGuiRequestSetElement" << QJsonObject { { "name", "x" } } << refused.arg("");
        QTest::newRow("element of an unknown class")
            << "onGuiRequestSetElement" << QJsonObject { { "@class", "psoe_toaster" } }
            << refused.arg("psoe_toaster");
        QTest::newRow("an item posing as an element")
            << "onGuiRequestSetElement" << QJsonObject { { "@class", "ps_object_item_t" } }
            << refused.arg("ps_object_item_t");
        QTest::newRow("the generic element")
            << "onGuiRequestSetElement" << QJsonObject { { "@class", "ps_object_element_t" } }
            << refused.arg("ps_object_element_t");
        QTest::newRow("element of wrong values")
            << "onGuiRequestSetElement" << QJsonObject { { "@class", "psoe_onoff" }, { "name", 5 } }
            << refused.arg("psoe_onoff");
        // An empty error column means that the wording is not compared; some error must still be
        // logged.
        QTest::newRow("item of wrong values")
            << "onGuiRequestSetItem" << QJsonObject { { "name", QJsonArray() } } << QString();
        QTest::newRow("rule of wrong values")
            << "onGuiRequestSetRule" << QJsonObject { { "enabled", "yes" } } << QString();
    }
    void requestsThatDoNotReadSendNothing()
    {
        QFETCH(QString, slot);
        QFETCH(QJsonObject, json);
        QFETCH(QString, error);
        // Created after init() has run, so the messages of NetMan's start are not among the
        // entries.
        LogCapture log(QStringLiteral("net"));
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        QVERIFY(QMetaObject::invokeMethod(
            m_netman.get(), qPrintable(slot), Q_ARG(QString, "10"), Q_ARG(QJsonObject, json)));
        QCOMPARE(published.count(), 0);
        const QStringList errors = errorsOf(log, slot);
        // The error has to be logged by the slot itself. Only the last one is compared with the
        // row's text, so more detailed errors may come before it.
        QVERIFY(!errors.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(errors.last(), error);
    }

    void sectionRequests()
    {
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        // For these sections an empty JSON is no deletion. An empty page stack leaves as page "0"
        // with an empty list, and empty options leave as an empty object.
        m_netman->onGuiRequestSetPageStack(QJsonObject());
        m_netman->onGuiRequestSetOptions(QJsonObject());
        m_netman->onGuiRequestSetPresenceSimulation(QJsonObject());
        m_netman->onGuiRequestSetDriverClock(QJsonObject());
        m_netman->onRequestSetStorage("guifunction", QJsonObject { { "1", QJsonObject { { "id", "69" } } } });
        QCOMPARE(topicsOf(published),
            (QStringList { "request/DB/persistent/elements/page_stack",
                "request/DB/persistent/elements/options", "request/DB/persistent/presencesimulation",
                "request/DB/persistent/drivers/driver_clock",
                "request/DB/persistent/storage/objects_list/guifunction" }));
        QCOMPARE(packetAt(published, 0).value("payload").toObject(), (QJsonObject { { "0", QJsonArray() } }));
        QCOMPARE(packetAt(published, 1).value("payload").toObject(), QJsonObject());

        // Cleared so that the zero below counts only the three refused requests that follow.
        published.clear();
        LogCapture log(QStringLiteral("net"));
        // A page must be a list of room keys. Here page "0" is a plain string, so the whole stack
        // is refused.
        m_netman->onGuiRequestSetPageStack(QJsonObject { { "0", "1" } });
        // Has to be announced before the call that prints it. Qt Test also fails the function if
        // the message never comes, so this checks the warning and not just hides it. The general
        // and smartbuttons sections refuse an empty JSON, unlike the sections above.
        QTest::ignoreMessage(
            QtWarningMsg, "Invalid set general section request due empty content; skipping!");
        m_netman->onGuiRequestSetGeneral(QJsonObject());
        QTest::ignoreMessage(
            QtWarningMsg, "Invalid set smartbuttons section request due empty content; skipping!");
        m_netman->onGuiRequestSetSmartbuttons(QJsonObject());
        QCOMPARE(published.count(), 0);
        QCOMPARE(errorsOf(log, "onGuiRequestSetPageStack"),
            QStringList { "Page 0 of the page stack is no list of room keys; not sent" });
    }

    void wholeProjectRequests()
    {
        LogCapture log(QStringLiteral("net"));
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        QJsonObject newer = readJson(DEMO_PERSISTENT);
        // Replaces the whole versions object, leaving only the database version. A project newer
        // than NetMan can handle is refused with one error, and nothing is sent.
        newer.insert("versions", QJsonObject { { "database", "9.0.0" } });
        m_netman->onGuiRequestSetDb(newer);
        QCOMPARE(published.count(), 0);
        QCOMPARE(errorsOf(log, "onGuiRequestSetDb").size(), 1);

        QJsonObject older = readJson(DEMO_PERSISTENT);
        // An older project is accepted and brought up to date before it leaves: it goes in as
        // 1.0.1 and the packet says 1.0.2. The empty project that follows becomes a reset command
        // of type "all" instead of a load.
        older.insert("versions", QJsonObject { { "database", "1.0.1" } });
        m_netman->onGuiRequestSetDb(older);
        m_netman->onGuiRequestSetDb(QJsonObject());
        QCOMPARE(topicsOf(published),
            (QStringList { "request/DB/command/persistent/load", "request/DB/command/reset" }));
        QCOMPARE(
            packetAt(published, 0).value("payload").toObject().value("versions").toObject().value("database"),
            QJsonValue("1.0.2"));
        QCOMPARE(packetAt(published, 1).value("payload").toObject(), (QJsonObject { { "type", "all" } }));
    }

    void liveCommandsAndScenes()
    {
        LogCapture log(QStringLiteral("net"));
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        m_netman->datapointCmd("nope", "1");
        QCOMPARE(errorsOf(log, "datapointCmd"), QStringList { "Item nope not found in persistent database" });
        // An unknown scene is reported through Qt's critical message, not in the captured log as
        // the unknown item is. The doubled spaces belong to the expected text.
        QTest::ignoreMessage(QtCriticalMsg, "Scenary execution failed, since id  \"9\"  not present in map");
        m_netman->onRequestScenaryTrigger("9", true);
        QCOMPARE(published.count(), 0);

        m_netman->onRequestScenaryTrigger("2", true);
        QCOMPARE(topicsOf(published), QStringList { "request/DB/realtime/scenary/objects_list/2" });
        QCOMPARE(packetAt(published, 0).value("payload").toObject(), (QJsonObject { { "execution", true } }));
    }

    void smartButtonStatesAreExact()
    {
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        // States are compared with their case, so "REC" is dropped while "rec" is sent. "stop" is
        // accepted with an empty scene id.
        m_netman->onGuiRequestSetSmartbuttonScenario("REC", "2");
        QCOMPARE(published.count(), 0);
        m_netman->onGuiRequestSetSmartbuttonScenario("rec", "2");
        m_netman->onGuiRequestSetSmartbuttonScenario("stop", "");
        QCOMPARE(published.count(), 2);
        QCOMPARE(packetAt(published, 0).value("payload").toObject().value("state").toString(),
            QStringLiteral("rec"));
        QCOMPARE(packetAt(published, 1).value("payload").toObject().value("state").toString(),
            QStringLiteral("stop"));
    }

    void notifications()
    {
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        // Clears both lists, which gives two packets, the system one first. The two calls after it
        // add none: the user notification is gone from NetMan's copy by then, and "nothing" is no
        // known id.
        m_netman->onGuiRequestClearRtNotifications(true, true);
        m_netman->onRealtimeUserNotificationSetRead("1714559400", true);
        m_netman->onRealtimeSystemNotificationSetRead("nothing", true);
        QCOMPARE(topicsOf(published),
            (QStringList {
                "request/DB/realtime/notify/sys_notify", "request/DB/realtime/notify/user_notify" }));

        // Starts again with the demo's notifications. The new spy is needed because the old one
        // watched a NetMan that no longer exists. The id ignored above is now known, and marking
        // it as read sends a packet.
        cleanup();
        init();
        QSignalSpy fresh(m_netman.get(), &NetMan::onPublish);
        m_netman->onRealtimeUserNotificationSetRead("1714559400", true);
        QCOMPARE(topicsOf(fresh), QStringList { "request/DB/realtime/notify/user_notify/1714559400/read" });
    }

    // A bus of a disabled BAOS driver would never run: the driver is enabled first.
    void aBaosBusEnablesItsDriverFirst()
    {
        // Fed in as a status packet, the form in which a core reports a change, so that NetMan's
        // copy holds the driver as disabled.
        QVERIFY(persistent()->update(QJsonObject {
            { "topic", "status/DB/persistent/drivers/driver_baos/enabled" }, { "payload", false } }));
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        const QJsonObject bus = persistent()->readPlace("drivers/driver_baos/bus/1").toObject();
        // The same bus is sent twice on purpose. The first call sends the enabling packet and then
        // the bus, the second only the bus, three packets in all: NetMan notes the driver as
        // enabled in its own copy as soon as it has asked for it.
        m_netman->onGuiRequestSetDriverBaos("1", bus);
        m_netman->onGuiRequestSetDriverBaos("1", bus);
        QCOMPARE(topicsOf(published),
            (QStringList { "request/DB/persistent/drivers/driver_baos/enabled",
                "request/DB/persistent/drivers/driver_baos/bus/1",
                "request/DB/persistent/drivers/driver_baos/bus/1" }));
    }

    void questionsAreAnsweredFromTheCopy()
    {
        QSignalSpy items(m_netman.get(), &NetMan::processItemChanged);
        QSignalSpy clock(m_netman.get(), &NetMan::processRtSystemDateTime);
        QSignalSpy week(m_netman.get(), &NetMan::processPresenceSimulationDataChanged);
        m_netman->onGuiRequestGetItem("10");
        // An unknown key is answered too, with the key and an empty object, so whoever asked is
        // not left waiting.
        m_netman->onGuiRequestGetItem("nope");
        m_netman->onGuiRequestGetRtSystemDateTime();
        m_netman->onGuiRequestGetPresenceSimulationData();
        QCOMPARE(
            items.at(0).at(1).toJsonObject(), persistent()->readPlace("items/objects_list/10").toObject());
        QCOMPARE(items.at(1), (QVariantList { "nope", QJsonObject() }));
        // The time is the fixed one of the demo project, not the clock of the machine, so the
        // comparison holds on any day.
        QCOMPARE(
            clock.first().first().toDateTime(), QDateTime::fromString("2024-05-01T18:30:00", Qt::ISODate));
        QCOMPARE(week.count(), 1);
    }

    // While the core is not online the project's requests go nowhere, silently;
    // a schedule is not one of them.
    void withTheCoreOfflineProjectRequestsAreDropped()
    {
        QVERIFY(m_root.writeBrokerConfig("1", unreachableBroker()));
        // Replaces the offline NetMan made by init() with a client whose broker cannot be reached.
        // The configuration has to be written first, because initialize is what uses it. The fast
        // timings are not set on this one.
        m_netman = std::make_unique<NetMan>();
        m_netman->initialize(
            NetMan::NET_MAN_MODE_CLIENT, false, "1", m_root.path(), false, "127.0.0.1", true);
        // Captured only from here on, so whatever is logged while NetMan starts does not count.
        // The four requests below must leave no entry of any level, not even a warning.
        LogCapture log(QStringLiteral("net"));
        QSignalSpy published(m_netman.get(), &NetMan::onPublish);
        m_netman->onGuiRequestSetElement("12", QJsonObject());
        m_netman->onGuiRequestSetItems(QJsonObject());
        m_netman->onGuiRequestSetDb(QJsonObject());
        m_netman->onGuiRequestSetPageStack(QJsonObject());
        QCOMPARE(published.count(), 0);
        QCOMPARE(log.entries().size(), 0);
        m_netman->onGuiRequestSetScheduler("3", QJsonObject());
        QCOMPARE(topicsOf(published), QStringList { "request/DB/persistent/schedulers/objects_list/3" });
    }

    // The demo runs a scene for a while by itself and refuses nothing else of the project.
    void theDemoRunsAScene()
    {
        // A second NetMan beside the one from init(), with its own spies, so only the demo's
        // signals are counted.
        NetMan demo;
        demo.setTimings(fastTimings());
        demo.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", m_root.path(), false, QString(), false);
        QSignalSpy scenes(&demo, &NetMan::processRtScenaryStatusChanged);
        QSignalSpy enabled(&demo, &NetMan::processNotificationEnabledChanged);
        QSignalSpy published(&demo, &NetMan::onPublish);
        // Switching a scene off is answered once and starts no run. Switching one on is answered
        // at once and again with false when its time is over. That makes two signals right after
        // the calls and a third one later.
        demo.onRequestScenaryTrigger("3", false);
        demo.onRequestScenaryTrigger("2", true);
        QCOMPARE(scenes.count(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(scenes.count(), 3, WAIT_MS);
        QCOMPARE(scenes.at(0), (QVariantList { "3", false }));
        QCOMPARE(scenes.at(1), (QVariantList { "2", true }));
        QCOMPARE(scenes.at(2), (QVariantList { "2", false }));
        // The demo answers the change itself with a signal and publishes no packet, neither for
        // this nor for the scenes.
        demo.onGuiRequestSetNotificationsEnabled(false);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(published.count(), 0);
        // Gives a repeated end of scene 2, or a late one for scene 3, time to appear before the
        // count is checked again.
        QTest::qWait(400);
        QCOMPARE(scenes.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestNetManRequests)
#include "tst_netman_requests.moc"
