/*
 * Checks that the realtime and presence-simulation databases survive the trip between JSON and
 * their trees of QObjects. JSON text goes through parse into a QJsonObject, read hands it to the
 * serializer under a class name and gets an object tree, and write takes the tree back to JSON.
 * The tests compare both ends of that trip, walk the accessors, and pin down defaults, ownership,
 * type registration and the paths reported for refused input. A test with a _data companion runs
 * once for each row the companion adds, fetching the columns by name. The fixtures are constants
 * and the test class has no fields, so each test builds the objects it needs.
 */
#include <database/presencesimulation/psi_data.h>
#include <database/realtime/rt_data.h>
#include <database/utility/serializer.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>

using namespace database;

namespace {

// Small, but every class of the realtime database appears in it with values
// that differ from a fresh object's.
const char* const realtimeFixture = R"({
  "items": { "objects_list": {
    "1": { "value": "1" },
    "10": { "value": "" },
    "2": { "value": "21.5" } } },
  "scenary": { "objects_list": { "3": { "execution": true }, "4": { "execution": false } } },
  "notify": {
    "sys_notify": {
      "1700000000": { "name": "1003", "verbosity": "warning", "args": ["KNX", "1"],
                      "message": "Bus %1 lost on line %2", "datetime": "2023-11-14T23:13:20", "read": false },
      "1700000100": { "name": "6001", "verbosity": "info", "args": [],
                      "message": "", "datetime": "2023-11-14T23:15:00", "read": true } },
    "user_notify": {
      "1700000200": { "name": "Front door", "verbosity": "alarm", "args": [],
                      "message": "Front door open", "datetime": "2023-11-14T23:16:40", "read": false } } },
  "smartbutton": { "state": "rec", "rec_scena": "3" },
  "system": { "datetime": "2024-03-05T14:07:09", "connections": { "clients": 2 } },
  "drivers": {
    "driver_knx": {
      "interfaces": [
        { "id": 7, "type": "TUNNELING", "address": "1.1.250", "ip": "192.168.1.20" },
        { "id": 8, "type": "USB", "address": "1.1.251", "ip": "" } ],
      "status": { "1": { "loop_execution": true,
        "info": { "interfaceId": 7, "accessPortClose": "0", "accessPortError": "0",
                  "accessPortTeminate": "1", "busDisconnected": "0", "deviceNotFound": "" } } } },
    "driver_baos": {
      "interfaces": [ { "id": 1, "type": "USB", "address": "1.1.255" } ],
      "status": { "1": { "loop_execution": false,
        "info": { "interfaceId": 1, "accessPortClose": "", "accessPortError": "", "accessPortTeminate": "",
                  "busDisconnected": "1", "deviceNotFound": "0", "inProgramming": true, "deviceInWrite": true } } } },
    "driver_internal": { "sensors": { "temperature": "21.5" } } },
  "installation": {
    "installation_id": "INST-42", "description": "Holiday flat", "master": "SN0001",
    "cloud_enabled": true, "cloud": { "cloud_api_token": "tok-123" },
    "mqtt_devices": {
      "1": { "username": "panel", "serial": "SN0001", "description": "Wall panel", "enabled": true },
      "2": { "username": "app-7", "serial": "SN0007", "description": "Phone", "enabled": false } } },
  "presencesimulation": {
    "last_commands": [ { "key_item": "1", "value_item": "1", "datetime": "2024-03-05T14:00:00" } ],
    "next_commands": [ { "key_item": "2", "value_item": "0", "datetime": "2024-03-05T14:30:00" },
                       { "key_item": "1", "value_item": "0", "datetime": "2024-03-05T15:00:00" } ],
    "processing_datetime": "2024-03-05T14:07:00", "state": "play", "updated": "2024-03-05T14:07:01" },
  "astronomical": { "sunset": "2024-03-05T18:21:00", "sunrice": "2024-03-05T06:52:00", "daylen": "11:29",
                    "azimuth": "201.1234567", "altitude": "23.7654321", "declination": "-6.1234567",
                    "timezone": "1", "updated": "2024-03-05T14:07:00" },
  "rules": { "objects_list": { "5": { "running": false } } },
  "schedulers": { "objects_list": {} },
  "storage": { "objects_list": { "guifunction": {} } }
})";

// Weekday keys beyond 7, hours without minutes and minutes in text order.
const char* const presenceSimulationFixture = R"({
  "week": { "days": {
    "1": { "hours": {
      "8": { "minutes": {
        "30": { "actions": { "12": "0" } },
        "5": { "actions": { "12": "1", "14": "FF;80;00" } } } },
      "23": { "minutes": {} } } },
    "10": { "hours": {} } } }
})";

// For JSON the tests themselves supply as well formed: a syntax error ends the whole run through
// qFatal instead of failing one test. The root must be an object, since document.object() gives an
// empty one for an array. Tests that need an array or a faulty root call QJsonDocument::fromJson
// directly.
QJsonObject parse(const char* text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture: %s at %d", qPrintable(error.errorString()), error.offset);
    return document.object();
}

// The classes are registered as pointers, so "rt_data_t" is looked up as "rt_data_t*". An
// unregistered name gives QMetaType::UnknownType, not an error, which registeredUnderBothNames
// checks for explicitly.
int typeIdOf(const QByteArray& className)
{
    return QMetaType::type(className + '*');
}

// With no parent the caller owns the result and must hold it in a scoped pointer; with one, the
// parent owns it. Input that does not fit the class surfaces as a QJsonDeserializationException,
// which passes straight through this helper.
QObject* read(const QJsonValue& json, const QByteArray& className, QObject* parent = nullptr)
{
    return utility::serializer().deserialize(json, typeIdOf(className), parent).value<QObject*>();
}

QJsonObject write(QObject* object, const QByteArray& className)
{
    // This QVariant constructor copies the value found at the given address. The value is itself a
    // pointer, hence &object and not object. The variant then carries the exact pointer type named
    // by className, although the parameter is a plain QObject*.
    return utility::serializer().serializeObject(QVariant(typeIdOf(className), &object));
}

// The class name comes from the meta object, so it is the qualified one. If the serializer
// returned an object of an unrelated class, qobject_cast would turn it into null, which callers
// see in their QVERIFY.
template <typename T> T* readAs(const QJsonValue& json, QObject* parent = nullptr)
{
    return qobject_cast<T*>(read(json, T::staticMetaObject.className(), parent));
}

// Looks the type up by the static type T, not by the object's own class, so T should be the class
// the object was created as.
template <typename T> QJsonObject writeOf(T* object)
{
    return write(object, T::staticMetaObject.className());
}

// The message names what was expected, so a failing comparison shows it.
QString diff(const QJsonObject& actual, const QJsonObject& expected)
{
    // Both texts go into one arg call on purpose. The fixture holds a message with "%1" and "%2"
    // in it; with two chained calls the second would fill the markers inside the first JSON text
    // instead of the one after "expected:".
    return QStringLiteral("\nactual:   %1\nexpected: %2")
        .arg(QString::fromUtf8(QJsonDocument(actual).toJson(QJsonDocument::Compact)),
            QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
}

} // namespace

// Qt Test finds the private slots through the meta object and treats a slot ending in _data as the
// row source of the slot with the same name before the suffix, so such a pair has to be renamed
// together.
class tst_realtime_objects : public QObject
{
    Q_OBJECT

private slots:
    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void realtimeFixtureReadsThroughAccessors();
    void presenceSimulationFixtureReadsThroughAccessors();

    void freshObjects_data();
    void freshObjects();
    void partsAreNeverMissing();
    void replacingAPartReleasesTheOldOne();
    void missingEntriesReadAsNull();

    void registeredUnderBothNames_data();
    void registeredUnderBothNames();
    void containersReadByTheirNames_data();
    void containersReadByTheirNames();

    void malformedInputIsRefused_data();
    void malformedInputIsRefused();

    void notificationTakesTheViewsTags();
    void astronomicalAsComputedLocally();
    void systemDatetime_data();
    void systemDatetime();
};

void tst_realtime_objects::fixtureRoundTrip_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("fixture");
    QTest::newRow("realtime database")
        << QByteArray("database::realtime::rt_data_t") << QByteArray(realtimeFixture);
    // The same fixture under the unqualified name must give the same tree, as callers may use
    // either name for the root class.
    QTest::newRow("realtime database by bare name") << QByteArray("rt_data_t") << QByteArray(realtimeFixture);
    QTest::newRow("presence-simulation database")
        << QByteArray("database::presencesimulation::psi_data_t") << QByteArray(presenceSimulationFixture);
}

// Reads a fixture and writes it back, expecting equal JSON. Since the values differ from the
// defaults, a property that is skipped in either direction comes back as its default or not at all
// and breaks the comparison.
void tst_realtime_objects::fixtureRoundTrip()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, fixture);
    const QJsonObject json = parse(fixture.constData());

    QScopedPointer<QObject> object(read(json, className));
    QVERIFY(object);
    const QJsonObject written = write(object.data(), className);
    // QJsonObject equality ignores the order in which keys were written but not the order inside
    // arrays, so interfaces and commands must keep their places.
    QVERIFY2(written == json, qPrintable(diff(written, json)));
}

// The round trip would also pass if two properties were swapped on reading and swapped back on
// writing. Here the values are checked through the getters the rest of the program would use,
// which ties each JSON key to its accessor.
void tst_realtime_objects::realtimeFixtureReadsThroughAccessors()
{
    QScopedPointer<realtime::rt_data_t> data(readAs<realtime::rt_data_t>(parse(realtimeFixture)));
    QVERIFY(data);

    // Maps iterate in text order, the way the change handlers walk them.
    QCOMPARE(data->getItems()->getObjects().keys(), QStringList({ "1", "10", "2" }));
    QCOMPARE(data->getItems()->list("2")->getValue(), QStringLiteral("21.5"));
    QVERIFY(data->getScenary()->list("3")->getExecution());

    auto* notify = data->getNotify();
    QCOMPARE(notify->getSysNotify().size(), 2);
    QCOMPARE(notify->syslist("1700000000")->getArgs(), QStringList({ "KNX", "1" }));
    QCOMPARE(notify->userlist("1700000200")->getVerbosity(), QStringLiteral("alarm"));
    // System and user notifications live in separate maps. This key exists among the system ones,
    // so finding it here would mean the two had been mixed.
    QVERIFY(!notify->userlist("1700000000"));

    // The JSON text "rec" becomes the enumerator recindex, so the two spellings differ and neither
    // can be derived from the other.
    QVERIFY(data->getSmartbutton()->getState() == definition::type_smartbutton_state_t::recindex);
    QCOMPARE(data->getSmartbutton()->getRecScena(), QStringLiteral("3"));
    // The section stores text, and the getter turns it into a QDateTime. Without an offset in the
    // text the result is in local time, the same as the QDateTime built here.
    QCOMPARE(data->getSystem()->getDatetime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    auto* knx = data->getDrivers()->getKnx();
    QCOMPARE(knx->getInterfaces().size(), 2);
    QCOMPARE(knx->getInterfaces(0)->getIp(), QStringLiteral("192.168.1.20"));
    QCOMPARE(knx->getInterfaces(1)->getType(), QStringLiteral("USB"));
    // Held as a plain QObject so that the details are read by property name. A name that is not a
    // property would give an invalid variant and 0 from toInt, so the expected 7 also proves that
    // the name exists.
    QObject* knxInfo = knx->getStatus("1")->getInfo();
    QCOMPARE(knxInfo->property("interfaceId").toInt(), 7);
    QCOMPARE(knxInfo->property("accessPortTeminate").toString(), QStringLiteral("1"));
    QVERIFY(knx->getStatus("1")->getLoop_execution());

    // The BAOS details add inProgramming and deviceInWrite to the fields the KNX details have.
    // They are real booleans in JSON, while flags such as busDisconnected are text.
    auto* baosInfo = data->getDrivers()->getBaos()->getStatus("1")->getInfo();
    QVERIFY(baosInfo->getInProgramming());
    QVERIFY(baosInfo->getDeviceInWrite());
    QCOMPARE(baosInfo->property("busDisconnected").toString(), QStringLiteral("1"));
    QCOMPARE(data->getDrivers()->getBaos()->getInterfaces(0)->getAddress(), QStringLiteral("1.1.255"));

    auto* installation = data->getInstallation();
    QCOMPARE(installation->getInstallationid(), QStringLiteral("INST-42"));
    QCOMPARE(installation->getMaster(), QStringLiteral("SN0001"));
    QVERIFY(installation->getCloud_enabled());
    QCOMPARE(installation->getCloud()->getCloud_api_token(), QStringLiteral("tok-123"));
    QCOMPARE(installation->getMqttDevices().size(), 2);
    QCOMPARE(installation->list("2")->getSerial(), QStringLiteral("SN0007"));
    QVERIFY(!installation->list("2")->getEnabled());

    auto* presence = data->getPresencesimulation();
    QVERIFY(presence->getState() == definition::psi_type_state_presence_simulation_t::play);
    QCOMPARE(presence->getNext_commands().size(), 2);
    // The list keeps the order of the JSON array: index 0 is the command at 14:30 and index 1 the
    // one at 15:00.
    QCOMPARE(presence->getNext_commands().at(1)->getDatetime(), QStringLiteral("2024-03-05T15:00:00"));
    QCOMPARE(presence->getLast_commands().first()->getKey_item(), QStringLiteral("1"));

    QCOMPARE(data->getAstronomical()->getSunrice(), QStringLiteral("2024-03-05T06:52:00"));

    // Everything read hangs off the database, so deleting it takes all along.
    QPointer<QObject> device = installation->list("1");
    // A QPointer clears itself when its object is destroyed. One object sits in a map and one in a
    // list, so both kinds of container are covered when the database goes.
    QPointer<QObject> interface = knx->getInterfaces(1);
    data.reset();
    QVERIFY(!device);
    QVERIFY(!interface);
}

// Walks the nested maps week, days, hours, minutes and actions. At each level the keys are text,
// so their order is not the numeric one.
void tst_realtime_objects::presenceSimulationFixtureReadsThroughAccessors()
{
    QScopedPointer<presencesimulation::psi_data_t> data(
        readAs<presencesimulation::psi_data_t>(parse(presenceSimulationFixture)));
    QVERIFY(data);

    const psi_days_map days = data->getWeek()->getDays();
    QCOMPARE(days.keys(), QStringList({ "1", "10" }));
    const psi_hours_map hours = days.value("1")->getHours();
    // As text "23" sorts before "8", because '2' comes before '8'. In the same way minute "30"
    // comes before "5" below. Code that needs the order of time has to convert the keys to numbers
    // first.
    QCOMPARE(hours.keys(), QStringList({ "23", "8" }));
    const psi_minutes_map minutes = hours.value("8")->getMinutes();
    QCOMPARE(minutes.keys(), QStringList({ "30", "5" }));
    const psi_actions_map actions = minutes.value("5")->getActions();
    // Actions map an item key straight to the recorded value as text, with no object in between; a
    // value made of several parts stays one string.
    QCOMPARE(actions.value("14"), QStringLiteral("FF;80;00"));
    QCOMPARE(actions.size(), 2);
    // An hour with no recorded minutes is kept as an entry with an empty map, not dropped.
    QVERIFY(hours.value("23")->getMinutes().isEmpty());
}

// Spells out the JSON of a newly constructed object of each class listed. These defaults are what
// a reader gets for a key that was left out, so changing one changes how incomplete input is
// understood.
void tst_realtime_objects::freshObjects_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("realtime database") << QByteArray("database::realtime::rt_data_t") << QByteArray(R"({
      "items": { "objects_list": {} },
      "scenary": { "objects_list": {} },
      "notify": { "sys_notify": {}, "user_notify": {} },
      "smartbutton": { "state": "stop", "rec_scena": "" },
      "system": { "datetime": "", "connections": null },
      "drivers": { "driver_knx": { "interfaces": [], "status": {} },
                   "driver_baos": { "interfaces": [], "status": {} },
                   "driver_internal": {} },
      "installation": { "installation_id": "", "description": "", "master": "", "cloud_enabled": false,
                        "cloud": { "cloud_api_token": "" }, "mqtt_devices": {} },
      "presencesimulation": { "last_commands": [], "next_commands": [], "processing_datetime": "",
                              "state": "stop", "updated": "" },
      "astronomical": { "sunset": "", "sunrice": "", "daylen": "", "azimuth": "", "altitude": "",
                        "declination": "", "timezone": "", "updated": "" },
      "rules": {}, "schedulers": {}, "storage": {}
    })");
    QTest::newRow("presence-simulation database") << QByteArray("database::presencesimulation::psi_data_t")
                                                  << QByteArray(R"({ "week": { "days": {} } })");
    // A fresh detail has interfaceId -1 while a fresh interface, a few rows down, has id 0. The
    // two therefore never match by accident when a status is paired with its interface.
    QTest::newRow("KNX driver status")
        << QByteArray("database::realtime::objects::drivers::rt_object_driver_knx_status_t")
        << QByteArray(R"({ "loop_execution": false,
      "info": { "interfaceId": -1, "accessPortClose": "", "accessPortError": "", "accessPortTeminate": "",
                "busDisconnected": "", "deviceNotFound": "" } })");
    QTest::newRow("BAOS driver status")
        << QByteArray("database::realtime::objects::drivers::rt_object_driver_baos_status_t")
        << QByteArray(R"({
      "loop_execution": false,
      "info": { "interfaceId": -1, "accessPortClose": "", "accessPortError": "", "accessPortTeminate": "",
                "busDisconnected": "", "deviceNotFound": "", "inProgramming": false, "deviceInWrite": false } })");
    QTest::newRow("notification") << QByteArray("database::realtime::objects::rt_object_notify_t")
                                  << QByteArray(R"({
      "name": "", "verbosity": "info", "args": [], "message": "", "datetime": "", "read": false })");
    QTest::newRow("KNX interface") << QByteArray(
        "database::realtime::objects::drivers::rt_object_driver_knx_interface_t")
                                   << QByteArray(R"({ "id": 0, "type": "", "address": "", "ip": "" })");
    QTest::newRow("client device")
        << QByteArray("database::realtime::objects::rt_object_installation_mqtt_device_t")
        << QByteArray(R"({ "username": "", "serial": "", "description": "", "enabled": false })");
}

// Builds the object through the meta-type system from its name alone, then compares its JSON with
// the expected defaults.
void tst_realtime_objects::freshObjects()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, expected);
    const QJsonObject expectedJson = parse(expected.constData());

    const QMetaObject* metaObject = QMetaType::metaObjectForType(typeIdOf(className));
    QVERIFY(metaObject);
    // newInstance finds constructors declared Q_INVOKABLE and matches the argument by its type
    // name, so each class needs one taking a QObject*. Without it the result is null and the next
    // check fails.
    QScopedPointer<QObject> fresh(metaObject->newInstance(Q_ARG(QObject*, nullptr)));
    QVERIFY(fresh);
    const QJsonObject written = write(fresh.data(), className);
    QVERIFY2(written == expectedJson, qPrintable(diff(written, expectedJson)));

    // What a fresh object writes reads back as the same.
    QScopedPointer<QObject> reread(read(written, className));
    // The reread object came from the serializer and not from newInstance, so this also shows that
    // writing defaults explicitly has the same effect as leaving them unset.
    QCOMPARE(write(reread.data(), className), expectedJson);
}

// Covers the three ways a part could end up null: sent as null, left out of the JSON, or set to
// null by code.
void tst_realtime_objects::partsAreNeverMissing()
{
    // A section or detail sent as null is a fresh one, so that the readers
    // that walk database → section → part never meet a null.
    QScopedPointer<realtime::rt_data_t> data(readAs<realtime::rt_data_t>(parse(R"({
      "installation": { "cloud": null },
      "drivers": { "driver_knx": null,
                   "driver_baos": { "status": { "1": { "loop_execution": true, "info": null } } } },
      "astronomical": null
    })")));
    QVERIFY(data);
    QVERIFY(data->getInstallation()->getCloud());
    QVERIFY(data->getDrivers()->getKnx());
    QVERIFY(data->getDrivers()->getBaos()->getStatus("1")->getInfo());
    // The value -1 shows that the detail is a fresh one. The status entry around it still comes
    // from the input.
    QCOMPARE(data->getDrivers()->getBaos()->getStatus("1")->getInfo()->getInterfaceId(), -1);
    QVERIFY(data->getAstronomical());
    // The input has no "items" key at all, so this section is the untouched one of a new database.
    QVERIFY(data->getItems());

    QScopedPointer<presencesimulation::psi_data_t> psi(
        readAs<presencesimulation::psi_data_t>(parse(R"({ "week": null })")));
    QVERIFY(psi && psi->getWeek());

    // The setter follows the same rule as the reader: after null the getter still returns an
    // object.
    data->setNotify(nullptr);
    QVERIFY(data->getNotify());
}

// Follows one section through its setter: who owns the new part, when the old part dies and how
// often the change signal fires.
void tst_realtime_objects::replacingAPartReleasesTheOldOne()
{
    realtime::rt_data_t data;
    QPointer<realtime::dbs::rt_installation_t> first = data.getInstallation();
    QSignalSpy changed(&data, &realtime::rt_data_t::installationChanged);

    // Allocated on the heap without a parent because the setter makes the database its parent, and
    // the database then deletes it.
    auto* second = new realtime::dbs::rt_installation_t;
    data.setInstallation(second);
    QCOMPARE(data.getInstallation(), second);
    QCOMPARE(second->parent(), &data);
    QCOMPARE(changed.count(), 1);
    // Still usable by whoever read it a moment ago, until the event loop runs.
    QVERIFY(first);
    // The replaced part is released with a deferred delete, and no event loop runs inside a test.
    // The pending deletions therefore have to be delivered by hand before the old object can be
    // seen to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // A part owned elsewhere is taken over, and setting the same part again
    // changes nothing.
    QObject elsewhere;
    // The part must change parents here. If it stayed a child of elsewhere, that object would
    // delete it at the end of the scope while the database still pointed to it.
    auto* third = new realtime::dbs::rt_installation_t(&elsewhere);
    data.setInstallation(third);
    QCOMPARE(third->parent(), &data);
    data.setInstallation(third);
    // The count was 1 after the second part and becomes 2 with the third. Setting the third again
    // must not raise it to 3.
    QCOMPARE(changed.count(), 2);

    // Reading a database leaves only the sections read behind, not the fresh
    // ones its constructor made.
    QScopedPointer<realtime::rt_data_t> loaded(readAs<realtime::rt_data_t>(parse(realtimeFixture)));
    // The sections made by the constructor and replaced while reading are still children until
    // their deferred deletion is delivered, so counting before this call would include them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(
        loaded->findChildren<realtime::dbs::rt_installation_t*>(QString(), Qt::FindDirectChildrenOnly).size(),
        1);
    // The fixture has twelve top-level keys, but "rules", "schedulers" and "storage" are not held
    // as child objects. That leaves nine sections; a new section class raises this number.
    QCOMPARE(loaded->children().size(), 9);
}

// A lookup that finds nothing answers null and must not insert an entry or fail. Callers have to
// check the result, unlike with the parts covered by partsAreNeverMissing.
void tst_realtime_objects::missingEntriesReadAsNull()
{
    QScopedPointer<realtime::rt_data_t> data(readAs<realtime::rt_data_t>(parse(realtimeFixture)));
    auto* knx = data->getDrivers()->getKnx();
    // The fixture has two KNX interfaces, so 0 and 1 are valid; -1 and 2 are the nearest indexes
    // outside on either side.
    QVERIFY(!knx->getInterfaces(-1));
    QVERIFY(!knx->getInterfaces(2));
    QVERIFY(!knx->getStatus("2"));
    QVERIFY(!data->getDrivers()->getBaos()->getInterfaces(1));
    QVERIFY(!data->getDrivers()->getBaos()->getStatus(QString()));
    QVERIFY(!data->getItems()->list("3"));
    QVERIFY(!data->getScenary()->list("1"));
    // This key does exist, but among the user notifications.
    QVERIFY(!data->getNotify()->syslist("1700000200"));
    // Client devices are keyed "1" and "2". The serial number is a field inside the entry and does
    // not work as a key.
    QVERIFY(!data->getInstallation()->list("SN0001"));
}

// Lists the classes by qualified name; the test derives the bare one. A class added to either
// database belongs here too, since the serializer finds classes by these names.
void tst_realtime_objects::registeredUnderBothNames_data()
{
    QTest::addColumn<QByteArray>("qualified");
    const char* const classes[] = {
        "database::realtime::rt_data_t",
        "database::realtime::dbs::rt_items_t",
        "database::realtime::dbs::rt_scenary_t",
        "database::realtime::dbs::rt_notify_t",
        "database::realtime::dbs::rt_smartbutton_t",
        "database::realtime::dbs::rt_system_t",
        "database::realtime::dbs::rt_drivers_t",
        "database::realtime::dbs::rt_installation_t",
        "database::realtime::dbs::rt_presencesimulation_t",
        "database::realtime::dbs::rt_astronomical_t",
        "database::realtime::objects::rt_object_item_t",
        "database::realtime::objects::rt_object_scenary_t",
        "database::realtime::objects::rt_object_notify_t",
        "database::realtime::objects::rt_object_installation_cloud_t",
        "database::realtime::objects::rt_object_installation_mqtt_device_t",
        "database::realtime::objects::rt_object_presencesimulation_t",
        "database::realtime::objects::drivers::rt_drivers_knx_t",
        "database::realtime::objects::drivers::rt_drivers_baos_t",
        "database::realtime::objects::drivers::rt_object_driver_interface_t",
        "database::realtime::objects::drivers::rt_object_driver_knx_interface_t",
        "database::realtime::objects::drivers::rt_object_driver_baos_interface_t",
        "database::realtime::objects::drivers::rt_object_driver_status_detail_t",
        "database::realtime::objects::drivers::rt_object_driver_knx_status_detail_t",
        "database::realtime::objects::drivers::rt_object_driver_baos_status_detail_t",
        "database::realtime::objects::drivers::rt_object_driver_knx_status_t",
        "database::realtime::objects::drivers::rt_object_driver_baos_status_t",
        "database::presencesimulation::psi_data_t",
        "database::presencesimulation::objects::psi_object_presencesimulation_week_t",
        "database::presencesimulation::objects::psi_object_presencesimulation_day_t",
        "database::presencesimulation::objects::psi_object_presencesimulation_hour_t",
        "database::presencesimulation::objects::psi_object_presencesimulation_minute_t",
    };
    for (const char* name : classes)
        QTest::newRow(name) << QByteArray(name);
}

void tst_realtime_objects::registeredUnderBothNames()
{
    QFETCH(QByteArray, qualified);
    // Takes what follows the last "::", so "database::realtime::rt_data_t" gives "rt_data_t". Each
    // listed name must contain "::": without it lastIndexOf gives -1 and the first letter would be
    // cut off.
    const QByteArray bare = qualified.mid(qualified.lastIndexOf("::") + 2);

    const int id = typeIdOf(qualified);
    QVERIFY2(id != QMetaType::UnknownType, qualified.constData());
    // The bare name has to be an alias of the same type id. With an id of its own, a variant made
    // under one name would not match a property declared under the other.
    QCOMPARE(typeIdOf(bare), id);
    const QMetaObject* metaObject = QMetaType::metaObjectForType(id);
    QVERIFY(metaObject);
    // readAs and writeOf look types up by className(), so the name in the meta object must be
    // exactly the registered one.
    QCOMPARE(QByteArray(metaObject->className()), qualified);
}

// The objects column is the number of QObjects that must end up as direct children of the owner,
// which is one for each entry when the container holds objects.
void tst_realtime_objects::containersReadByTheirNames_data()
{
    QTest::addColumn<QByteArray>("typeName");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("objects");

    QTest::newRow("notifications") << QByteArray("rt_notify_map")
                                   << QByteArray(R"({"1": {"name": "1001"}, "2": {"read": true}})") << 2;
    QTest::newRow("items") << QByteArray("rt_items_map") << QByteArray(R"({"1": {"value": "0"}})") << 1;
    QTest::newRow("scenes") << QByteArray("rt_scenary_map") << QByteArray(R"({"1": {}})") << 1;
    QTest::newRow("client devices") << QByteArray("rt_installation_mqtt_devices_map")
                                    << QByteArray(R"({"1": {"serial": "SN1"}, "2": {}, "3": {}})") << 3;
    QTest::newRow("KNX interfaces") << QByteArray("rt_drivers_knx_interfaces_list")
                                    << QByteArray(R"([{"id": 1}, {"ip": "10.0.0.2"}])") << 2;
    QTest::newRow("KNX status") << QByteArray("rt_drivers_knx_status_map")
                                << QByteArray(R"({"1": {"loop_execution": true}})") << 1;
    QTest::newRow("BAOS interfaces") << QByteArray("rt_drivers_baos_interfaces_list") << QByteArray(R"([{}])")
                                     << 1;
    QTest::newRow("BAOS status") << QByteArray("rt_drivers_baos_status_map")
                                 << QByteArray(R"({"1": {"info": {"inProgramming": true}}})") << 1;
    QTest::newRow("presence-simulation commands")
        << QByteArray("rt_presencesimulation_commands_list") << QByteArray(R"([{"key_item": "4"}])") << 1;
    QTest::newRow("days") << QByteArray("psi_days_map") << QByteArray(R"({"1": {}, "7": {}})") << 2;
    QTest::newRow("hours") << QByteArray("psi_hours_map") << QByteArray(R"({"0": {}})") << 1;
    QTest::newRow("minutes") << QByteArray("psi_minutes_map") << QByteArray(R"({"59": {"actions": {}}})")
                             << 1;
    // Two entries but no objects: the values of an actions map are plain strings, so nothing is
    // created that needs an owner.
    QTest::newRow("actions") << QByteArray("psi_actions_map") << QByteArray(R"({"12": "1", "13": "0"})") << 0;
}

void tst_realtime_objects::containersReadByTheirNames()
{
    QFETCH(QByteArray, typeName);
    QFETCH(QByteArray, json);
    QFETCH(int, objects);

    // Containers are registered by value, so the name is looked up as it stands, without the '*'
    // that typeIdOf adds for classes.
    const int id = QMetaType::type(typeName);
    QVERIFY2(id != QMetaType::UnknownType, typeName.constData());
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue value
        = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());

    QObject owner;
    const QVariant container = utility::serializer().deserialize(value, id, &owner);
    // The variant must hold the container type itself, not a generic QVariantMap or QVariantList,
    // or it could not be assigned to a property of that type.
    QCOMPARE(container.userType(), id);
    const QJsonValue written = utility::serializer().serialize(container);
    QCOMPARE(written.type(), value.type());
    // Only the number of entries is compared, because the written entries are fuller than the
    // input. A client device given as {"serial": "SN1"} also comes back with username, description
    // and enabled at their defaults.
    QCOMPARE(written.isArray() ? written.toArray().size() : written.toObject().size(),
        value.isArray() ? value.toArray().size() : value.toObject().size());
    // The objects made for a container belong to whoever asked for them.
    QCOMPARE(owner.children().size(), objects);
}

// Each row holds one fault and the start of the message it must cause. In the path "$" is the
// root, ".name" steps into an object or map entry and "[0]" into a list, counted from zero.
void tst_realtime_objects::malformedInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("path");

    const QByteArray rt("database::realtime::rt_data_t");
    const QByteArray psi("database::presencesimulation::psi_data_t");

    QTest::newRow("root not an object") << rt << QByteArray("[]") << "$: expected an object";
    QTest::newRow("section as text") << rt << QByteArray(R"({"items": "1"})") << "$.items";
    QTest::newRow("item value as number")
        << rt << QByteArray(R"({"items": {"objects_list": {"1": {"value": 1}}}})")
        << "$.items.objects_list.1.value";
    QTest::newRow("scene state as text")
        << rt << QByteArray(R"({"scenary": {"objects_list": {"3": {"execution": "1"}}}})")
        << "$.scenary.objects_list.3.execution";
    QTest::newRow("notification read as number")
        << rt << QByteArray(R"({"notify": {"sys_notify": {"1": {"name": "1003", "read": 1}}}})")
        << "$.notify.sys_notify.1.read";
    // The first argument is fine and the second is a number, so the path must end in the index 1
    // of the faulty element and not stop at "args".
    QTest::newRow("notification args with a number")
        << rt << QByteArray(R"({"notify": {"user_notify": {"1": {"args": ["a", 2]}}}})")
        << "$.notify.user_notify.1.args[1]";
    QTest::newRow("interfaces as object")
        << rt << QByteArray(R"({"drivers": {"driver_knx": {"interfaces": {"0": {}}}}})")
        << "$.drivers.driver_knx.interfaces";
    QTest::newRow("interface id as text")
        << rt << QByteArray(R"({"drivers": {"driver_knx": {"interfaces": [{"id": "7"}]}}})")
        << "$.drivers.driver_knx.interfaces[0].id";
    // A JSON number alone is not enough for an integer property: 1.5 has to be refused and not cut
    // down to 1.
    QTest::newRow("interface id a fraction")
        << rt << QByteArray(R"({"drivers": {"driver_baos": {"interfaces": [{"id": 1.5}]}}})")
        << "$.drivers.driver_baos.interfaces[0].id";
    QTest::newRow("status flag as number")
        << rt
        << QByteArray(R"({"drivers": {"driver_knx": {"status": {"1": {"info": {"busDisconnected": 1}}}}}})")
        << "$.drivers.driver_knx.status.1.info.busDisconnected";
    QTest::newRow("status as list") << rt << QByteArray(R"({"drivers": {"driver_baos": {"status": [{}]}}})")
                                    << "$.drivers.driver_baos.status";
    QTest::newRow("cloud enabled as text")
        << rt << QByteArray(R"({"installation": {"cloud_enabled": "true"}})")
        << "$.installation.cloud_enabled";
    // Device "1" is well formed, so the path has to point at "2", the entry that is text where an
    // object is expected.
    QTest::newRow("client device as text")
        << rt << QByteArray(R"({"installation": {"mqtt_devices": {"1": {"enabled": true}, "2": "app"}}})")
        << "$.installation.mqtt_devices.2";
    QTest::newRow("commands as object")
        << rt << QByteArray(R"({"presencesimulation": {"last_commands": {}}})")
        << "$.presencesimulation.last_commands";
    // Reading is stricter than setProperty. astronomicalAsComputedLocally sets this same property
    // from an int, which Qt converts to text, while in JSON the number is refused.
    QTest::newRow("time zone as number")
        << rt << QByteArray(R"({"astronomical": {"timezone": 1}})") << "$.astronomical.timezone";
    // An object may name its class under "@class". The name used here is a registered class, but
    // it does not fit the installation section.
    QTest::newRow("foreign class named")
        << rt << QByteArray(R"({"installation": {"@class": "psi_data_t"}})") << "$.installation";
    QTest::newRow("days as list") << psi << QByteArray(R"({"week": {"days": [{}]}})") << "$.week.days";
    QTest::newRow("recorded value as number")
        << psi
        << QByteArray(
               R"({"week": {"days": {"1": {"hours": {"8": {"minutes": {"5": {"actions": {"12": 1}}}}}}}}})")
        << "$.week.days.1.hours.8.minutes.5.actions.12";
}

// Reads faulty input and expects an exception whose message starts with the path of the fault,
// with no objects left behind.
void tst_realtime_objects::malformedInputIsRefused()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, json);
    QFETCH(QString, path);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue value
        = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());

    // Declared outside the try block so that it outlives the exception and its children can still
    // be counted. It would also clean up the tree if the input were accepted.
    QObject owner;
    try {
        read(value, className, &owner);
        // QFAIL records the failure and returns from the test. It does not throw, so the catch
        // block below cannot swallow it.
        QFAIL("the input was accepted");
    } catch (const QJsonDeserializationException& error) {
        // Only the start is compared, so the wording after the path is free to change, except in
        // the first row, which includes it.
        QVERIFY2(error.message().startsWith(path), qPrintable(error.message()));
    }
    // Nothing of what was read before the fault is left over.
    QVERIFY(owner.children().isEmpty());
}

// Attaches values to a notification as dynamic properties and checks that they can be read back
// but stay out of its JSON.
void tst_realtime_objects::notificationTakesTheViewsTags()
{
    QScopedPointer<realtime::rt_data_t> data(readAs<realtime::rt_data_t>(parse(realtimeFixture)));
    realtime::objects::rt_object_notify_t* notification = data->getNotify()->syslist("1700000000");
    const QJsonObject before = writeOf(notification);

    const QVariantMap tags { { "key", "1700000000" }, { "type", "system" },
        { "unixtimestamp", 1700000000ULL } };
    for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // The tag names must not be declared properties of the class. If one were, setProperty
        // would write to that property and the tag would show up in the JSON.
        QCOMPARE(notification->metaObject()->indexOfProperty(name), -1);
        // setProperty answers false when it makes a dynamic property.
        QVERIFY(!notification->setProperty(name, it.value()));
        QCOMPARE(notification->property(name), it.value());
    }
    QCOMPARE(notification->dynamicPropertyNames().size(), 3);
    // The tags are the views' own; they never travel with the notification.
    QCOMPARE(writeOf(notification), before);
}

// Sets dates, a time and a number on properties that hold text, relying on Qt's variant
// conversions, and checks the text that results.
void tst_realtime_objects::astronomicalAsComputedLocally()
{
    // The program fills a parentless object by name with the values its sun
    // position calculator gives, and sends what the serializer makes of it.
    const QDateTime sunset(QDate(2024, 6, 21), QTime(21, 14));
    const QDateTime sunrise(QDate(2024, 6, 21), QTime(5, 29));
    QScopedPointer<realtime::dbs::rt_astronomical_t> astro(new realtime::dbs::rt_astronomical_t);
    const QList<QPair<const char*, QVariant>> values {
        { "sunset", sunset },
        { "sunrice", sunrise },
        { "daylen", QTime(15, 45) },
        { "azimuth", QString::number(201.123456789, 'f', 7) },
        { "altitude", QString::number(-3.5, 'f', 7) },
        { "declination", QString::number(23.4392911, 'f', 7) },
        { "timezone", 2 },
    };
    // setProperty answers true only for a declared property whose type accepts the value. A
    // misspelled name would silently become a dynamic property, so the result is checked and the
    // name shown on failure.
    for (const auto& [name, value] : values)
        QVERIFY2(astro->setProperty(name, value), name);

    const QJsonObject json = writeOf(astro.data());
    // Seven values were set but eight keys are written: "updated" was left alone and still
    // appears. The keys come out sorted.
    QCOMPARE(json.keys(),
        QStringList(
            { "altitude", "azimuth", "daylen", "declination", "sunrice", "sunset", "timezone", "updated" }));
    // The dates are parsed back before comparing, because the text Qt makes of a QDateTime may
    // carry milliseconds and need not match a fixed string.
    QCOMPARE(QDateTime::fromString(json.value("sunset").toString(), Qt::ISODate), sunset);
    QCOMPARE(QDateTime::fromString(json.value("sunrice").toString(), Qt::ISODate), sunrise);
    // The views split the day's length at ":" into hours and minutes.
    QCOMPARE(json.value("daylen").toString().split(':').mid(0, 2), QStringList({ "15", "45" }));
    // Seven decimals are kept and the last is rounded: 201.123456789 becomes 201.1234568. A short
    // value is padded, so -3.5 becomes -3.5000000.
    QCOMPARE(json.value("azimuth").toString(), QStringLiteral("201.1234568"));
    QCOMPARE(json.value("altitude").toString(), QStringLiteral("-3.5000000"));
    QCOMPARE(json.value("timezone").toString(), QStringLiteral("2"));
    // The log line reads every value back as text.
    QCOMPARE(astro->property("timezone").toString(), QStringLiteral("2"));

    QScopedPointer<realtime::dbs::rt_astronomical_t> received(readAs<realtime::dbs::rt_astronomical_t>(json));
    QCOMPARE(writeOf(received.data()), json);
}

// Pairs the text as received with the moment the getter must return; a default QDateTime stands
// for text that is not a valid date.
void tst_realtime_objects::systemDatetime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    QTest::newRow("ISO 8601") << "2024-03-05T14:07:09" << moment;
    QTest::newRow("with milliseconds") << "2024-03-05T14:07:09.000" << moment;
    // The "Z" has to be honoured. QDateTime compares moments, so reading this text as local time
    // would fail on any machine whose local time differs from UTC on that date.
    QTest::newRow("in UTC") << "2024-03-05T14:07:09Z" << QDateTime(moment.date(), moment.time(), Qt::UTC);
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("not a date") << "yesterday" << QDateTime();
    // The form is right but February 2024 has 29 days, so the result must be invalid and not roll
    // over into March.
    QTest::newRow("no such day") << "2024-02-30T10:00:00" << QDateTime();
}

// The property keeps the text it was given, and getDatetime interprets it on request.
void tst_realtime_objects::systemDatetime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);

    realtime::dbs::rt_system_t system;
    QVERIFY(system.setProperty("datetime", text));
    QCOMPARE(system.getDatetime().isValid(), expected.isValid());
    // Validity has already been compared, so the moments themselves are compared only when there
    // is one.
    if (expected.isValid())
        QCOMPARE(system.getDatetime(), expected);
    // The original text is written back even when it is no date: "yesterday" stays "yesterday".
    // Normalising it in the setter would break the round trip of the database.
    QCOMPARE(writeOf(&system).value("datetime").toString(), text);
}

// Creates a QCoreApplication, which the delivery of deferred deletions above needs, but no GUI.
// The .moc file has to be included after it because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_realtime_objects)
#include "tst_realtime_objects.moc"
