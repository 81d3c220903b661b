/*
 * Follows a request from the call on a data object to its packet and on to the answer. An
 * operation builds a packet of topic and payload and hands it out by a signal, and the service the
 * database was made for decides the rest: a client sends it and leaves its data alone, an offline
 * database applies it at once and fires the answering signals, and a server takes packets in
 * through processRequest and publishes statuses. The tests are driven by tables whose rows carry
 * operation_t functions, each run on a database freshly made by loadedDemo(). Signal recorders are
 * attached after loading, so they see the request alone.
 */
#include "engine_test_support.h"

#include <database/persistent/objects/elements/psoe_onoff.h>

#include <QtTest>

#include <functional>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using database::definition::type_smartbutton_state_t;
using namespace database::persistent;
using namespace database::persistent::objects;
using namespace database::realtime;

namespace {

using operation_t = std::function<bool(database_t&)>;

// The item has no parent, so the request it is passed to takes it over and deletes it; see
// requestTakesOverAnObjectWithoutParent.
ps_object_item_t* newItem(const QString& name)
{
    auto* item = new ps_object_item_t;
    item->setName(name);
    return item;
}

// Looks the project data up through the database it is given, so the lambdas in the tables capture
// nothing and can run on a database that is made later.
ps_data_t* data(database_t& db)
{
    return db.getPersistent()->getData();
}

// The counterpart of data() for the realtime side.
rt_data_t* live(database_t& db)
{
    return db.getRealtime()->getData();
}

// One row of the table: what to call, which signal has to carry the packet, and what the packet
// must contain.
struct request_case_t
{
    // Becomes the name of the test row, by which a single case can be run from the command line.
    const char* name;
    // Returns true when the request was sent; the test fails on false before it looks at any
    // signal.
    operation_t operation;
    // The bare signal name, without arguments, as the recorder lists it.
    const char* signal;
    QString topic;
    QJsonValue payload; // for an object: the keys it must hold
};

// Every request operation the network manager calls, with the packet it must send.
QVector<request_case_t> requestCases()
{
    // The rows append the place to these prefixes. For s that starts with the day:
    // "2/hours/18/minutes/30/actions/10" is an action on day 2 at 18:30.
    const QString p = QStringLiteral("request/DB/persistent/");
    const QString r = QStringLiteral("request/DB/realtime/");
    const QString s = QStringLiteral("request/DB/presencesimulation/week/days/");
    const char* persistentSignal = "onPersistentRequest";
    const char* realtimeSignal = "onRealtimeRequest";
    const char* presenceSignal = "onPresencesimulationRequest";
    const char* commandSignal = "onCommandRequest";
    return {
        { "set item",
            [](database_t& db) { return data(db)->getItems()->requestSetItem("900", newItem("New")); },
            persistentSignal, p + "items/objects_list/900", QJsonObject { { "name", "New" } } },
        { "delete item", [](database_t& db) { return data(db)->getItems()->requestSetItem("10", nullptr); },
            persistentSignal, p + "items/objects_list/10", QJsonValue() },
        { "set items",
            [](database_t& db) {
                // A map of several objects goes out as one packet for the whole list. Its payload
                // has one entry per key.
                return data(db)->getItems()->requestSetItems({ { "5", newItem("Five") } });
            },
            persistentSignal, p + "items/objects_list",
            QJsonObject { { "5", QJsonObject { { "name", "Five" } } } } },
        { "set element",
            [](database_t& db) {
                // The test sets only the name. The "@class" in the expected payload comes from the
                // concrete type of the element and has to travel along, since the list holds
                // elements of different classes.
                auto* element = new psoe_onoff;
                element->setName("Lamp");
                return data(db)->getElements()->requestSetElement("77", element);
            },
            persistentSignal, p + "elements/objects_list/77",
            QJsonObject { { "@class", "psoe_onoff" }, { "name", "Lamp" } } },
        { "set page stack",
            [](database_t& db) {
                // Each page list becomes a JSON array of strings, in the order given.
                return data(db)->getElements()->requestSetPageStack({ { "0", { "1", "2" } } });
            },
            persistentSignal, p + "elements/page_stack", QJsonObject { { "0", QJsonArray { "1", "2" } } } },
        { "set options",
            [](database_t& db) {
                // Options are passed on as plain JSON, with no object built for them.
                return data(db)->getElements()->requestSetOptions({ { "flags", 3 } });
            },
            persistentSignal, p + "elements/options", QJsonObject { { "flags", 3 } } },
        { "set user",
            [](database_t& db) {
                // As with items, the key is given to the request and ends up in the topic, not in
                // the payload.
                auto* user = new ps_object_user_t;
                user->setName("anna");
                return data(db)->getUsers()->requestSetUser("3", user);
            },
            persistentSignal, p + "users/objects_list/3", QJsonObject { { "name", "anna" } } },
        { "set users", [](database_t& db) { return data(db)->getUsers()->requestSetUsers({}); },
            persistentSignal, p + "users/objects_list", QJsonObject() },
        { "set schedule",
            [](database_t& db) { return data(db)->getSchedulers()->requestSetSchedulers("4", nullptr); },
            persistentSignal, p + "schedulers/objects_list/4", QJsonValue() },
        { "set scene",
            [](database_t& db) {
                // Scenes follow the same pattern; the schedule in the row before passes a null
                // pointer, which turns into a null payload and means deletion.
                auto* scene = new ps_object_scenary_t;
                scene->setName("Night");
                return data(db)->getScenary()->requestSetScenary("8", scene);
            },
            persistentSignal, p + "scenary/objects_list/8", QJsonObject { { "name", "Night" } } },
        { "set rule",
            [](database_t& db) { return data(db)->getRules()->requestSetRules("2", new ps_object_rules_t); },
            persistentSignal, p + "rules/objects_list/2", QJsonObject() },
        { "set notification",
            [](database_t& db) {
                // An empty expected object asks for no keys, so holds() accepts whatever a default
                // notification writes, as long as the payload is an object.
                return data(db)->getNotify()->requestSetNotification("6", new ps_object_notify_t);
            },
            persistentSignal, p + "notify/objects_list/6", QJsonObject() },
        { "notifications enabled",
            [](database_t& db) { return data(db)->getNotify()->requestSetEnabled(false); }, persistentSignal,
            p + "notify/enabled", false },
        { "knx bus",
            [](database_t& db) {
                // A newly made bus reports itself enabled without being told to, and that default
                // has to be in the packet.
                return data(db)->getDrivers()->getKnx()->requestSetBus(
                    "2", new drivers::ps_object_drivers_knx_bus_t);
            },
            persistentSignal, p + "drivers/driver_knx/bus/2", QJsonObject { { "enabled", true } } },
        { "baos bus",
            [](database_t& db) {
                // The same default holds for this kind of bus; the topic differs only in the
                // driver.
                return data(db)->getDrivers()->getBaos()->requestSetBus(
                    "1", new drivers::ps_object_drivers_baos_bus_t);
            },
            persistentSignal, p + "drivers/driver_baos/bus/1", QJsonObject { { "enabled", true } } },
        { "baos enabled",
            [](database_t& db) { return data(db)->getDrivers()->getBaos()->requestSetEnabled(true); },
            persistentSignal, p + "drivers/driver_baos/enabled", true },
        { "clock",
            [](database_t& db) {
                // Unlike the buses, the clock starts out disabled. It has no key either, so the
                // topic ends at the driver.
                return data(db)->getDrivers()->requestSetClock(new drivers::ps_drivers_clock_t);
            },
            persistentSignal, p + "drivers/driver_clock", QJsonObject { { "enabled", false } } },
        { "storage",
            [](database_t& db) {
                // The first argument is a prefix that is added to the storage topic, and the JSON
                // is sent as it stands.
                return data(db)->getStorage()->requestSetObjectList(
                    "guifunction", QJsonObject { { "1", 1 } });
            },
            persistentSignal, p + "storage/objects_list/guifunction", QJsonObject { { "1", 1 } } },
        { "general",
            [](database_t& db) {
                // The single sections are requested on the project data itself instead of on a
                // list object. The object replaces nothing locally; it just supplies the payload.
                auto* general = new database::persistent::dbs::ps_general_t;
                general->setLatitude(45.5);
                return data(db)->requestSetGeneral(general);
            },
            persistentSignal, p + "general", QJsonObject { { "latitude", 45.5 } } },
        { "smart button",
            [](database_t& db) {
                // Nothing is set here, so the timeout of 120 is the default of a newly made
                // object.
                return data(db)->requestSetSmartButton(new database::persistent::dbs::ps_smartbutton_t);
            },
            persistentSignal, p + "smartbutton", QJsonObject { { "timeout", 120 } } },
        { "presence simulation settings",
            [](database_t& db) {
                // These settings belong to the project and go out on the persistent side. The
                // recorded week is a database of its own with its own signal; see the action rows
                // near the end.
                return data(db)->requestSetPresenceSimulation(
                    new database::persistent::dbs::ps_presencesimulation_t);
            },
            persistentSignal, p + "presencesimulation", QJsonObject() },
        { "whole project", [](database_t& db) { return db.getPersistent()->requestSetDB(data(db)); },
            persistentSignal, p + "DB", QJsonObject { { "versions", demoPersistent().value("versions") } } },
        { "live value",
            [](database_t& db) { return data(db)->getItems()->list("10")->requestSetValue("42"); },
            persistentSignal, r + "items/objects_list/10", QJsonObject { { "value", "42" } } },
        { "scene start",
            [](database_t& db) {
                // The request is made on the project's scene, so the persistent database sends it
                // although the topic leads to realtime data. The row for the live value works the
                // same way. The scene is picked by the first key, and the expected topic takes the
                // first key of the demo JSON; both come in sorted order and so name the same
                // scene.
                return data(db)
                    ->getScenary()
                    ->list(data(db)->getScenary()->getObjects().firstKey())
                    ->requestSetExecution(true);
            },
            persistentSignal,
            r + "scenary/objects_list/"
                + at(demoPersistent(), "scenary/objects_list").toObject().keys().first(),
            QJsonObject { { "execution", true } } },
        { "load project",
            [](database_t& db) { return db.getCommand()->requestPersistentLoadDatabase(new ps_data_t); },
            commandSignal, "request/DB/command/persistent/load",
            QJsonObject { { "items", QJsonObject { { "enabled", true } } } } },
        { "reset",
            [](database_t& db) {
                // Commands have their own object and signal. The kind of reset travels as text:
                // the value all becomes "all".
                return db.getCommand()->requestResetDatabase(
                    database::definition::cmd_type_database_reset_t::all);
            },
            commandSignal, "request/DB/command/reset", QJsonObject { { "type", "all" } } },
        { "smart button recording",
            [](database_t& db) {
                // The state goes out under a short text, "rec", together with the key of the scene
                // to record. The stop request in the next row sends both fields too, with an empty
                // scene.
                return live(db)->getSmartbutton()->requestSetRecIndexScena(
                    type_smartbutton_state_t::recindex, "4");
            },
            realtimeSignal, r + "smartbutton", QJsonObject { { "state", "rec" }, { "rec_scena", "4" } } },
        { "smart button stop", [](database_t& db) { return live(db)->getSmartbutton()->requestSetStop(); },
            realtimeSignal, r + "smartbutton", QJsonObject { { "state", "stop" }, { "rec_scena", "" } } },
        { "reset system notifications",
            [](database_t& db) { return live(db)->getNotify()->requestResetSysNotification(); },
            realtimeSignal, r + "notify/sys_notify", QJsonObject() },
        { "reset user notifications",
            [](database_t& db) { return live(db)->getNotify()->requestResetUserNotification(); },
            realtimeSignal, r + "notify/user_notify", QJsonObject() },
        { "notification read",
            [](database_t& db) {
                // Takes the first system notification of the loaded data, and the expected topic
                // finds the same one in the demo JSON. Since a single field is asked for, the
                // topic goes down to "read" and the payload is a bare true.
                auto* notify = live(db)->getNotify();
                return notify->syslist(notify->getSysNotify().firstKey())->requestSetRead(true);
            },
            realtimeSignal,
            r + "notify/sys_notify/" + at(demoRealtime(), "notify/sys_notify").toObject().keys().first()
                + "/read",
            true },
        { "knx scan",
            [](database_t& db) { return live(db)->getDrivers()->getKnx()->requestSetScanInterfaces(); },
            realtimeSignal, r + "drivers/driver_knx/scan", QJsonObject() },
        { "baos scan",
            [](database_t& db) { return live(db)->getDrivers()->getBaos()->requestSetScanInterfaces(); },
            realtimeSignal, r + "drivers/driver_baos/scan", QJsonObject() },
        { "knx address",
            [](database_t& db) {
                // The index passed to getInterfaces() comes back in the topic as interfaces/0, so
                // an interface knows its own place in the list.
                return live(db)->getDrivers()->getKnx()->getInterfaces(0)->requestSetAddressKNX("1.1.200");
            },
            realtimeSignal, r + "drivers/driver_knx/interfaces/0/address", "1.1.200" },
        { "baos programming mode",
            [](database_t& db) {
                // The mode is sent as a number: the ON constant arrives as 1. Any other number
                // than the known modes is refused, as the row for mode 2 below shows.
                return live(db)->getDrivers()->getBaos()->getInterfaces(0)->requestSetProgrammingMode(
                    database::realtime::objects::drivers::rt_object_driver_baos_interface_t::
                        BAOS_PROGRAMING_MODE_ON);
            },
            realtimeSignal, r + "drivers/driver_baos/interfaces/0/programming_mode", 1 },
        { "baos write",
            [](database_t& db) {
                // This request carries no value. The topic alone says what is wanted, and the
                // payload is an object from which no keys are expected.
                return live(db)->getDrivers()->getBaos()->getInterfaces(0)->requestSetWriteOnDevice();
            },
            realtimeSignal, r + "drivers/driver_baos/interfaces/0/write_on_device", QJsonObject() },
        { "baos reload",
            [](database_t& db) {
                // Another request without a value, told apart from the one before by the last part
                // of the topic.
                return live(db)->getDrivers()->getBaos()->getInterfaces(0)->requestSetResetUserConfig();
            },
            realtimeSignal, r + "drivers/driver_baos/interfaces/0/reset_user_config", QJsonObject() },
        { "cloud enabled",
            [](database_t& db) { return live(db)->getInstallation()->requestSetCloudEnabled(true); },
            realtimeSignal, r + "installation/cloud_enabled", true },
        { "installation description",
            [](database_t& db) { return live(db)->getInstallation()->requestSetDescription("Flat"); },
            realtimeSignal, r + "installation/description", "Flat" },
        { "delete client device",
            [](database_t& db) { return live(db)->getInstallation()->requestSetDeleteMqttDevice("2"); },
            realtimeSignal, r + "installation/mqtt_devices/2", QJsonValue() },
        { "cloud token",
            [](database_t& db) {
                // The cloud data is nested in the installation, and the topic shows both levels.
                return live(db)->getInstallation()->getCloud()->requestSetCloudAPIToken("t0k");
            },
            realtimeSignal, r + "installation/cloud/cloud_api_token", "t0k" },
        { "client device enabled",
            [](database_t& db) { return live(db)->getInstallation()->list("1")->requestSetEnabled(false); },
            realtimeSignal, r + "installation/mqtt_devices/1/enabled", false },
        { "client device description",
            [](database_t& db) {
                // Device "1" has to exist in the demo data, because the request is made on the
                // device object itself. Deleting device "2" needs only its key and goes through
                // the installation.
                return live(db)->getInstallation()->list("1")->requestSetDescription("Hall");
            },
            realtimeSignal, r + "installation/mqtt_devices/1/description", "Hall" },
        { "record action",
            [](database_t& db) {
                // The arguments are day, hour, minute, key of the action and value. The first four
                // form the topic and the last one is the whole payload.
                return db.getPresenceSimulation()->getData()->requestSetAction(2, 18, 30, "10", "1");
            },
            presenceSignal, s + "2/hours/18/minutes/30/actions/10", "1" },
        { "delete action",
            [](database_t& db) {
                // Deleting sends null to the place that shall go. The shorter the topic, the more
                // is removed: this one ends at the action, the next rows end at the hour, the day
                // and finally the week.
                return db.getPresenceSimulation()->getData()->requestDeleteAction(2, 18, 30, "10");
            },
            presenceSignal, s + "2/hours/18/minutes/30/actions/10", QJsonValue() },
        { "delete hour",
            [](database_t& db) { return db.getPresenceSimulation()->getData()->requestDeleteHour(7, 23); },
            presenceSignal, s + "7/hours/23", QJsonValue() },
        { "delete day",
            [](database_t& db) { return db.getPresenceSimulation()->getData()->requestDeleteDay(1); },
            presenceSignal, s + "1", QJsonValue() },
        { "delete week",
            [](database_t& db) { return db.getPresenceSimulation()->getData()->requestDelete(); },
            presenceSignal, "request/DB/presencesimulation/week", QJsonValue() },
    };
}

// Whether actual holds expected: equal, or for objects every key of expected
// with an equal value.
bool holds(const QJsonValue& actual, const QJsonValue& expected)
{
    // If either side is not an object, the two must be equal; an array has to match in full and in
    // order. For two objects, an expected {"name": "New"} is held by a payload that has a name
    // "New" and ten other keys.
    if (!expected.isObject() || !actual.isObject())
        return actual == expected;
    const QJsonObject want = expected.toObject();
    for (auto it = want.begin(); it != want.end(); ++it) {
        // Compares nested objects just as loosely, so for "set items" only the name inside entry
        // "5" counts. A missing key reads as undefined, which is not equal even to an expected
        // null.
        if (!holds(actual.toObject().value(it.key()), *it))
            return false;
    }
    return true;
}

// Loads the same project and live values whatever the service is. The presence simulation is left
// without data, so rows that record an action start from an empty week.
std::unique_ptr<database_t> loadedDemo(service_t service)
{
    auto db = std::make_unique<database_t>(service, type_brand_t::Velko);
    QJsonObject json = demoPersistent();
    int error = -99;
    db->getPersistent()->loadFromJson(json, error);
    db->getRealtime()->loadFromJson(demoRealtime(), 1, error);
    return db;
}

} // namespace

// Lets a test data column store the functions in a QVariant. It has to stand outside the unnamed
// namespace and before the first use of operation_t as a column type.
Q_DECLARE_METATYPE(operation_t)

class tst_engine_requests : public QObject
{
    Q_OBJECT

private slots:
    void requestSendsItsPacket_data()
    {
        QTest::addColumn<operation_t>("operation");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QJsonValue>("payload");
        // The names are converted to QString here because the recorder's map uses QString keys,
        // and the test compares the two directly.
        for (const request_case_t& c : requestCases())
            QTest::newRow(c.name) << c.operation << QString::fromLatin1(c.signal) << c.topic << c.payload;
    }

    // A client sends the packet and changes nothing until the core answers.
    void requestSendsItsPacket()
    {
        QFETCH(operation_t, operation);
        QFETCH(QString, signal);
        QFETCH(QString, topic);
        QFETCH(QJsonValue, payload);
        auto db = loadedDemo(service_t::client);
        // Snapshots of both databases, taken before the operation, to show afterwards that a
        // client did not apply its own request.
        const QJsonObject persistentBefore = db->getPersistent()->getJdata();
        const QJsonObject realtimeBefore = db->getRealtime()->getJdata();
        // Each of the four objects can send requests, so all are recorded. A packet that leaves
        // through the wrong one then shows up as an unexpected name.
        signal_recorder_t persistent(db->getPersistent());
        signal_recorder_t realtime(db->getRealtime());
        signal_recorder_t presence(db->getPresenceSimulation());
        signal_recorder_t command(db->getCommand());

        QVERIFY(operation(*db));

        QMap<QString, int> fired = persistent.fired();
        // Joining the maps loses nothing as long as the signal names differ between the objects,
        // as the four request signals do.
        fired.insert(realtime.fired());
        fired.insert(presence.fired());
        fired.insert(command.fired());
        // One entry with a count of 1 means a single signal in all: no second packet, and no
        // change signal beside it.
        QCOMPARE(fired, (QMap<QString, int> { { signal, 1 } }));
        // After the check above only one recorder can have calls of this signal, so the joined
        // list holds exactly that call, whichever object it came from.
        QList<QList<QVariant>> sent = persistent.arguments(signal) + realtime.arguments(signal)
            + presence.arguments(signal) + command.arguments(signal);
        // The packet is the first argument of the signal, a JSON object with topic and payload.
        const QJsonObject packet = sent.first().first().toJsonObject();
        QCOMPARE(packet.value("topic").toString(), topic);
        // On failure the payload that was really sent is printed. It is wrapped in an object
        // because a QJsonDocument cannot hold a bare value such as true or null.
        QVERIFY2(holds(packet.value("payload"), payload),
            QJsonDocument(QJsonObject { { "payload", packet.value("payload") } }).toJson().constData());
        QCOMPARE(db->getPersistent()->getJdata(), persistentBefore);
        QCOMPARE(db->getRealtime()->getJdata(), realtimeBefore);
    }

    void invalidRequestIsNotSent_data()
    {
        // Each lambda is converted to operation_t explicitly, since the type streamed into a
        // column must be the declared one and a lambda has a type of its own.
        QTest::addColumn<operation_t>("operation");
        // The key becomes the last part of the topic; an empty one would address no entry.
        QTest::newRow("empty key") << operation_t(
            [](database_t& db) { return data(db)->getItems()->requestSetItem("", newItem("x")); });
        // A slash separates the levels of a topic. As a key, "1/2" would lead to a place inside
        // element 1 instead of to an element.
        QTest::newRow("key with a slash") << operation_t(
            [](database_t& db) { return data(db)->getElements()->requestSetElement("1/2", nullptr); });
        QTest::newRow("bad storage prefix") << operation_t([](database_t& db) {
            // Two slashes in a row leave an empty level in the middle of the topic.
            return data(db)->getStorage()->requestSetObjectList("a//b", QJsonObject());
        });
        QTest::newRow("no state") << operation_t([](database_t& db) {
            // A default-made state stands for no state and has no meaning as a request, even with
            // a valid scene beside it.
            return live(db)->getSmartbutton()->requestSetRecIndexScena(type_smartbutton_state_t(), "4");
        });
        QTest::newRow("recording without scene") << operation_t([](database_t& db) {
            // The same call with scene "4" is accepted in requestCases(), so the empty scene alone
            // causes the refusal.
            return live(db)->getSmartbutton()->requestSetRecIndexScena(
                type_smartbutton_state_t::recindex, "");
        });
        QTest::newRow("day 8") << operation_t([](database_t& db) {
            // Day 7 is accepted in the "delete hour" row, so 8 is the first value beyond the week.
            return db.getPresenceSimulation()->getData()->requestSetAction(8, 1, 1, "1", "1");
        });
        QTest::newRow("minute 60") << operation_t([](database_t& db) {
            // Day and hour are in range here, which leaves the minute as the reason; 60 is one
            // past the last minute of an hour.
            return db.getPresenceSimulation()->getData()->requestSetAction(1, 1, 60, "1", "1");
        });
        QTest::newRow("programming mode 2") << operation_t([](database_t& db) {
            // Mode 1 is accepted in requestCases(); 2 is the nearest number that is not.
            return live(db)->getDrivers()->getBaos()->getInterfaces(0)->requestSetProgrammingMode(2);
        });
        QTest::newRow("no reset kind") << operation_t([](database_t& db) {
            // As with the button state, a default-made kind means that none was chosen.
            return db.getCommand()->requestResetDatabase(database::definition::cmd_type_database_reset_t());
        });
        QTest::newRow("object of no database") << operation_t([](database_t&) {
            // This object stands alone on the stack and belongs to no database, so there is
            // nothing that could send its request. The call must return false rather than rely on
            // an owner.
            database::persistent::dbs::ps_items_t detached;
            return detached.requestSetItem("1", nullptr);
        });
    }

    void invalidRequestIsNotSent()
    {
        QFETCH(operation_t, operation);
        // An offline database would apply an accepted request at once. Unchanged data therefore
        // says more here than it would for a client, which keeps its data in either case.
        auto db = loadedDemo(service_t::offline);
        const QJsonObject before = db->getPersistent()->getJdata();
        signal_recorder_t persistent(db->getPersistent());
        signal_recorder_t realtime(db->getRealtime());
        signal_recorder_t presence(db->getPresenceSimulation());
        signal_recorder_t command(db->getCommand());

        // The caller learns of the refusal from the return value alone; none of the recorders may
        // have seen a signal.
        QVERIFY(!operation(*db));

        QVERIFY(persistent.fired().isEmpty());
        QVERIFY(realtime.fired().isEmpty());
        QVERIFY(presence.fired().isEmpty());
        QVERIFY(command.fired().isEmpty());
        QCOMPARE(db->getPersistent()->getJdata(), before);
    }

    void requestTakesOverAnObjectWithoutParent()
    {
        auto db = loadedDemo(service_t::client);
        // A QPointer becomes null when its object is deleted, which makes the fate of the item
        // visible after the call.
        QPointer<ps_object_item_t> handedOver = newItem("x");
        QVERIFY(data(*db)->getItems()->requestSetItem("1", handedOver));
        // The item was deleted before the call returned. A caller must not touch an object without
        // a parent once it has passed it to a request.
        QVERIFY(handedOver.isNull());
        // Declared before the item is given to it, and it deletes the item at the end of the test.
        QObject owner;
        QPointer<ps_object_item_t> owned = newItem("y");
        owned->setParent(&owner);
        QVERIFY(data(*db)->getItems()->requestSetItem("1", owned));
        // An object with a parent stays with that parent: the request reads it for the payload and
        // leaves it alive.
        QVERIFY(!owned.isNull());
    }

    // Offline, a request is answered at once by the signals a core's answer fires.
    void offlineRequestIsAppliedAndAnswered_data()
    {
        // Each row has the request, one signal that must be among the answers, and a check of the
        // data that runs afterwards.
        QTest::addColumn<operation_t>("operation");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<operation_t>("check");

        QTest::newRow("new item") << operation_t(
            [](database_t& db) { return data(db)->getItems()->requestSetItem("900", newItem("New")); })
                                  << "onPersistentChangeItem" << operation_t([](database_t& db) {
                                         // The item is looked up again by its key, because the
                                         // object passed to the request is gone by now.
                                         return data(db)->getItems()->list("900")->getName() == "New";
                                     });
        QTest::newRow("deleted element") << operation_t([](database_t& db) {
            // A null pointer in place of an element deletes the entry.
            return data(db)->getElements()->requestSetElement("1", nullptr);
        }) << "onPersistentChangeElement" << operation_t([](database_t& db) {
            return !data(db)->getElements()->getObjects().contains("1");
        });
        QTest::newRow("items merged")
            << operation_t([](database_t& db) {
                   // One key exists in the demo data and one does not, so the row covers replacing
                   // and adding in a single request.
                   return data(db)->getItems()->requestSetItems(
                       { { "10", newItem("Ten") }, { "901", newItem("Nine") } });
               })
            << "onPersistentChangeItems" << operation_t([](database_t& db) {
                   const auto items = data(db)->getItems();
                   // Only "901" is new, so a list of n items must end with n + 1. That also shows
                   // that the items not named in the request were kept.
                   return items->list("10")->getName() == "Ten" && items->list("901")
                       && items->getObjects().size()
                       == at(demoPersistent(), "items/objects_list").toObject().size() + 1;
               });
        // An empty map is not a merge of nothing: it clears the list. Code that gathers items must
        // not send the request when it merely found none.
        QTest::newRow("items emptied")
            << operation_t([](database_t& db) { return data(db)->getItems()->requestSetItems({}); })
            << "onPersistentChangeItems"
            << operation_t([](database_t& db) { return data(db)->getItems()->getObjects().isEmpty(); });
        QTest::newRow("live value") << operation_t([](database_t& db) {
            // Requested through the project's item but applied to the live one, so the answer
            // comes from the realtime database.
            return data(db)->getItems()->list("10")->requestSetValue("42");
        }) << "onRealtimeChangeItem" << operation_t([](database_t& db) {
            return live(db)->getItems()->list("10")->getValue() == "42";
        });
        QTest::newRow("recorded action")
            << operation_t([](database_t& db) {
                   // The week is empty before this, so applying the request also has to create the
                   // day, hour and minute.
                   return db.getPresenceSimulation()->getData()->requestSetAction(3, 7, 15, "10", "1");
               })
            << "onPresencesimulationChangeAction" << operation_t([](database_t& db) {
                   // readPlace() takes the path below the database root, which is the topic
                   // without its first three parts.
                   return db.getPresenceSimulation()->readPlace("week/days/3/hours/7/minutes/15/actions/10")
                       == QJsonValue("1");
               });
        QTest::newRow("system notifications reset")
            << operation_t(
                   [](database_t& db) { return live(db)->getNotify()->requestResetSysNotification(); })
            << "onRealtimeChangeSystemNotify"
            << operation_t([](database_t& db) { return live(db)->getNotify()->getSysNotify().isEmpty(); });
        QTest::newRow("knx scan finds nothing")
            << operation_t([](database_t& db) {
                   // Offline there is no core to search for interfaces. The request is still
                   // answered, and the interfaces from the demo data give way to an empty list.
                   return live(db)->getDrivers()->getKnx()->requestSetScanInterfaces();
               })
            << "onRealtimeChangeDriverInterfacesKnx" << operation_t([](database_t& db) {
                   return live(db)->getDrivers()->getKnx()->getInterfaces().isEmpty();
               });
        QTest::newRow("smart button")
            << operation_t([](database_t& db) {
                   return live(db)->getSmartbutton()->requestSetRecIndexScena(
                       type_smartbutton_state_t::recindex, "2");
               })
            << "onRealtimeChangeSmartButton" << operation_t([](database_t& db) {
                   // State and scene come from one packet, so both must be in place once the
                   // signal has fired.
                   return live(db)->getSmartbutton()->getState() == type_smartbutton_state_t::recindex
                       && live(db)->getSmartbutton()->getRecScena() == "2";
               });
        QTest::newRow("cloud token")
            << operation_t([](database_t& db) {
                   return live(db)->getInstallation()->getCloud()->requestSetCloudAPIToken("t0k");
               })
            << "onRealtimeChangeInstallation" << operation_t([](database_t& db) {
                   // The token is nested below the cloud object, yet the change is told by the
                   // signal of the whole installation.
                   return live(db)->getInstallation()->getCloud()->getCloud_api_token() == "t0k";
               });
        QTest::newRow("project loaded") << operation_t([](database_t& db) {
            // The new project is handed over without a parent, so the command takes it over like
            // any other requested object.
            auto* project = new ps_data_t;
            project->getGeneral()->setDescription("Loaded");
            return db.getCommand()->requestPersistentLoadDatabase(project);
        }) << "onPersistentChangeDatabase"
                                        << operation_t([](database_t& db) {
                                               // Loading replaces the project instead of merging
                                               // into it: the description is the new one, and the
                                               // demo items are gone because the new project has
                                               // none.
                                               return data(db)->getGeneral()->getDescription() == "Loaded"
                                                   && data(db)->getItems()->getObjects().isEmpty();
                                           });
        QTest::newRow("reset") << operation_t([](database_t& db) {
            return db.getCommand()->requestResetDatabase(
                database::definition::cmd_type_database_reset_t::all);
        }) << "onPersistentChangeDatabase"
                               << operation_t([](database_t& db) {
                                      // A full reset empties the project and the live values
                                      // together. The fresh project is not blank, though: it
                                      // carries the version of the database code, which a later
                                      // load can be judged by.
                                      return data(db)->getElements()->getObjects().isEmpty()
                                          && live(db)->getItems()->getObjects().isEmpty()
                                          && data(db)->getVersions()->getDatabase()
                                          == database_t::getVersion();
                                  });
    }

    void offlineRequestIsAppliedAndAnswered()
    {
        QFETCH(operation_t, operation);
        QFETCH(QString, answer);
        QFETCH(operation_t, check);
        auto db = loadedDemo(service_t::offline);
        // The command object is not recorded here, because the answers to commands come from the
        // databases they change.
        signal_recorder_t persistent(db->getPersistent());
        signal_recorder_t realtime(db->getRealtime());
        signal_recorder_t presence(db->getPresenceSimulation());

        QVERIFY(operation(*db));

        QMap<QString, int> fired = persistent.fired();
        fired.insert(realtime.fired());
        fired.insert(presence.fired());
        // Other signals may fire beside the answer, so this asks for at least one call and does
        // not compare the whole map. On failure it lists the names that did fire.
        QVERIFY2(fired.value(answer) >= 1, qPrintable(QStringList(fired.keys()).join(", ")));
        // No event loop runs between the operation and this check, so the request must have been
        // applied before the call returned.
        QVERIFY(check(*db));
    }

    // A core keeps the project's structure with its elements: the statuses
    // that answer an element request, in order, and where the element ends up.
    void serverKeepsRoomsAndPages_data()
    {
        // The key and element make up the request, with null for a deletion. The topics are the
        // statuses in the order they must be published, and place and expected give one spot to
        // read afterwards.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("element");
        QTest::addColumn<QStringList>("topics");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QJsonValue>("expected");

        const QString elements = QStringLiteral("status/DB/persistent/elements/objects_list/");
        const QString stack = QStringLiteral("status/DB/persistent/elements/page_stack");
        // Built from an existing room so that it has the right class. The same JSON serves twice:
        // under key 900 it is a new room, under key 2 a changed one.
        QJsonObject room = at(demoPersistent(), "elements/objects_list/2").toObject();
        room.insert("name", "Office");
        room.insert("element_list", QJsonArray());
        // Element 10 belongs to room 1 in the demo data, and its "rooms" entry says so. Stored
        // under another key, this copy therefore asks for a place in room 1.
        QJsonObject light = at(demoPersistent(), "elements/objects_list/10").toObject();
        QJsonObject moved = light;
        // Changing this list is all it takes to move the element; the request does not mention the
        // element lists of the two rooms.
        moved.insert("rooms", QJsonArray { "2" });
        const QJsonArray kitchen = at(demoPersistent(), "elements/objects_list/2/element_list").toArray();
        const QJsonArray living = at(demoPersistent(), "elements/objects_list/1/element_list").toArray();
        // A new element is put at the end of its room's list.
        QJsonArray livingWithNew = living;
        livingWithNew.append("901");
        QJsonArray livingWithout = living;
        // Element 10 is the first entry of room 1, so removing the first entry gives the list
        // without it. The demo data has to keep that order for this row to hold.
        livingWithout.removeFirst();
        QJsonArray kitchenWith = kitchen;
        // A moved element joins the end of the other list, just as a new one does.
        kitchenWith.append("10");
        QStringList kitchenGone;
        // Deleting a room deletes what is in it, with one status per element in the order of the
        // room's list.
        for (const QJsonValue& inner : kitchen)
            kitchenGone << elements + inner.toString();

        // The page list is published ahead of the room, and 900 goes to the end of page stack "0".
        QTest::newRow("new room: its page first") << "900" << QJsonValue(room) << QStringList { stack, elements + "900" }
                                                   << "elements/page_stack/0"
                                                   << QJsonValue(QJsonArray { "1", "2", "3", "4", "5", "6", "900" });
        // The room is on a page already, so the stack is neither changed nor published, and the
        // one status is that of the room.
        QTest::newRow("changed room stays where it is") << "2" << QJsonValue(room) << QStringList { elements + "2" }
                                                        << "elements/page_stack/0"
                                                        << QJsonValue(QJsonArray { "1", "2", "3", "4", "5", "6" });
        // First the element, then the room that took it in, so a client knows the element before a
        // room refers to it.
        QTest::newRow("new element: into its room") << "901" << QJsonValue(light)
                                                    << QStringList { elements + "901", elements + "1" }
                                                    << "elements/objects_list/1/element_list" << QJsonValue(livingWithNew);
        // Three statuses: the element itself, room 1 which loses it and room 2 which gains it.
        QTest::newRow("moved element: out of one room, into the other")
            << "10" << QJsonValue(moved) << QStringList { elements + "10", elements + "1", elements + "2" }
            << "elements/objects_list/2/element_list" << QJsonValue(kitchenWith);
        QTest::newRow("deleted element: out of its room") << "10" << QJsonValue() << QStringList { elements + "10", elements + "1" }
                                                         << "elements/objects_list/1/element_list" << QJsonValue(livingWithout);
        // Works from the inside out: the elements go first, then the room, and the page stack
        // without "2" comes last.
        QTest::newRow("deleted room: its elements, the room, its page")
            << "2" << QJsonValue() << (kitchenGone + QStringList { elements + "2", stack }) << "elements/page_stack/0"
            << QJsonValue(QJsonArray { "1", "3", "4", "5", "6" });
    }

    void serverKeepsRoomsAndPages()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, element);
        QFETCH(QStringList, topics);
        QFETCH(QString, place);
        QFETCH(QJsonValue, expected);
        auto core = loadedDemo(service_t::server);
        QSignalSpy published(core.get(), &database_t::onStatusPublish);
        // The request enters as a packet, the way it would arrive from a client, and not through
        // an operation on an object.
        QVERIFY(core->processRequest(packet("request/DB/persistent/elements/objects_list/" + key, element)));
        QStringList seen;
        // The first argument of the signal is the status packet. Collecting the topics in order
        // lets the comparison check their sequence as well as their number.
        for (const QList<QVariant>& status : published)
            seen << status.first().toJsonObject().value("topic").toString();
        QCOMPARE(seen, topics);
        // Reads the core's own data, so the statuses and the stored structure are both checked.
        QCOMPARE(core->getPersistent()->readPlace(place), expected);
    }

    void serverAnswersARequestWithItsStatus()
    {
        auto core = loadedDemo(service_t::server);
        QSignalSpy published(core.get(), &database_t::onStatusPublish);
        // The payload names one new item; the core merges it into the list it has.
        QVERIFY(core->processRequest(packet("request/DB/persistent/items/objects_list",
            QJsonObject { { "950", QJsonObject { { "name", "A" } } } })));
        QCOMPARE(published.size(), 1);
        const QJsonObject status = published.first().first().toJsonObject();
        QCOMPARE(status.value("topic").toString(), QStringLiteral("status/DB/persistent/items/objects_list"));
        // The status carries the whole map, so that a client can rebuild from it.
        QCOMPARE(status.value("payload").toObject().size(),
            at(demoPersistent(), "items/objects_list").toObject().size() + 1);

        // A client applying the core's status ends with the core's data.
        auto client = loadedDemo(service_t::client);
        // The published packet is passed on unchanged: what a core sends is what update() takes.
        QVERIFY(client->getPersistent()->update(status));
        // Compares the two projects by the hash of each section, so a difference outside the items
        // would show as well.
        QCOMPARE(client->getPersistent()->getHashList(), core->getPersistent()->getHashList());

        QSignalSpy refused(core->getPersistent(), &persistent_t::onPersistentErrorUpdateChangeDatabase);
        // The field holds true or false, and a string is no valid value for it. The request has to
        // be refused and reported by the error signal.
        QVERIFY(!core->processRequest(packet("request/DB/persistent/notify/enabled", "maybe")));
        QCOMPARE(refused.size(), 1);
        // Still the one status from before: a refused request is not published, so clients never
        // hear of it.
        QCOMPARE(published.size(), 1);
    }

    void rolledBackRequestIsReported()
    {
        auto db = loadedDemo(service_t::client);
        QSignalSpy persistentError(db->getPersistent(), &persistent_t::onPersistentObjectError);
        QSignalSpy realtimeError(db->getRealtime(), &realtime_t::onRealtimeObjectError);
        // The packet is only built here and not sent. It stands for a request that went out
        // earlier and could not be delivered.
        const QJsonObject request
            = packet("request/DB/realtime/items/objects_list/10", QJsonObject { { "value", "1" } });
        // The topic decides which database reports the failure; "request/DB/realtime" leads to the
        // realtime one, and the persistent one stays silent.
        db->roolbackPacket(request);
        QCOMPARE(persistentError.size(), 0);
        QCOMPARE(realtimeError.size(), 1);
        // The error carries the complete request, so a listener can tell which change did not get
        // through.
        QCOMPARE(realtimeError.first().first().toJsonObject(), request);
    }
};

// The macro defines main(), so this file becomes a test program of its own, separate from other
// tests that use the same macro.
QTEST_GUILESS_MAIN(tst_engine_requests)
#include "tst_engine_requests.moc"
