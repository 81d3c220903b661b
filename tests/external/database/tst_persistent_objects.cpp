/*
 * Checks that a project's JSON turns into a tree of typed QObjects and back without loss. One
 * literal fixture feeds the whole-project tests: it is parsed, read into a ps_data_t and compared
 * with what toJson gives, or damaged at one path to see the read refused. The remaining tests work
 * on single objects: constructor argument order, the pattern and validity texts of schedule tasks,
 * constants and their texts, and type lookup by name. Each test builds its own objects, so none
 * relies on what another left behind; table-driven tests take their rows from the slot of the same
 * name ending in _data.
 */
#include <database/definition/cmd_type_database_reset.h>
#include <database/definition/psi_type_state_presence_simulation.h>
#include <database/definition/rt_type_database_field.h>
#include <database/definition/service.h>
#include <database/definition/type_brand.h>
#include <database/definition/type_interfaces_baos.h>
#include <database/definition/type_interfaces_knx.h>
#include <database/definition/type_notification_verbosity.h>
#include <database/definition/type_object.h>
#include <database/definition/type_rules.h>
#include <database/definition/type_smartbutton_state.h>
#include <database/definition/type_sun.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/ps_data.h>
#include <database/utility/serializer.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "jsondiff.h"

using namespace database;
using namespace database::persistent;
using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;

namespace {

// Small, but every section and every kind of object appears in it, with
// values that differ from a fresh object's wherever that is possible.
const char* const projectFixture = R"({
  "drivers": {
    "driver_knx": { "enabled": true, "bus": {
      "1": { "enabled": true, "init_loop_interval": 0, "type": "TUNNELING",
             "params": { "address": "192.168.1.20", "port": "3671" } } } },
    "driver_baos": { "enabled": false, "bus": {
      "1": { "enabled": false, "init_loop_interval": 5, "type": "USB", "params": { "address": "0", "port": "" } } } },
    "driver_clock": { "date_to_write": 0, "datetime_to_write": 3600, "enabled": true, "id_item_date": "",
                      "id_item_datetime": "7", "id_item_time": "", "init_read": 1, "mode": 1, "time_to_write": 300 },
    "driver_internal": { "sensors": {
      "humidity": { "enabled": false }, "lux": { "enabled": true },
      "proximity": { "enabled": false }, "temperature": { "enabled": true } } } },
  "items": { "enabled": true, "objects_list": {
    "1": { "command": "1/1/1", "description": "Kitchen ceiling", "enabled": true, "feedback": "1/1/2", "flags": 1,
           "id_driver": "drivers/driver_knx/bus/1", "interpreter": "", "name": "Ceiling on/off",
           "status": "1/1/2", "tracking": false, "type": "dtp_1", "typeformat": "001" },
    "10": { "command": "12", "description": "", "enabled": false, "feedback": "12", "flags": 0,
            "id_driver": "drivers/driver_baos/bus/1", "interpreter": "0.392156863", "name": "Blind position",
            "status": "13", "tracking": true, "type": "dtp_5", "typeformat": "001" } } },
  "elements": { "enabled": true,
    "objects_list": {
      "3": { "@class": "psoe_onoff", "auth": { "0": 1 }, "description": "", "element_type": 13, "flags": 67,
             "function_map": { "onoff": "1" }, "lock_ui_map": { "onoff": "0" }, "name": "Socket",
             "rooms": ["10"], "runoptions": { "onoff_item_type": "dtp_1" } },
      "10": { "@class": "psoe_room", "auth": {}, "description": "Ground floor", "element_list": ["3"],
              "flags": 1073741827, "function_map": {}, "lock_ui_map": {}, "name": "Kitchen",
              "room_picture": "Room_kitchen.png", "rooms": ["0"], "runoptions": {} } },
    "options": { "flags": 3 },
    "page_stack": { "0": ["10"], "sys": [] },
    "desktop": { "columns": 4, "pages": ["main"] } },
  "schedulers": { "enabled": false, "objects_list": {
    "1": { "name": "Weekday mornings", "enabled": true, "permission": 4, "id_element": "3",
           "cron_list": { "1": { "pattern": "30 6 * * 1,2,3,4,5 *", "validity": "01/03 30/09", "objects_list": {
             "1": { "enabled": true, "id": "1", "type": "@item", "value": "1", "delay": 0, "order": 1 } } } },
           "astro_list": { "2": { "pattern": "* * * * 6,7 *", "validity": "01/01 31/12", "type": "sunset",
                                  "offset": -90, "objects_list": {} } } } } },
  "scenary": { "enabled": true, "objects_list": {
    "1": { "enabled": true, "name": "Evening", "permission": 8, "smvalue": "0", "objects_list": {
      "1": { "enabled": true, "id": "1", "type": "@item", "value": "0", "delay": 100, "order": 1 },
      "2": { "enabled": false, "id": "1", "type": "@notify", "value": "0", "delay": 2500, "order": 2 } } } } },
  "storage": { "objects_list": { "guifunction": {
    "1": { "enabled": true, "id": "10", "name": "visu_temp_out", "type": "@item" } } } },
  "rules": { "enabled": true, "objects_list": {
    "1": { "name": "Night", "enabled": false, "type": "onchange", "when_": "@item[1] == 1 & @item[10] > 50",
           "then_": "@scenary[1] = 1", "else_": "", "permission": 0 } } },
  "notify": { "enabled": true, "maxSysNotification": 25, "maxUserNotification": 40, "objects_list": {
    "1": { "name": "Door open", "enabled": true, "verbosity": "warning", "message": "The %1 door is open",
           "params": 5, "args": ["front"], "recipients": ["0", "99"], "permission": 1 } } },
  "versions": { "comunication": "0.0.3", "database": "1.0.2", "general": "1.4.0", "server": "2.1.7" },
  "general": { "description": "Villa Rosa", "identify": "panel-01", "latitude": 45.4642, "longitude": 9,
               "timezone": 1, "enable_astro": true, "updated": "2024-05-01T10:00:00" },
  "presencesimulation": { "idItem": "1000", "state": "rec" },
  "smartbutton": { "enabled": true, "id_item_listen_index": "4", "id_item_rgb": "5", "timeout": 90,
                   "value_item_rgb": "FF;FF;FF;" },
  "users": { "objects_list": {
    "0": { "name": "user", "perm": 63, "pin": "" },
    "99": { "name": "admin", "perm": -1, "pin": "c1f5a8b2" } } },
  "information": { "address": "Via Roma 1", "company": "Impianti Srl", "email": "info@example.com", "image": "",
                   "phone": "+39 02 000000", "site": "example.com", "support": "support@example.com" }
})";

// Aborts the whole run on malformed text, since a typing error in a literal would otherwise look
// like a failure of the code under test. The top level has to be an object: an array parses
// without error, but object() then returns an empty object.
QJsonObject parse(const char* text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (document.isNull())
        qFatal("fixture does not parse: %s", qPrintable(error.errorString()));
    return document.object();
}

// Parses the literal anew on each call, so a test can pass the result through withValue and still
// compare against an unaltered project.
QJsonObject fixture()
{
    return parse(projectFixture);
}

// json with the value at path (keys from the root) replaced.
QJsonObject withValue(QJsonObject json, const QStringList& path, const QJsonValue& value)
{
    // Ends the recursion: with one key left, the value goes straight into this object. The path
    // needs at least one key, because first() may not be called on an empty list.
    if (path.size() == 1) {
        json.insert(path.first(), value);
        return json;
    }
    // QJsonObject hands out copies, so the changed child has to be inserted again at each level.
    // For { "notify", "maxSysNotification" } the outer call takes out "notify", the inner one
    // replaces the number in it, and the result goes back under "notify". A missing or non-object
    // key on the way counts as an empty object, so a mistyped path adds keys instead of failing.
    json.insert(path.first(), withValue(json.value(path.first()).toObject(), path.mid(1), value));
    return json;
}

// An object as written in a map of its own class: without "@class".
template <typename T> QJsonObject toJson(const T* object)
{
    // The cast lets tests declare their objects const, while the variant carries the plain T*
    // type. Nothing is written through the pointer here.
    return utility::serializer().serializeObject(QVariant::fromValue(const_cast<T*>(object)));
}

// Every constant of Set, sent through its text and back; a constant that does
// not come back as itself shows up as "<lost TEXT>".
template <typename Set> QStringList textsThroughRoundTrip()
{
    // Collects in the order of Set::values(), so comparing the result with a fixed list also
    // reveals a constant that was added, removed or moved.
    QStringList texts;
    for (const Set& constant : Set::values()) {
        const Set back(constant.ToString());
        // Equality alone is too weak, because two constants may be equal and still have different
        // texts: "IP" equals TUNNELING among the KNX interfaces. Comparing the texts as well
        // catches an "IP" that comes back as "TUNNELING".
        const bool same = back == constant && back.ToString() == constant.ToString() && back.isValid();
        // A lost constant goes into the list instead of stopping the loop, so the caller's
        // comparison names it and the ones after it are still tried.
        texts.append(same ? constant.ToString() : QStringLiteral("<lost %1>").arg(constant.ToString()));
    }
    return texts;
}
using TextsFunction = QStringList (*)();

} // namespace

// Lets a test table hold the function pointer in a column. The macro specialises a Qt template, so
// it has to stand outside any namespace and before the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(TextsFunction)

class tst_persistent_objects : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests by their being private slots and runs them in this order; a function
    // moved out of this section would silently no longer run.
    void projectReadsAndWritesBackUnchanged();
    void missingKeysReadAsDefaults();
    // Qt Test calls the _data slot first to fill the table, then the slot without the suffix once
    // per row. The two names have to match apart from the suffix.
    void refusedInputLeavesTargetUnchanged_data();
    void refusedInputLeavesTargetUnchanged();
    void constructorsFillTheKeysInCallerOrder();
    void patternReadsAsSixFields_data();
    void patternReadsAsSixFields();
    void validityReadsAsFromAndTo_data();
    void validityReadsAsFromAndTo();
    void fieldWritesRewritePatternAndValidity();
    void typedConstantsRoundTripThroughText_data();
    void typedConstantsRoundTripThroughText();
    void typedConstantsAsCallersUseThem();
    void typesAreFoundByTheirNames_data();
    void typesAreFoundByTheirNames();
};

void tst_persistent_objects::projectReadsAndWritesBackUnchanged()
{
    ps_data_t data;
    QString error;
    QVERIFY2(data.readJson(fixture(), &error), qPrintable(error));

    // Compares the whole project, so a key that is dropped on reading or renamed on writing shows
    // up here, even one that no getter below looks at, such as "desktop" under "elements".
    COMPARE_JSON(data.toJson(), fixture());

    // Made into the right classes, each a child of what holds it, rather
    // than passed through.
    auto* room = qobject_cast<psoe_room*>(data.getElements()->list("10"));
    // QVERIFY leaves the test function when it fails, so the lines after it may use the pointer
    // without a further check.
    QVERIFY(room);
    // The parent matters for lifetime: a QObject deletes its children, so the room goes when the
    // elements section does.
    QCOMPARE(room->parent(), data.getElements());
    QVERIFY(qobject_cast<psoe_onoff*>(data.getElements()->list("3")));
    QCOMPARE(data.getDrivers()->getKnx()->list_bus("1")->getParams()->getAddress(),
        QStringLiteral("192.168.1.20"));

    // Follows one schedule downwards: the scheduler owns the cron task and the cron task owns its
    // steps. A break in this chain would leave objects that nobody deletes.
    ps_object_scheduler_t* schedule = data.getSchedulers()->list("1");
    QVERIFY(schedule);
    ps_object_cron_t* cron = schedule->getCrons().value("1");
    QVERIFY(cron);
    QCOMPARE(cron->parent(), schedule);
    // The weekday is the fifth field of "30 6 * * 1,2,3,4,5 *"; its commas do not divide it, since
    // only blanks separate fields.
    QCOMPARE(cron->getWeekday(), QStringLiteral("1,2,3,4,5"));
    QCOMPARE(cron->getObjects().value("1")->parent(), cron);
    QCOMPARE(schedule->getAstro().value("2")->getFrom(), QStringLiteral("01/01"));
    QCOMPARE(data.getPresencesimulation()->getState(), definition::psi_type_state_presence_simulation_t::rec);
    // Storage entries stay plain JSON values, so they are read by key and have no getters of their
    // own.
    QCOMPARE(data.getStorage()->list("guifunction").value("1").toObject().value("name").toString(),
        QStringLiteral("visu_temp_out"));
}

void tst_persistent_objects::missingKeysReadAsDefaults()
{
    // Each object given here is partial in another way: a section with one key, a bus with only
    // its type, and a cron task with nothing in it at all.
    const QJsonObject sparse = parse(R"({
      "notify": { "enabled": false },
      "drivers": { "driver_knx": { "bus": { "1": { "type": "USB" } } } },
      "schedulers": { "objects_list": { "1": { "cron_list": { "1": {} } } } }
    })");
    ps_data_t data;
    QString error;
    // A missing key is no error, in contrast to a key whose value has the wrong type, which makes
    // the read fail.
    QVERIFY2(data.readJson(sparse, &error), qPrintable(error));

    // The one value given must survive next to the defaults filled in around it; an untouched
    // section could not show this.
    QCOMPARE(data.getNotify()->getEnabled(), false);
    QCOMPARE(data.getNotify()->getMaxSysNotification(), 25);
    // The fixture has 40 here, so 25 can only be the default. The system limit is 25 in both.
    QCOMPARE(data.getNotify()->getMaxUserNotification(), 25);
    QVERIFY(data.getNotify()->getObjects().isEmpty());

    // A bus without parameters still has some, and the parts of "drivers"
    // that the project lacks are there with their defaults.
    auto* bus = data.getDrivers()->getKnx()->list_bus("1");
    // Checked before the parameters, because the lines below go through this pointer.
    QVERIFY(bus);
    QVERIFY(bus->getParams());
    // Parameters the bus made for itself belong to it just like ones that were read, so they are
    // deleted with it.
    QCOMPARE(bus->getParams()->parent(), bus);
    QCOMPARE(bus->getEnabled(), true);
    QVERIFY(data.getDrivers()->getBaos());
    QVERIFY(data.getDrivers()->getBaos()->getBus().isEmpty());
    QVERIFY(data.getDrivers()->getClock());
    // The sensor names are there although "driver_internal" is missing from the project. The
    // comparison depends on order, and the keys come out alphabetically.
    QCOMPARE(data.getDrivers()->getInternal()->getSensors().keys(),
        QStringList({ "humidity", "lux", "proximity", "temperature" }));

    ps_object_cron_t* cron = data.getSchedulers()->list("1")->getCrons().value("1");
    QVERIFY(cron);
    // An empty cron object reads as minute 0 of hour 0 with "*" in the other four fields, and the
    // validity on the next line spans the whole year.
    QCOMPARE(cron->getPattern(), QStringLiteral("0 0 * * * *"));
    QCOMPARE(cron->getValidity(), QStringLiteral("01/01 31/12"));

    // Sections the project lacks altogether.
    QCOMPARE(data.getItems()->getEnabled(), true);
    // A section that is missing altogether still yields an object, so getters can be chained
    // without testing for null.
    QVERIFY(data.getElements()->getPage_stack().isEmpty());
    QCOMPARE(
        data.getPresencesimulation()->getState(), definition::psi_type_state_presence_simulation_t::stop);
    QCOMPARE(data.getSmartbutton()->getTimeout(), 120);
    // Asking for a group that was never stored gives an empty result.
    QVERIFY(data.getStorage()->list("guifunction").isEmpty());

    // What a sparse project writes back is complete: it reads again as itself.
    ps_data_t again;
    // The first read fills in the defaults and toJson writes them out, so the second read gets
    // every key it would otherwise have had to supply. The error argument may be left out.
    QVERIFY(again.readJson(data.toJson()));
    COMPARE_JSON(again.toJson(), data.toJson());
}

void tst_persistent_objects::refusedInputLeavesTargetUnchanged_data()
{
    // A row names the place in the fixture to damage, the value to put there and a piece of the
    // error message to expect. The path has to exist in the fixture, as withValue would otherwise
    // add a key instead of spoiling one.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("reason");

    // Types are not converted: a number written as text is refused even though it would parse. The
    // message gives the place as "$" followed by the keys, joined with dots.
    QTest::newRow("text for an int") << QStringList { "notify", "maxSysNotification" } << QJsonValue("25")
                                     << "$.notify.maxSysNotification: expected an integer";
    // JSON has a single number type, so the reader has to tell 1.5 from an integer itself; it
    // refuses the value and does not round it.
    QTest::newRow("fraction for an int") << QStringList { "users", "objects_list", "0", "perm" }
                                         << QJsonValue(1.5) << "$.users.objects_list.0.perm";
    QTest::newRow("number for a text") << QStringList { "items", "objects_list", "10", "name" }
                                       << QJsonValue(7) << "$.items.objects_list.10.name: expected a string";
    // The text "false" is a likely slip in a file edited by hand, and taking any non-empty text as
    // true would turn the rule on.
    QTest::newRow("text for a bool") << QStringList { "rules", "objects_list", "1", "enabled" }
                                     << QJsonValue("false") << "$.rules.objects_list.1.enabled";
    QTest::newRow("section not an object")
        << QStringList { "general" } << QJsonValue(QJsonArray { 1 }) << "$.general: expected an object";
    QTest::newRow("map not an object") << QStringList { "scenary", "objects_list" } << QJsonValue("1")
                                       << "$.scenary.objects_list: expected an object";
    // By the time this value is reached, much of the project has already been read, which makes it
    // a hard case for leaving the target as it was. The message has to name the map keys on the
    // way as well as the field.
    QTest::newRow("deep in a schedule")
        << QStringList { "schedulers", "objects_list", "1", "cron_list", "1", "objects_list", "1", "delay" }
        << QJsonValue("100") << "$.schedulers.objects_list.1.cron_list.1.objects_list.1.delay";
    // The page is an array, as it should be, but holds the number 10 in place of the text "10", so
    // the elements of the array are checked too.
    QTest::newRow("page of numbers") << QStringList { "elements", "page_stack", "0" }
                                     << QJsonValue(QJsonArray { 10 }) << "$.elements.page_stack.0";
    QTest::newRow("bus parameters as text")
        << QStringList { "drivers", "driver_knx", "bus", "1", "params" } << QJsonValue("192.168.1.20")
        << "$.drivers.driver_knx.bus.1.params";
    // Here the expected text is about the class and not the place, since the value is a proper
    // string and only the lookup by name fails.
    QTest::newRow("unknown element class")
        << QStringList { "elements", "objects_list", "3", "@class" } << QJsonValue("psoe_teleporter")
        << "\"psoe_teleporter\" is not registered";
    // This class exists and can be found by name, so finding it is not enough: it also has to be a
    // kind of element before it may go into the map.
    QTest::newRow("class that is no element") << QStringList { "elements", "objects_list", "3", "@class" }
                                              << QJsonValue("ps_object_user_t") << "is not a";
}

void tst_persistent_objects::refusedInputLeavesTargetUnchanged()
{
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, reason);

    ps_data_t data;
    // The target is filled first, so that there is something a half-finished read could spoil.
    QVERIFY(data.readJson(fixture()));
    // Remembers the section pointers themselves. Equal JSON alone would not show whether sections
    // had been replaced by new ones with the same content.
    const QObjectList sections = data.children();
    const QJsonObject before = data.toJson();

    QString error;
    // Exactly one value differs from the project that was just accepted, so the refusal can only
    // come from that value.
    QVERIFY(!data.readJson(withValue(fixture(), path, value), &error));
    // The reason has to occur somewhere in the message, which leaves the wording around it free;
    // on failure the whole message is printed.
    QVERIFY2(error.contains(reason), qPrintable(error));

    // Same pointers in the same order: whoever fetched a section before the failed read can go on
    // using it.
    QCOMPARE(data.children(), sections);
    COMPARE_JSON(data.toJson(), before);
}

void tst_persistent_objects::constructorsFillTheKeysInCallerOrder()
{
    using namespace definition;

    // The order is enabled, order, delay, type, id, value. Neighbours of the same type get
    // different values (2 and 100, "7" and "1"), because the compiler would accept them swapped.
    const ps_object_t step(false, 2, 100, type_object_t::scenary, "7", "1");
    COMPARE_JSON(toJson(&step), parse(R"({ "enabled": false, "order": 2, "delay": 100, "type": "@scenary",
                                       "id": "7", "value": "1" })"));

    // Status, command and feedback are three adjacent texts, so they get three different
    // addresses; in the fixture status and feedback are equal and a swap would go unnoticed.
    const ps_object_item_t item("drivers/driver_knx/bus/1", "Light", "Hall", false, "1/1/2", "1/1/1", "1/1/3",
        "dtp_1", "001", "0.5", true, QVariantMap { { "3", "onoff" } }, 2);
    COMPARE_JSON(toJson(&item), parse(R"({ "id_driver": "drivers/driver_knx/bus/1", "name": "Light",
        "description": "Hall", "enabled": false, "status": "1/1/2", "command": "1/1/1", "feedback": "1/1/3",
        "type": "dtp_1", "typeformat": "001", "interpreter": "0.5", "tracking": true, "flags": 2 })"));
    // The element map is not among the keys the item writes, so only the getter can show that the
    // argument arrived.
    QCOMPARE(item.getId_element().value("3").toString(), QStringLiteral("onoff"));

    // This constructor takes no name, which is why the expected JSON has an empty one.
    const ps_object_scenary_t scene(false, ps_objects_map(), 8, "3");
    COMPARE_JSON(toJson(&scene), parse(R"({ "enabled": false, "name": "", "objects_list": {}, "permission": 8,
                                        "smvalue": "3" })"));

    // The steps are made without a parent, and the constructors below take the map by pointer,
    // where nullptr stands for no steps.
    const ps_objects_map actions { { "1", new ps_object_t(true, 1, 0, type_object_t::item, "4", "0") } };
    // Six pattern fields come first, in the order minute, hour, day, month, weekday, year, then
    // the two ends of the validity. They are joined with single blanks: "5 7 1-7 * 1 2025" and
    // "01/03 30/09".
    const ps_object_cron_t cron("5", "7", "1-7", "*", "1", "2025", "01/03", "30/09", &actions);
    // Takes type and offset where the cron task takes minute and hour, so the first "*" is the day
    // and "12" is the month. With the two leading fields left at "*", the pattern becomes "* * *
    // 12 * *".
    const ps_object_astro_t astro(type_sun_t::sunset, -90, "*", "12", "*", "*", "01/01", "31/12", nullptr);
    COMPARE_JSON(toJson(&cron), parse(R"({ "pattern": "5 7 1-7 * 1 2025", "validity": "01/03 30/09",
        "objects_list": { "1": { "enabled": true, "order": 1, "delay": 0, "type": "@item", "id": "4",
                                 "value": "0" } } })"));
    COMPARE_JSON(
        toJson(&astro), parse(R"({ "pattern": "* * * 12 * *", "validity": "01/01 31/12", "type": "sunset",
                                        "offset": -90, "objects_list": {} })"));
    // The test made the steps and deletes them itself, only after the last comparison that reads
    // them.
    qDeleteAll(actions);

    const ps_crons_map crons { { "1", new ps_object_cron_t } };
    const ps_object_scheduler_t schedule("Mornings", false, &crons, nullptr, 4, "12");
    QCOMPARE(schedule.getName(), QStringLiteral("Mornings"));
    QCOMPARE(schedule.getEnabled(), false);
    // Compares pointers: the schedule returns the very tasks it was given and not copies. They
    // must therefore outlive any use of the schedule, and are deleted only after the last getter
    // has been called.
    QCOMPARE(schedule.getCrons(), crons);
    QVERIFY(schedule.getAstro().isEmpty());
    QCOMPARE(schedule.getPermission(), 4);
    QCOMPARE(schedule.getElementId(), QStringLiteral("12"));
    qDeleteAll(crons);

    // Condition, then-branch and else-branch are three texts in a row, so the two branches set
    // opposite values to make a swap visible.
    const ps_object_rules_t rule(
        false, type_rules_t::ondemand, "Night", "@item[1] == 1", "@item[2] = 0", "@item[2] = 1", 3);
    COMPARE_JSON(toJson(&rule), parse(R"({ "enabled": false, "type": "ondemand", "name": "Night",
        "when_": "@item[1] == 1", "then_": "@item[2] = 0", "else_": "@item[2] = 1", "permission": 3 })"));

    // The arguments and the recipients are both lists of texts, and name and message are
    // neighbouring texts as well, so none of these share a value.
    const ps_object_notify_t notification(false, 5, { "front" }, { "0" },
        type_notification_verbosity_t::alarm, "Door", "The %1 door is open", 2);
    COMPARE_JSON(toJson(&notification), parse(R"({ "enabled": false, "params": 5, "args": ["front"],
        "recipients": ["0"], "verbosity": "alarm", "name": "Door", "message": "The %1 door is open",
        "permission": 2 })"));

    // The bus takes the parentless parameters as its own.
    auto* knxParams = new ps_object_driver_knx_bus_detail_t("192.168.1.20", "3671");
    const ps_object_drivers_knx_bus_t knx(false, 3, type_interfaces_knx_t::ROUTER, knxParams);
    // From here on the bus deletes the parameters, so the test must not. The pointer is kept only
    // for this check.
    QCOMPARE(knxParams->parent(), &knx);
    COMPARE_JSON(toJson(&knx), parse(R"({ "enabled": false, "init_loop_interval": 3, "type": "ROUTER",
                                      "params": { "address": "192.168.1.20", "port": "3671" } })"));
    // The parameters can be created inside the call because the bus becomes their owner.
    const ps_object_drivers_baos_bus_t baos(
        true, 0, type_interfaces_baos_t::USB, new ps_object_driver_baos_bus_detail_t("0", ""));
    COMPARE_JSON(toJson(&baos), parse(R"({ "enabled": true, "init_loop_interval": 0, "type": "USB",
                                       "params": { "address": "0", "port": "" } })"));

    const ps_object_user_t user("admin", -1, "c1f5a8b2");
    COMPARE_JSON(toJson(&user), parse(R"({ "name": "admin", "perm": -1, "pin": "c1f5a8b2" })"));
}

void tst_persistent_objects::patternReadsAsSixFields_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("fields");

    // Fixes the order of the fields: minute, hour, day, month, weekday, year. The values differ,
    // so a getter that reads the wrong position is caught.
    QTest::newRow("all six") << "30 6 1-7 3 1,2,3,4,5 2025"
                             << QStringList { "30", "6", "1-7", "3", "1,2,3,4,5", "2025" };
    // Two blanks in a row enclose an empty field, so the hour reads as "" and the later fields
    // keep their places. Skipping empty parts would shift the rest one to the left.
    QTest::newRow("empty field kept") << "0  * * * *" << QStringList { "0", "", "*", "*", "*", "*" };
    QTest::newRow("short reads any") << "5 7" << QStringList { "5", "7", "*", "*", "*", "*" };
    // The empty text has no fields at all, so even the minute reads as "*" and not as "".
    QTest::newRow("empty reads any") << "" << QStringList { "*", "*", "*", "*", "*", "*" };
    QTest::newRow("extra ignored") << "1 2 3 4 5 6 7" << QStringList { "1", "2", "3", "4", "5", "6" };
}

void tst_persistent_objects::patternReadsAsSixFields()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, fields);

    // The schedule models write "pattern" by name.
    for (QObject* task :
        std::initializer_list<QObject*> { new ps_object_cron_t(this), new ps_object_astro_t(this) }) {
        // setProperty returns true only for a declared property that accepts the value; a renamed
        // property would be added as a dynamic one and return false.
        QVERIFY(task->setProperty("pattern", pattern));
        // Both kinds of task share this base class, which is where the six fields are read, so one
        // loop can test the two of them.
        const auto* read = static_cast<ps_object_schedule_task_t*>(task);
        QCOMPARE(QStringList({ read->getMinute(), read->getHour(), read->getDay(), read->getMonth(),
                     read->getWeekday(), read->getYear() }),
            fields);
        // Reading fields does not tidy the text: "5 7" stays "5 7" and a seventh field is kept,
        // although the getters ignore it.
        QCOMPARE(task->property("pattern").toString(), pattern);
        // Deleting early is optional for safety of memory: as children of the test object, the
        // tasks would also be freed later if a failed check returned before this line.
        delete task;
    }
}

void tst_persistent_objects::validityReadsAsFromAndTo_data()
{
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // A validity counts as a range only when it has exactly two parts around a single blank;
    // otherwise both ends read as empty.
    QTest::newRow("range") << "01/03 30/09"
                           << "01/03"
                           << "30/09";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // A single date is not taken as the start: with no second part neither end is known.
    QTest::newRow("one part") << "01/03"
                              << ""
                              << "";
    QTest::newRow("three parts") << "01/03 30/09 31/12"
                                 << ""
                                 << "";
    // The second blank encloses an empty middle part, which makes three parts, so this fails in
    // the same way as three dates do.
    QTest::newRow("two blanks") << "01/03  30/09"
                                << ""
                                << "";
}

void tst_persistent_objects::validityReadsAsFromAndTo()
{
    QFETCH(QString, validity);
    QFETCH(QString, from);
    QFETCH(QString, to);

    ps_object_astro_t astro;
    QVERIFY(astro.setProperty("validity", validity));
    QCOMPARE(astro.getFrom(), from);
    QCOMPARE(astro.getTo(), to);
    // The text is kept as written even when it does not read as a range, so an odd value from a
    // project is not lost on saving.
    QCOMPARE(astro.property("validity").toString(), validity);
}

void tst_persistent_objects::fieldWritesRewritePatternAndValidity()
{
    ps_object_cron_t cron("30", "6", "*", "*", "1,2,3,4,5", "*", "01/03", "30/09", nullptr);
    QCOMPARE(cron.getPattern(), QStringLiteral("30 6 * * 1,2,3,4,5 *"));
    QCOMPARE(cron.getValidity(), QStringLiteral("01/03 30/09"));

    // Attached after construction, so it counts only the changes made below.
    QSignalSpy patternSpy(&cron, &ps_object_cron_t::patternChanged);
    // Writing one field rebuilds the whole pattern: only the second of the six parts turns from 6
    // into 7, and the change is announced as a change of the pattern.
    QVERIFY(cron.setProperty("hour", "7"));
    cron.setHour("7"); // the same again changes nothing
    QCOMPARE(cron.getPattern(), QStringLiteral("30 7 * * 1,2,3,4,5 *"));
    // Two writes but one signal, since the second write brought the same hour. Listeners that
    // write back on a signal depend on this to avoid an endless round.
    QCOMPARE(patternSpy.count(), 1);

    // Replaces the first part and keeps "30/09", which was read from the old text.
    cron.setProperty("from", "15/04");
    QCOMPARE(cron.getValidity(), QStringLiteral("15/04 30/09"));

    // A validity that does not read as a range gets one again from either end.
    cron.setValidity("always");
    // "always" has one part, so both ends read as empty; setting the end then gives "" + blank +
    // "31/12". The leading blank has to stay, because it makes two parts of the text and lets
    // getTo find the date.
    cron.setTo("31/12");
    QCOMPARE(cron.getValidity(), QStringLiteral(" 31/12"));
    QCOMPARE(cron.getTo(), QStringLiteral("31/12"));
    // Now the empty first part is filled in and the range is complete, whichever end was written
    // first.
    cron.setFrom("01/01");
    QCOMPARE(cron.getValidity(), QStringLiteral("01/01 31/12"));

    // An astronomical task gets its time of day from the sun.
    const ps_object_astro_t astro(
        definition::type_sun_t::sunrise, 15, "1-7", "*", "*", "*", "01/01", "31/12", nullptr);
    QCOMPARE(astro.getPattern(), QStringLiteral("* * 1-7 * * *"));
    // The task keeps its type as text, so the constant has to be converted before the two can be
    // compared.
    QCOMPARE(astro.getType(), definition::type_sun_t::sunrise.ToString());
}

void tst_persistent_objects::typedConstantsRoundTripThroughText_data()
{
    using namespace definition;
    // Holding a function pointer in the column lets a single test body serve many constant
    // classes, which have no common type a column could hold.
    QTest::addColumn<TextsFunction>("roundTrip");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("type_object_t")
        << &textsThroughRoundTrip<type_object_t> << QStringList { "@item", "@scenary", "@rules", "@notify" };
    // TUNNELING and IP are listed separately although they are equal as constants, because their
    // texts differ.
    QTest::newRow("type_interfaces_knx_t") << &textsThroughRoundTrip<
        type_interfaces_knx_t> << QStringList { "USB", "TUNNELING", "ROUTER", "IP" };
    QTest::newRow("type_interfaces_baos_t")
        << &textsThroughRoundTrip<type_interfaces_baos_t> << QStringList { "USB" };
    QTest::newRow("type_sun_t") << &textsThroughRoundTrip<type_sun_t> << QStringList { "sunrise", "sunset" };
    QTest::newRow("type_notification_verbosity_t") << &textsThroughRoundTrip<
        type_notification_verbosity_t> << QStringList { "info", "warning", "alarm" };
    QTest::newRow("type_rules_t")
        << &textsThroughRoundTrip<type_rules_t> << QStringList { "ondemand", "ontrigger", "onchange" };
    QTest::newRow("psi_type_state_presence_simulation_t") << &textsThroughRoundTrip<
        psi_type_state_presence_simulation_t> << QStringList { "stop", "play", "rec" };
    // These are texts and not the names used in code: the constant recindex has the text "rec".
    QTest::newRow("type_smartbutton_state_t")
        << &textsThroughRoundTrip<type_smartbutton_state_t> << QStringList { "stop", "rec" };
    QTest::newRow("service_t")
        << &textsThroughRoundTrip<service_t> << QStringList { "offline", "client", "server" };
    QTest::newRow("type_brand_t") << &textsThroughRoundTrip<type_brand_t> << QStringList { "Velko", "Keldo" };
    QTest::newRow("cmd_type_database_reset_t")
        << &textsThroughRoundTrip<cmd_type_database_reset_t> << QStringList { "all" };
    QTest::newRow("rt_type_database_field_t") << &textsThroughRoundTrip<
        rt_type_database_field_t> << QStringList { "astronomical", "items", "notify", "storage", "scenary", "rules", "schedulers", "drivers", "installation", "presencesimulation", "system", "smartbutton" };
}

void tst_persistent_objects::typedConstantsRoundTripThroughText()
{
    QFETCH(TextsFunction, roundTrip);
    QFETCH(QStringList, texts);
    // One comparison covers the texts, their number and their order, and shows any "<lost ...>"
    // entry by name.
    QCOMPARE(roundTrip(), texts);
}

void tst_persistent_objects::typedConstantsAsCallersUseThem()
{
    using namespace definition;

    // A state nobody chose, and a text that names nothing, are no constant.
    QVERIFY(!type_smartbutton_state_t().isValid());
    // A default-made state must not pass for the first constant, or an unset state would look like
    // a deliberate stop.
    QVERIFY(type_smartbutton_state_t() != type_smartbutton_state_t::stop);
    QVERIFY(!type_sun_t("sunrice").isValid());
    // Texts are matched with regard to case: "onchange" names a constant and "OnChange" does not.
    QVERIFY(!type_rules_t("OnChange").isValid());
    // An unknown text is not remembered, so an invalid constant has an empty text and not the one
    // it was made from.
    QCOMPARE(type_rules_t("OnChange").ToString(), QString());

    QCOMPARE(type_brand_t::getType("Velko"), type_brand_t::Velko);
    QVERIFY(type_brand_t::getType("Velko") != type_brand_t::Keldo);

    // Older projects' name for tunnelling means tunnelling, and keeps its text.
    QCOMPARE(type_interfaces_knx_t("IP"), type_interfaces_knx_t::TUNNELING);
    QCOMPARE(type_interfaces_knx_t("IP").ToString(), QStringLiteral("IP"));

    // Constants travel in signals and variants, by either name.
    QVERIFY(QMetaType::type("type_smartbutton_state_t") != QMetaType::UnknownType);
    const QVariant state = QVariant::fromValue(type_smartbutton_state_t::recindex);
    QCOMPARE(state.value<type_smartbutton_state_t>().ToString(), QStringLiteral("rec"));
}

void tst_persistent_objects::typesAreFoundByTheirNames_data()
{
    // The last two columns are alternatives: an empty class name or a type id of 0 means that this
    // check does not apply to the row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("typeId");

    // The names start below "database::persistent", which the loop puts in front.
    const QStringList objects {
        "objects::ps_object_t",
        "objects::ps_object_item_t",
        "objects::ps_object_user_t",
        "objects::ps_object_scenary_t",
        "objects::ps_object_scheduler_t",
        "objects::ps_object_cron_t",
        "objects::ps_object_astro_t",
        "objects::ps_object_rules_t",
        "objects::ps_object_notify_t",
        "objects::drivers::ps_object_drivers_knx_bus_t",
        "objects::drivers::ps_object_drivers_baos_bus_t",
        "objects::drivers::ps_object_driver_knx_bus_detail_t",
        "objects::drivers::ps_object_driver_baos_bus_detail_t",
        "objects::drivers::ps_drivers_clock_t",
        "dbs::ps_items_t",
        "dbs::ps_elements_t",
        "dbs::ps_scheduler_t",
        "dbs::ps_scenary_t",
        "dbs::ps_rules_t",
        "dbs::ps_notify_t",
        "dbs::ps_users_t",
        "dbs::ps_storage_t",
        "dbs::ps_drivers_t",
        "dbs::ps_drivers_knx_t",
        "dbs::ps_drivers_baos_t",
        "dbs::ps_general_t",
        "dbs::ps_smartbutton_t",
        "dbs::ps_presencesimulation_t",
        "dbs::ps_versions_t",
        "dbs::ps_information_t",
        "ps_data_t",
    };
    for (const QString& object : objects) {
        const QString qualified = "database::persistent::" + object;
        // Takes what follows the last "::", so "objects::drivers::ps_drivers_clock_t" gives
        // "ps_drivers_clock_t", while "ps_data_t" stays whole.
        const QString bare = object.section("::", -1);
        // The star belongs to the name looked up, because it is the pointer type that is
        // registered; the meta-object's class name comes without it.
        QTest::newRow(qPrintable(qualified)) << qualified + '*' << qualified << 0;
        // The short name has to lead to the same class as the full one, so both rows expect the
        // qualified name.
        QTest::newRow(qPrintable(bare)) << bare + '*' << qualified << 0;
    }
    // Maps by their typedef names, and the steps map also by its spelled-out
    // name, under which the schedule models look it up.
    const QList<QPair<const char*, int>> maps {
        { "ps_objects_map", qMetaTypeId<ps_objects_map>() },
        { "QMap<QString,database::persistent::objects::ps_object_t*>", qMetaTypeId<ps_objects_map>() },
        { "ps_items_map", qMetaTypeId<ps_items_map>() },
        { "ps_users_map", qMetaTypeId<ps_users_map>() },
        { "ps_scenary_map", qMetaTypeId<ps_scenary_map>() },
        { "ps_schedulers_map", qMetaTypeId<ps_schedulers_map>() },
        { "ps_crons_map", qMetaTypeId<ps_crons_map>() },
        { "ps_astro_map", qMetaTypeId<ps_astro_map>() },
        { "ps_rules_map", qMetaTypeId<ps_rules_map>() },
        { "ps_notify_map", qMetaTypeId<ps_notify_map>() },
        { "ps_drivers_knx_bus_map", qMetaTypeId<ps_drivers_knx_bus_map>() },
        { "ps_drivers_baos_bus_map", qMetaTypeId<ps_drivers_baos_bus_map>() },
        { "map_stringlist", qMetaTypeId<map_stringlist>() },
    };
    // Maps have no meta-object and hence no class name, so these rows compare type ids instead.
    // That also shows that two names for one map give the same id.
    for (const auto& [map, typeId] : maps)
        QTest::newRow(map) << QString(map) << QString() << typeId;
}

void tst_persistent_objects::typesAreFoundByTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(int, typeId);

    const int id = QMetaType::type(name.toLatin1());
    // A name that is not registered gives UnknownType, and without this check the next line would
    // go through a null meta-object.
    QVERIFY2(id != QMetaType::UnknownType, qPrintable(name));
    if (!className.isEmpty())
        QCOMPARE(QString::fromLatin1(QMetaType::metaObjectForType(id)->className()), className);
    // 0 can stand for "do not compare" because it is the value of UnknownType, which no registered
    // type has.
    if (typeId)
        QCOMPARE(id, typeId);
}

// Supplies main with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because a class with Q_OBJECT is defined in a source file here.
QTEST_GUILESS_MAIN(tst_persistent_objects)
#include "tst_persistent_objects.moc"
