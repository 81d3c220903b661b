/*
 * Drives the element kinds of the database layer through the paths a running program would use:
 * the factory, slots called by name, incoming datapoint events, signal connections made from text,
 * and the JSON serializer. The helpers give each function a numbered item, so a table row can name
 * functions while the element deals in item keys. Commands are read back from the datapointCmd
 * signal, and live values go in through datapointEvent and are read from the status properties.
 * Rooms get their statuses by asking a store object, which calls back into the room with its
 * member elements. Most tests are table driven, so a new kind, flag or stored key usually means a
 * new row and not new code.
 */
#include <database/persistent/objects/elements/element_factory.h>
#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_music.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_pres_sim.h>
#include <database/persistent/objects/elements/psoe_raffstore.h>
#include <database/persistent/objects/elements/psoe_rgb.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_shutter.h>
#include <database/persistent/objects/elements/psoe_shutterpercent.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <database/utility/serializer.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;

namespace {

using Element = ps_object_element_t;

// Every function key a kind knows, each carried by its own numbered item, so
// that a command that sent the function key instead of the item key shows.
const QStringList allFunctions = {
    "onoff",
    "dimming",
    "color_white",
    "color_rgb",
    "color_red",
    "color_green",
    "color_blue",
    "updown",
    "updown_step",
    "position",
    "lam_updown",
    "lam_updown_step",
    "lam_position",
    "temperature",
    "humidity",
    "setpoint_calc",
    "setpoint_offset",
    "setpoint_heating",
    "setpoint_cooling",
    "setpoint_shared",
    "operation_mode",
    "opm_offon",
    "opm_auto",
    "opm_com",
    "opm_pre",
    "opm_eco",
    "opm_off",
    "fan_automan",
    "fan_speed",
    "fan_onoff",
    "wintersummer",
    "heating_onoff",
    "cooling_onoff",
    "playpause",
    "volume",
    "next",
    "previous",
    "track_title",
    "track_interpret",
    "value",
    "knxscenario",
    "lock_ui",
};

// The item key is 100 plus the function's position in allFunctions: "onoff" gives "100", "dimming"
// gives "101" and the last entry, "lock_ui", gives "141". A name that is not in the list yields a
// null string. sentCommands does the reverse sum, so the offset of 100 has to be changed in both
// places.
QString itemOf(const QString& function)
{
    const int index = allFunctions.indexOf(function);
    return index < 0 ? QString() : QString::number(100 + index);
}

// Builds what setFunction_map expects, from function name to item key. For { "onoff", "dimming" }
// the map is onoff to "100" and dimming to "101". A misspelled function does not fail here; it
// ends up mapped to an empty item, so check new names against allFunctions.
QVariantMap functionMap(const QStringList& functions)
{
    QVariantMap map;
    for (const QString& function : functions)
        map.insert(function, itemOf(function));
    return map;
}

// An element of the kind, owned by the caller, with its items and properties.
std::unique_ptr<Element> makeElement(
    int typeId, int flags, const QStringList& functions, const QVariantMap& properties = {})
{
    // The element is made without a QObject parent, so the unique_ptr is its single owner and no
    // parent deletes it a second time.
    std::unique_ptr<Element> element(createElementOfType(typeId, nullptr));
    // The factory returns null for a number that has no kind, and that null is handed on. The
    // callers in this file pass numbers of existing kinds and use the result without testing it.
    if (!element)
        return element;
    element->setFlags(flags);
    element->setFunction_map(functionMap(functions));
    // The return value of setProperty is not looked at. For a name the class does not declare, Qt
    // adds a dynamic property and returns false, so a typing error in a row's properties shows up
    // only later, as a wrong command or a wrong JSON key.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        element->setProperty(it.key().toLatin1().constData(), it.value());
    return element;
}

// Calls a slot or invokable through the meta-object with arguments converted
// to its parameter types, the way QML and connections by name reach it.
bool invoke(QObject* object, const QByteArray& name, const QVariantList& args)
{
    // Matching is by name and number of arguments, and the first match decides. The loop starts at
    // 0 and not at methodOffset(), so inherited slots are found too. moc lists a method with
    // default arguments once more for each argument that may be left out, which is how
    // cmd_wintersummer can be called with one value as well as with two.
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != args.size())
            continue;
        // This copy owns the storage that the QGenericArguments point into, so it has to live
        // until the call has returned and must not change size in between. Converting in the copy
        // also leaves the row's own arguments as they were.
        QVariantList converted = args;
        // QMetaMethod::invoke takes at most ten arguments, so args may not hold more than ten
        // entries. Slots of the array that are not filled stay default constructed, which Qt reads
        // as "no argument".
        QGenericArgument arguments[10];
        for (int p = 0; p < converted.size(); ++p) {
            // A value that cannot become the parameter type ends the search with false, without
            // trying another overload. Conversions that do work are part of what is tested: an int
            // 130 may go to a floating point parameter, and a bool may go to an int one, as the
            // smart button test does.
            if (!converted[p].convert(method.parameterType(p)))
                return false;
            arguments[p]
                = QGenericArgument(QMetaType::typeName(method.parameterType(p)), converted[p].constData());
        }
        // A direct connection runs the method before invoke returns, so a caller can read its
        // signal spies on the next line without running the event loop. The result says whether
        // the call was made, not whether the element sent something.
        return method.invoke(object, Qt::DirectConnection, arguments[0], arguments[1], arguments[2],
            arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    }
    // No method has this name and number of arguments. Callers check for it, so a renamed slot
    // fails the test instead of passing as "nothing was sent".
    return false;
}

// What an element sent, as "function=value" in sending order.
QStringList sentCommands(const QSignalSpy& spy)
{
    // Turns the recorded datapointCmd signals into text that a row can spell out. Order and
    // repeats are kept, so comparing the whole list also catches a command sent twice, one sent
    // too many, or two sent in the wrong order.
    QStringList sent;
    for (const QList<QVariant>& command : spy) {
        const QString item = command.at(0).toString();
        // Undoes itemOf: item "101" gives index 1 and so "dimming", and a value of 51 then reads
        // "dimming=51". A number outside 100 to 141 has no entry, and the item key itself is
        // printed in place of a function name.
        const int index = item.toInt() - 100;
        const QString function = index >= 0 && index < allFunctions.size() ? allFunctions.at(index) : item;
        sent << function + QLatin1Char('=') + command.at(1).toString();
    }
    return sent;
}

// Stands in for the program's element store, which works the room statuses
// out of the room's elements when the room asks, and relays the season.
class StoreStandIn : public QObject
{
    Q_OBJECT

public:
    // Keyed by the same ids that a room keeps in its element list. The pointers are borrowed; the
    // elements belong to the room they are children of.
    QMap<QString, Element*> elements;

    // Resolves the room's ids in list order. QMap::value returns a null pointer for an unknown id,
    // so the result can hold nulls and is as long as the id list. The room's update methods have
    // to cope with that, which the row "missing elements skipped" checks.
    QList<Element*> elementsOf(const psoe_room* room) const
    {
        QList<Element*> found;
        for (const QString& key : room->getElement_list())
            found << elements.value(key);
        return found;
    }

signals:
    // Second half of the season relay. One thermostat reports to onBroadCastWinterSummer, and this
    // signal carries the value on to each thermostat connected to it, including the one it came
    // from.
    void broadCastWinterSummer(bool winter);

public slots:
    // These four slots answer the room that emitted the request, by calling its update method with
    // its resolved elements. With a direct connection the room's status is up to date as soon as
    // its emit returns.
    void roomCheckLights() { room()->updateLightStatus(elementsOf(room())); }
    void roomCheckMusic() { room()->updateMusicStatus(elementsOf(room())); }
    void roomCheckTemperature() { room()->updateTemperatureStatus(elementsOf(room())); }
    void roomCheckIconVisibility() { room()->updateIconVisibility(elementsOf(room())); }
    void onBroadCastWinterSummer(bool winter) { emit broadCastWinterSummer(winter); }

private:
    // sender() is set only while a slot runs because of a signal. Calling one of the roomCheck
    // slots directly, or connecting one to an object that is not a psoe_room, makes this null, and
    // the slots use it without a test.
    psoe_room* room() const { return qobject_cast<psoe_room*>(sender()); }
};

// Stands in for the network manager that the elements' items talk to.
class NetworkStandIn : public QObject
{
    Q_OBJECT

signals:
    // An element's datapointCmd is connected to this signal, not to a slot, so the receiving side
    // of that connection needs the signal prefix. datapointEvent goes the other way, from here
    // into the elements.
    void datapointCmd(const QString& itemKey, const QString& value);
    void datapointEvent(const QString& itemKey, const QString& value);
};

// A room fixture element, from a short description: "light:on", "door:on",
// "updown:off", "dimmer:on", "rgb:off", "music:playing", "shutter",
// "raffstore", "thermostat:21.26" or "null".
Element* makeRoomElement(const QString& description, QObject* parent)
{
    // The text before the first colon is the kind and the rest is the state. "shutter" has no
    // colon and gets an empty state. The new element is a child of the given parent, which deletes
    // it.
    const QString kind = description.section(QLatin1Char(':'), 0, 0);
    const QString state = description.section(QLatin1Char(':'), 1);
    // Other states, such as "off" and "paused", count as not on. The thermostat branch reads the
    // state text itself and does not use this flag.
    const bool on = state == QLatin1String("on") || state == QLatin1String("playing");
    if (kind == QLatin1String("light") || kind == QLatin1String("door") || kind == QLatin1String("updown")) {
        auto* onoff = new psoe_onoff(parent);
        // The three kinds are the same class and differ only in element_type, which decides how
        // the room counts them: "light" as a light, "updown" as a shutter, and "door" as neither.
        onoff->setElement_type(kind == QLatin1String("light") ? psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT
                : kind == QLatin1String("door")               ? psoe_onoff::ELEMENT_ONOFF_TYPE_DOOR
                                                : psoe_onoff::ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN);
        // The status is set straight on the element. No function map, item or invert flag takes
        // part, so the room tests depend on the state alone and not on how a bus value is read.
        onoff->setStatus_onoff(on);
        return onoff;
    }
    if (kind == QLatin1String("dimmer")) {
        auto* dimmer = new psoe_dimmer(parent);
        dimmer->setStatus_onoff(on);
        return dimmer;
    }
    if (kind == QLatin1String("rgb")) {
        auto* rgb = new psoe_rgb(parent);
        rgb->setStatus_onoff(on);
        return rgb;
    }
    if (kind == QLatin1String("music")) {
        auto* music = new psoe_music(parent);
        music->setStatus_playpause(on);
        return music;
    }
    if (kind == QLatin1String("thermostat")) {
        // "thermostat:unreported" never heard from the bus; any other state is a reported reading.
        auto* thermostat = new psoe_thermostat(parent);
        // A reading of 0 and no reading at all have to stay distinguishable, so the valid mark is
        // set beside the value. "thermostat:0" is a real 0 that counts in the room's average,
        // while "thermostat:unreported" leaves the mark untouched and has to be left out.
        if (state != QLatin1String("unreported")) {
            thermostat->setStatus_temperature(state.toDouble());
            thermostat->setStatus_temperature_valid(true);
        }
        return thermostat;
    }
    if (kind == QLatin1String("shutter"))
        return new psoe_shutter(parent);
    if (kind == QLatin1String("raffstore"))
        return new psoe_raffstore(parent);
    // Reached for "null", which the rows use for a list entry whose element does not exist. An
    // unknown or misspelled kind ends here as well and would silently act as a missing element.
    return nullptr;
}

// The room's requests for its statuses, wired to the store as the element model wires them.
void wireRoomChecks(psoe_room& room, StoreStandIn& store)
{
    // The default connection type is kept on purpose for reasoning about order: room and store
    // live in one thread, so these calls are direct and the room has its answer before its emit
    // returns. Tests can therefore check icons right after setElement_list. The results of connect
    // are not tested here; the rows "icon check" to "temperature check" of
    // shellAndStoreConnectByName cover the same four pairs.
    QObject::connect(&room, SIGNAL(checkIconVisibilityExternal()), &store, SLOT(roomCheckIconVisibility()));
    QObject::connect(&room, SIGNAL(checkLightsExternal()), &store, SLOT(roomCheckLights()));
    QObject::connect(&room, SIGNAL(checkMusicExternal()), &store, SLOT(roomCheckMusic()));
    QObject::connect(&room, SIGNAL(checkTemperatureExternal()), &store, SLOT(roomCheckTemperature()));
}

// With all four flags set, an icon depends only on which elements are in the room. Tests that look
// at the flags themselves pass a smaller set.
constexpr int allRoomFlags = psoe_room::ROOM_FLAG_LIGHT_ENABLED | psoe_room::ROOM_FLAG_MUSIC_ENABLED
    | psoe_room::ROOM_FLAG_SHUTTER_ENABLED | psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED;

// A room that shows every status, with a light and a thermostat of its own that take their
// values from their items. Neither is in the room's list nor wired to it yet.
struct LitRoom
{
    // The room has to stay the first member. Members are built in declaration order, and the two
    // below take its address as their parent. The room deletes them as its children, so they must
    // not be deleted separately. Tests unpack the struct with auto& [room, light, thermostat],
    // which goes by position, so a new or moved member changes those lines too.
    psoe_room room;
    psoe_onoff* light = new psoe_onoff(&room);
    psoe_thermostat* thermostat = new psoe_thermostat(&room);

    // The type is set because an on/off element counts towards the room's light only as a light; a
    // door does not. Each function map holds the single function its test feeds, so "onoff"
    // arrives on item "100" and "temperature" on item "113".
    LitRoom()
    {
        room.setFlags(allRoomFlags);
        light->setElement_type(psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT);
        light->setFunction_map(functionMap({ "onoff" }));
        thermostat->setFunction_map(functionMap({ "temperature" }));
    }
};

// Stored keys that each kind shares. The round trip test adds the kind's own keys and "@class" and
// compares the complete list, so a new stored property in the base class has to be added here.
const QStringList baseKeys
    = { "auth", "description", "flags", "function_map", "lock_ui_map", "name", "rooms", "runoptions" };

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like a test with
// _data added is run first and fills the table, and the test then runs once for each row. The two
// names have to be kept in step, or the test runs without its rows and QFETCH fails.
class tst_elements : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesEachKind_data();
    void factoryMakesEachKind();

    void commandSendsItemValue_data();
    void commandSendsItemValue();

    void liveValueMovesStatusOnce_data();
    void liveValueMovesStatusOnce();
    void liveValueWithoutMeaningChangesNothing_data();
    void liveValueWithoutMeaningChangesNothing();
    void rgbColourMovesAsOne();

    void thermostatSeasonReachesEveryThermostat();
    void sceneSmartButtonRecordsUntilStopOrLimit();
    void presenceSimulationTakesProgramState();

    void shellAndStoreConnectByName_data();
    void shellAndStoreConnectByName();
    void roomStatusFollowsItsElements();
    void roomStatusOfValuesBeforeItsPage();
    void roomAggregation_data();
    void roomAggregation();
    void roomTileCommands_data();
    void roomTileCommands();

    void rgbToDbFormat_data();
    void rgbToDbFormat();
    void rgbFromDbFormat_data();
    void rgbFromDbFormat();

    void serializerRoundTripsEachKind_data();
    void serializerRoundTripsEachKind();
    void serializerRefusesBadElement_data();
    void serializerRefusesBadElement();
    void elementMapReadsEachKindOrNothing();

    void flagConstantsForTheViews_data();
    void flagConstantsForTheViews();
    void kindFlagsStayClearOfCommonFlags();
};

// The numbers are the kinds' type ids, which have gaps. An empty class name marks a number for
// which the factory must return null: 10, 12, 15, 16 and -1. The page and the KNX scene id have a
// number but no element class behind it.
void tst_elements::factoryMakesEachKind_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("className");

    QTest::newRow("on/off") << 0 << "psoe_onoff";
    QTest::newRow("dimmer") << 1 << "psoe_dimmer";
    QTest::newRow("rgb") << 2 << "psoe_rgb";
    QTest::newRow("shutter") << 3 << "psoe_shutter";
    QTest::newRow("shutter percent") << 4 << "psoe_shutterpercent";
    QTest::newRow("thermostat") << 5 << "psoe_thermostat";
    QTest::newRow("music") << 6 << "psoe_music";
    QTest::newRow("custom slider") << 7 << "psoe_customslider";
    QTest::newRow("scene") << 8 << "psoe_scenario";
    QTest::newRow("venetian blind") << 9 << "psoe_raffstore";
    QTest::newRow("room") << 11 << "psoe_room";
    QTest::newRow("command button") << 13 << "psoe_cmdbtn";
    QTest::newRow("presence simulation") << 14 << "psoe_pres_sim";
    QTest::newRow("unused 10") << 10 << QString();
    QTest::newRow("page") << 12 << QString();
    QTest::newRow("unused 15") << 15 << QString();
    QTest::newRow("knx scene id") << 16 << QString();
    QTest::newRow("unknown") << -1 << QString();
}

void tst_elements::factoryMakesEachKind()
{
    QFETCH(int, typeId);
    QFETCH(QString, className);

    QObject parent;
    Element* element = createElementOfType(typeId, &parent);
    // For a number without a kind, null alone is not enough. The parent must also have no
    // children, so the factory may not create an object and then drop it.
    if (className.isEmpty()) {
        QVERIFY(!element);
        QVERIFY(parent.children().isEmpty());
        return;
    }
    QVERIFY(element);
    QCOMPARE(element->parent(), &parent);
    // The class name is compared through the meta-object and includes the namespaces. It would
    // show the base class's name if a kind lacked its Q_OBJECT macro.
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()),
        "database::persistent::objects::" + className);
    QCOMPARE(element->getTypeEnum(), typeId);
    // -2 is not used as a type id in the table, so a call that never wrote its result cannot look
    // like a right answer. getTypeIndex is called by name because it has to be reachable through
    // the meta-object as well as agree with getTypeEnum.
    int typeIndex = -2;
    QVERIFY(QMetaObject::invokeMethod(element, "getTypeIndex", Q_RETURN_ARG(int, typeIndex)));
    QCOMPARE(typeIndex, typeId);
}

// Each row builds an element, calls one command and lists everything that may leave it, in order.
// An empty list means that nothing may be sent. Properties are given only where the value sent
// depends on them, such as a slider's decimals or a scene's number.
void tst_elements::commandSendsItemValue_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QStringList>("sent");

    // The casts matter because a data row accepts only the exact type of its column, and the flags
    // column is an int. Some flags use the highest bit, 0x80000000, and are therefore negative as
    // an int.
    const int invertOnoff = int(psoe_onoff::ONOFF_FLAG_INVERT);
    const int dptMode = int(psoe_rgb::RGB_FLAG_RGB_DPT_MODE);
    const QStringList rgbItems
        = { "onoff", "dimming", "color_white", "color_red", "color_green", "color_blue" };
    const QStringList shutterItems = { "updown", "updown_step", "position" };
    const QStringList blindItems
        = { "updown", "updown_step", "position", "lam_updown", "lam_updown_step", "lam_position" };
    const QStringList opmBits = { "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off" };

    QTest::newRow("on/off on") << 0 << 0 << QVariantMap() << QStringList { "onoff" }
                               << QByteArray("cmd_onoff") << QVariantList { true }
                               << QStringList { "onoff=1" };
    QTest::newRow("on/off off") << 0 << 0 << QVariantMap() << QStringList { "onoff" } << QByteArray("cmd_off")
                                << QVariantList() << QStringList { "onoff=0" };
    // Inversion is applied on the way out: "on" is sent as 0. The live value table has the
    // matching row, where an incoming 0 reads as on, so both directions have to change together.
    QTest::newRow("inverted on/off on")
        << 0 << invertOnoff << QVariantMap() << QStringList { "onoff" } << QByteArray("cmd_on")
        << QVariantList() << QStringList { "onoff=0" };

    QTest::newRow("dimmer off") << 1 << 0 << QVariantMap() << QStringList { "onoff", "dimming" }
                                << QByteArray("cmd_onoff") << QVariantList { false }
                                << QStringList { "onoff=0" };
    // Levels go out as whole numbers from 0 to 100. 50.6 is rounded to 51, not cut to 50; 130
    // becomes 100 and -3 becomes 0. An out of range value is limited and still sent, not dropped.
    QTest::newRow("dimmer level rounded")
        << 1 << 0 << QVariantMap() << QStringList { "onoff", "dimming" } << QByteArray("cmd_dimming")
        << QVariantList { 50.6 } << QStringList { "dimming=51" };
    QTest::newRow("dimmer level above range")
        << 1 << 0 << QVariantMap() << QStringList { "dimming" } << QByteArray("cmd_dimming")
        << QVariantList { 130 } << QStringList { "dimming=100" };
    QTest::newRow("dimmer level below range")
        << 1 << 0 << QVariantMap() << QStringList { "dimming" } << QByteArray("cmd_dimming")
        << QVariantList { -3 } << QStringList { "dimming=0" };

    QTest::newRow("rgb on") << 2 << 0 << QVariantMap() << rgbItems << QByteArray("cmd_onoff")
                            << QVariantList { true } << QStringList { "onoff=1" };
    QTest::newRow("rgb level") << 2 << 0 << QVariantMap() << rgbItems << QByteArray("cmd_dimming")
                               << QVariantList { 75 } << QStringList { "dimming=75" };
    QTest::newRow("rgb white") << 2 << 0 << QVariantMap() << rgbItems << QByteArray("cmd_color_white")
                               << QVariantList { 40 } << QStringList { "color_white=40" };
    // The flag, not the function map, picks the way a colour is sent. Without
    // RGB_FLAG_RGB_DPT_MODE three commands go out in the order red, green, blue, even though a
    // color_rgb item is present. With the flag one command goes out, even though the channel items
    // are present.
    QTest::newRow("rgb colour per channel")
        << 2 << 0 << QVariantMap() << rgbItems + QStringList { "color_rgb" } << QByteArray("cmd_color_rgb")
        << QVariantList { 255, 128, 10 }
        << QStringList { "color_red=255", "color_green=128", "color_blue=10" };
    // On one item the channels are two-digit upper case hex numbers with semicolons between them:
    // 255, 128, 10 becomes FF;80;0A. The zero in 0A is part of the format.
    QTest::newRow("rgb colour on one item")
        << 2 << dptMode << QVariantMap() << rgbItems + QStringList { "color_rgb" }
        << QByteArray("cmd_color_rgb") << QVariantList { 255, 128, 10 }
        << QStringList { "color_rgb=FF;80;0A" };
    // Each channel is limited to 0 to 255 before it is written as hex, so 300 gives FF and -1
    // gives 00. Without the limit, 300 would need three hex digits.
    QTest::newRow("rgb colour clamped")
        << 2 << dptMode << QVariantMap() << QStringList { "color_rgb" } << QByteArray("cmd_color_rgb")
        << QVariantList { 300, -1, 0 } << QStringList { "color_rgb=FF;00;00" };

    // Up is 0 and down is 1, for the long movement and for the step alike. Shutters, percent
    // shutters, blinds and lamellae all follow this, and the room's wiring of on/off elements used
    // as shutters relies on it: on means down.
    QTest::newRow("shutter up") << 3 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_up")
                                << QVariantList() << QStringList { "updown=0" };
    QTest::newRow("shutter down") << 3 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_down")
                                  << QVariantList() << QStringList { "updown=1" };
    QTest::newRow("shutter step up") << 3 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_step_up")
                                     << QVariantList() << QStringList { "updown_step=0" };
    QTest::newRow("shutter step down")
        << 3 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_step_down") << QVariantList()
        << QStringList { "updown_step=1" };
    QTest::newRow("shutter percent down") << 4 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_down")
                                          << QVariantList() << QStringList { "updown=1" };
    QTest::newRow("shutter percent position")
        << 4 << 0 << QVariantMap() << shutterItems << QByteArray("cmd_position") << QVariantList { 30.4 }
        << QStringList { "position=30" };

    QTest::newRow("blind step up") << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_step_up")
                                   << QVariantList() << QStringList { "updown_step=0" };
    QTest::newRow("blind position") << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_position")
                                    << QVariantList { 40 } << QStringList { "position=40" };
    // A blind has two sets of functions, one for the curtain and one for its lamellae, with the
    // same values in both. These rows make sure that a lamellae command does not end up on the
    // curtain's item, and so carry both sets in the function map.
    QTest::newRow("lamellae up") << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_up_lamellae")
                                 << QVariantList() << QStringList { "lam_updown=0" };
    QTest::newRow("lamellae down") << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_down_lamellae")
                                   << QVariantList() << QStringList { "lam_updown=1" };
    QTest::newRow("lamellae step up")
        << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_step_up_lamellae") << QVariantList()
        << QStringList { "lam_updown_step=0" };
    QTest::newRow("lamellae step down")
        << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_step_down_lamellae") << QVariantList()
        << QStringList { "lam_updown_step=1" };
    QTest::newRow("lamellae position")
        << 9 << 0 << QVariantMap() << blindItems << QByteArray("cmd_position_lamellae") << QVariantList { 75 }
        << QStringList { "lam_position=75" };

    // Setpoints are sent as given, without rounding and without padding: 22.25 stays "22.25" and
    // 24 goes out as "24", not "24.0". Both the heating and the cooling item are mapped, so
    // sending on the wrong one would show.
    QTest::newRow("heating setpoint")
        << 5 << 0 << QVariantMap() << QStringList { "setpoint_heating", "setpoint_cooling" }
        << QByteArray("cmd_setpoint_heating") << QVariantList { 21.5 }
        << QStringList { "setpoint_heating=21.5" };
    QTest::newRow("cooling setpoint")
        << 5 << 0 << QVariantMap() << QStringList { "setpoint_heating", "setpoint_cooling" }
        << QByteArray("cmd_setpoint_cooling") << QVariantList { 24 } << QStringList { "setpoint_cooling=24" };
    QTest::newRow("shared setpoint") << 5 << 0 << QVariantMap() << QStringList { "setpoint_shared" }
                                     << QByteArray("cmd_setpoint_shared") << QVariantList { 22.25 }
                                     << QStringList { "setpoint_shared=22.25" };
    QTest::newRow("setpoint offset") << 5 << 0 << QVariantMap() << QStringList { "setpoint_offset" }
                                     << QByteArray("cmd_setpoint_offset") << QVariantList { -1.5 }
                                     << QStringList { "setpoint_offset=-1.5" };
    QTest::newRow("mode on the mode item")
        << 5 << 0 << QVariantMap() << QStringList { "operation_mode" } << QByteArray("cmd_operation_mode")
        << QVariantList { 3 } << QStringList { "operation_mode=3" };
    // Mode 5 is "on", which exists only for the on/off kind of operation mode. The mode item knows
    // no such value, so it is sent as 1, comfort. On an opm_offon item, 5 becomes 1 and mode 4,
    // off, becomes 0.
    QTest::newRow("on on the mode item is comfort")
        << 5 << 0 << QVariantMap() << QStringList { "operation_mode" } << QByteArray("cmd_operation_mode")
        << QVariantList { 5 } << QStringList { "operation_mode=1" };
    QTest::newRow("on/off type comfort")
        << 5 << 0 << QVariantMap() << QStringList { "opm_offon" } << QByteArray("cmd_operation_mode")
        << QVariantList { 5 } << QStringList { "opm_offon=1" };
    QTest::newRow("on/off type off") << 5 << 0 << QVariantMap() << QStringList { "opm_offon" }
                                     << QByteArray("cmd_operation_mode") << QVariantList { 4 }
                                     << QStringList { "opm_offon=0" };
    // With one item per mode, only the chosen mode's bit is sent, as 1; the other bits are not
    // cleared. Modes 0 to 4 follow the order of opmBits, so 2 picks opm_pre. This fits the
    // receiving side, where a bit going to 0 is ignored.
    QTest::newRow("mode bits") << 5 << 0 << QVariantMap() << opmBits << QByteArray("cmd_operation_mode")
                               << QVariantList { 2 } << QStringList { "opm_pre=1" };
    // If both forms are mapped, both are sent, the mode item first.
    QTest::newRow("mode item and bits")
        << 5 << 0 << QVariantMap() << QStringList { "operation_mode" } + opmBits
        << QByteArray("cmd_operation_mode") << QVariantList { 1 }
        << QStringList { "operation_mode=1", "opm_com=1" };
    // In a fan mode the bit 0x80 means automatic and the lower bits hold the speed. For 0x80 | 2
    // only the switch to automatic goes out, as 0, and the speed is left out because the device
    // chooses it.
    QTest::newRow("fan automatic") << 5 << 0 << QVariantMap() << QStringList { "fan_automan", "fan_speed" }
                                   << QByteArray("cmd_fan_mode") << QVariantList { 0x80 | 2 }
                                   << QStringList { "fan_automan=0" };
    // Manual mode needs two commands, and their order is fixed: first fan_automan=1 to leave
    // automatic, then the speed. The invert flag in the next row changes the first value to 0 and
    // leaves the speed as it is.
    QTest::newRow("fan manual speed")
        << 5 << 0 << QVariantMap() << QStringList { "fan_automan", "fan_speed" } << QByteArray("cmd_fan_mode")
        << QVariantList { 2 } << QStringList { "fan_automan=1", "fan_speed=2" };
    QTest::newRow("fan manual, automatic inverted")
        << 5 << int(psoe_thermostat::THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT) << QVariantMap()
        << QStringList { "fan_automan", "fan_speed" } << QByteArray("cmd_fan_mode") << QVariantList { 2 }
        << QStringList { "fan_automan=0", "fan_speed=2" };
    QTest::newRow("fan manual on") << 5 << 0 << QVariantMap() << QStringList { "fan_automan", "fan_onoff" }
                                   << QByteArray("cmd_fan_mode") << QVariantList { 1 }
                                   << QStringList { "fan_automan=1", "fan_onoff=1" };
    QTest::newRow("fan switch manual")
        << 5 << 0 << QVariantMap() << QStringList { "fan_automan" } << QByteArray("cmd_fan_mode")
        << QVariantList { 0 } << QStringList { "fan_automan=1" };
    // The second argument says whether the season is meant for all thermostats. False sends on
    // this element's own item, and leaving it out means the same. True sends nothing here and
    // emits a broadcast instead, as the row "season for all goes by broadcast" expects.
    QTest::newRow("season winter, this one")
        << 5 << 0 << QVariantMap() << QStringList { "wintersummer" } << QByteArray("cmd_wintersummer")
        << QVariantList { true, false } << QStringList { "wintersummer=1" };
    QTest::newRow("season winter, default this one")
        << 5 << 0 << QVariantMap() << QStringList { "wintersummer" } << QByteArray("cmd_wintersummer")
        << QVariantList { true } << QStringList { "wintersummer=1" };
    // Winter is 1 and summer is 0, so an inverted summer goes out as 1. onBroadcast_wintersummer,
    // two rows' worth further on, has to send on the item and may not broadcast again, or the
    // relay through the store would never end.
    QTest::newRow("season summer inverted")
        << 5 << int(psoe_thermostat::THERMOSTAT_FLAG_WIN_SUM_INVERT) << QVariantMap()
        << QStringList { "wintersummer" } << QByteArray("cmd_wintersummer") << QVariantList { false, false }
        << QStringList { "wintersummer=1" };
    QTest::newRow("season from the broadcast")
        << 5 << 0 << QVariantMap() << QStringList { "wintersummer" } << QByteArray("onBroadcast_wintersummer")
        << QVariantList { false } << QStringList { "wintersummer=0" };

    QTest::newRow("music play") << 6 << 0 << QVariantMap() << QStringList { "playpause" }
                                << QByteArray("cmd_playpause") << QVariantList { true }
                                << QStringList { "playpause=1" };
    QTest::newRow("music play inverted")
        << 6 << int(psoe_music::MUSIC_FLAG_PLAYPAUSE_INVERT) << QVariantMap() << QStringList { "playpause" }
        << QByteArray("cmd_playpause") << QVariantList { true } << QStringList { "playpause=0" };
    // MUSIC_FLAG_NEXT_VALUE sets which value means "next". With the flag set, next sends 1 and
    // previous sends 0, each on its own item.
    QTest::newRow("music next sending 1")
        << 6 << int(psoe_music::MUSIC_FLAG_NEXT_VALUE) << QVariantMap() << QStringList { "next", "previous" }
        << QByteArray("cmd_next") << QVariantList() << QStringList { "next=1" };
    QTest::newRow("music previous sending 0")
        << 6 << int(psoe_music::MUSIC_FLAG_NEXT_VALUE) << QVariantMap() << QStringList { "next", "previous" }
        << QByteArray("cmd_previous") << QVariantList() << QStringList { "previous=0" };
    QTest::newRow("music volume") << 6 << 0 << QVariantMap() << QStringList { "volume" }
                                  << QByteArray("cmd_volume") << QVariantList { 33.3 }
                                  << QStringList { "volume=33" };

    // The decimals property sets the precision of the text: 21.456 gives "21.5" with one decimal
    // and "21" with none. The value is rounded, not cut.
    QTest::newRow("slider value to its decimals")
        << 7 << 0 << QVariantMap { { "decimals", 1 } } << QStringList { "value" } << QByteArray("cmd_value")
        << QVariantList { 21.456 } << QStringList { "value=21.5" };
    QTest::newRow("slider value without decimals")
        << 7 << 0 << QVariantMap { { "decimals", 0 } } << QStringList { "value" } << QByteArray("cmd_value")
        << QVariantList { 21.456 } << QStringList { "value=21" };
    QTest::newRow("button press") << 13 << 0 << QVariantMap() << QStringList { "value" }
                                  << QByteArray("cmd_value") << QVariantList { "12" }
                                  << QStringList { "value=12" };

    // Scene number 4 is sent as 4 to play it. To learn it, 128 is added, which gives 132. That
    // only works while the number stays clear of the bit worth 128; 64 is already refused by the
    // range row below.
    const QVariantMap knxScene { { "knx_nr", "4" } };
    const int knxFlag = int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
    QTest::newRow("knx scene play") << 8 << knxFlag << knxScene << QStringList { "knxscenario" }
                                    << QByteArray("cmd_playpause") << QVariantList { true }
                                    << QStringList { "knxscenario=4" };
    QTest::newRow("knx scene learn") << 8 << knxFlag << knxScene << QStringList { "knxscenario" }
                                     << QByteArray("cmd_learn") << QVariantList()
                                     << QStringList { "knxscenario=132" };

    // Commands that have nothing to go out on.
    QTest::newRow("dimmer without items")
        << 1 << 0 << QVariantMap() << QStringList() << QByteArray("cmd_dimming") << QVariantList { 50 }
        << QStringList();
    QTest::newRow("shutter without items") << 3 << 0 << QVariantMap() << QStringList() << QByteArray("cmd_up")
                                           << QVariantList() << QStringList();
    // In one-item mode a missing color_rgb item means silence. The element may not fall back to
    // the three channel items, although this row does map them.
    QTest::newRow("rgb one-item colour without its item")
        << 2 << dptMode << QVariantMap() << rgbItems << QByteArray("cmd_color_rgb")
        << QVariantList { 1, 2, 3 } << QStringList();
    QTest::newRow("mode without mode items")
        << 5 << 0 << QVariantMap() << QStringList { "temperature" } << QByteArray("cmd_operation_mode")
        << QVariantList { 1 } << QStringList();
    QTest::newRow("mode out of range")
        << 5 << 0 << QVariantMap() << QStringList { "operation_mode" } + opmBits
        << QByteArray("cmd_operation_mode") << QVariantList { 7 } << QStringList();
    // 0x81 is automatic with a speed of 1. Without a fan_automan item nothing can be sent, and the
    // speed bit may not slip out on fan_onoff, which would switch the fan by hand.
    QTest::newRow("fan automatic without its item")
        << 5 << 0 << QVariantMap() << QStringList { "fan_onoff" } << QByteArray("cmd_fan_mode")
        << QVariantList { 0x81 } << QStringList();
    QTest::newRow("season for all goes by broadcast")
        << 5 << 0 << QVariantMap() << QStringList { "wintersummer" } << QByteArray("cmd_wintersummer")
        << QVariantList { true, true } << QStringList();
    QTest::newRow("broadcast to thermostat without season")
        << 5 << 0 << QVariantMap() << QStringList { "temperature" } << QByteArray("onBroadcast_wintersummer")
        << QVariantList { true } << QStringList();
    QTest::newRow("music next without item") << 6 << 0 << QVariantMap() << QStringList { "playpause" }
                                             << QByteArray("cmd_next") << QVariantList() << QStringList();
    QTest::newRow("empty button value") << 13 << 0 << QVariantMap() << QStringList { "value" }
                                        << QByteArray("cmd_value") << QVariantList { "" } << QStringList();
    QTest::newRow("knx scene stop") << 8 << knxFlag << knxScene << QStringList { "knxscenario" }
                                    << QByteArray("cmd_playpause") << QVariantList { false } << QStringList();
    // "nan" is the text for a scene that has no number. It has to be refused just like 64, which
    // is out of range, and neither may go out as some default number.
    QTest::newRow("knx scene without number")
        << 8 << knxFlag << QVariantMap { { "knx_nr", "nan" } } << QStringList { "knxscenario" }
        << QByteArray("cmd_playpause") << QVariantList { true } << QStringList();
    QTest::newRow("knx scene number out of range")
        << 8 << knxFlag << QVariantMap { { "knx_nr", "64" } } << QStringList { "knxscenario" }
        << QByteArray("cmd_learn") << QVariantList() << QStringList();
    // Without SCENARIO_FLAG_KNX_SCENARIO the scene is a sequence, so playing it sends no item
    // value, even though a valid number is still stored in knx_nr.
    QTest::newRow("sequence has no item")
        << 8 << 0 << QVariantMap { { "knx_nr", "4" } } << QStringList() << QByteArray("cmd_playpause")
        << QVariantList { true } << QStringList();
}

void tst_elements::commandSendsItemValue()
{
    QFETCH(int, typeId);
    QFETCH(int, flags);
    QFETCH(QVariantMap, properties);
    QFETCH(QStringList, functions);
    QFETCH(QByteArray, command);
    QFETCH(QVariantList, args);
    QFETCH(QStringList, sent);

    const auto element = makeElement(typeId, flags, functions, properties);
    // The spy is attached after the flags, items and properties are set, so only what the command
    // itself causes is counted.
    QSignalSpy commands(element.get(), &Element::datapointCmd);

    QVERIFY2(invoke(element.get(), command, args), command.constData());

    QCOMPARE(sentCommands(commands), sent);
}

// Each row feeds one value to one function and names the property that must follow. The expected
// value has to differ from the one a new element starts with, since the test checks that first.
// That is why the lock row expects false and the season rows expect summer.
void tst_elements::liveValueMovesStatusOnce_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("changeSignal");

    const int invertOnoff = int(psoe_onoff::ONOFF_FLAG_INVERT);
    const int invertMusic = int(psoe_music::MUSIC_FLAG_PLAYPAUSE_INVERT);
    const int invertAutoman = int(psoe_thermostat::THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT);
    const int invertSeason = int(psoe_thermostat::THERMOSTAT_FLAG_WIN_SUM_INVERT);

    QTest::newRow("on/off on") << 0 << 0 << "onoff"
                               << "1" << QByteArray("status_onoff") << QVariant(true)
                               << QByteArray("status_onoffChanged");
    // An incoming 0 counts as on when the element is inverted. The same pattern returns for music,
    // for the fan's automatic switch and for the season, each with the flag of its own kind.
    QTest::newRow("inverted on/off reads 0 as on")
        << 0 << invertOnoff << "onoff"
        << "0" << QByteArray("status_onoff") << QVariant(true) << QByteArray("status_onoffChanged");
    QTest::newRow("lock off") << 1 << 0 << "lock_ui"
                              << "0" << QByteArray("status_lockUi") << QVariant(false)
                              << QByteArray("status_lockUiChanged");
    QTest::newRow("dimmer on") << 1 << 0 << "onoff"
                               << "1" << QByteArray("status_onoff") << QVariant(true)
                               << QByteArray("status_onoffChanged");
    QTest::newRow("dimmer level") << 1 << 0 << "dimming"
                                  << "55" << QByteArray("status_dimming") << QVariant(55)
                                  << QByteArray("status_dimmingChanged");
    QTest::newRow("dimmer level clamped")
        << 1 << 0 << "dimming"
        << "130" << QByteArray("status_dimming") << QVariant(100) << QByteArray("status_dimmingChanged");
    QTest::newRow("rgb on") << 2 << 0 << "onoff"
                            << "1" << QByteArray("status_onoff") << QVariant(true)
                            << QByteArray("status_onoffChanged");
    QTest::newRow("rgb level") << 2 << 0 << "dimming"
                               << "20" << QByteArray("status_dimming") << QVariant(20)
                               << QByteArray("status_dimmingChanged");
    QTest::newRow("rgb white") << 2 << 0 << "color_white"
                               << "40" << QByteArray("status_color_white") << QVariant(40)
                               << QByteArray("status_color_whiteChanged");
    QTest::newRow("shutter position")
        << 4 << 0 << "position"
        << "30" << QByteArray("status_position") << QVariant(30) << QByteArray("status_positionChanged");
    QTest::newRow("blind position") << 9 << 0 << "position"
                                    << "60" << QByteArray("status_position") << QVariant(60)
                                    << QByteArray("status_positionChanged");
    QTest::newRow("lamellae position") << 9 << 0 << "lam_position"
                                       << "75" << QByteArray("status_position_lamellae") << QVariant(75)
                                       << QByteArray("status_position_lamellaeChanged");
    // The thermostat keeps the reading as received, 21.26. Rounding to one decimal happens in the
    // room, not here.
    QTest::newRow("temperature") << 5 << 0 << "temperature"
                                 << "21.26" << QByteArray("status_temperature") << QVariant(21.26)
                                 << QByteArray("status_temperatureChanged");
    QTest::newRow("humidity") << 5 << 0 << "humidity"
                              << "45.5" << QByteArray("status_humidity") << QVariant(45.5)
                              << QByteArray("status_humidityChanged");
    // The name of the change signal has a column of its own because it cannot be derived from the
    // property: several thermostat signals lack the status_ prefix that their properties have.
    QTest::newRow("effective setpoint")
        << 5 << 0 << "setpoint_calc"
        << "22.5" << QByteArray("status_setpoint_eff") << QVariant(22.5) << QByteArray("setpoint_effChanged");
    QTest::newRow("setpoint offset") << 5 << 0 << "setpoint_offset"
                                     << "-1.5" << QByteArray("status_setpoint_offset") << QVariant(-1.5)
                                     << QByteArray("setpoint_offsetChanged");
    QTest::newRow("heating setpoint") << 5 << 0 << "setpoint_heating"
                                      << "21" << QByteArray("status_setpoint_heating") << QVariant(21.0)
                                      << QByteArray("setpoint_heatingChanged");
    QTest::newRow("cooling setpoint") << 5 << 0 << "setpoint_cooling"
                                      << "24.5" << QByteArray("status_setpoint_cooling") << QVariant(24.5)
                                      << QByteArray("setpoint_coolingChanged");
    QTest::newRow("shared setpoint") << 5 << 0 << "setpoint_shared"
                                     << "22" << QByteArray("status_setpoint_shared") << QVariant(22.0)
                                     << QByteArray("setpoint_sharedChanged");
    QTest::newRow("operation mode") << 5 << 0 << "operation_mode"
                                    << "3" << QByteArray("status_operation_mode") << QVariant(3)
                                    << QByteArray("status_operation_modeChanged");
    // Three kinds of items end in one property. An on/off item gives 5 for on and 4 for off, a
    // mode item gives its number directly, and a mode bit set to 1 gives the number of that mode,
    // 3 for eco.
    QTest::newRow("on/off mode on") << 5 << 0 << "opm_offon"
                                    << "1" << QByteArray("status_operation_mode") << QVariant(5)
                                    << QByteArray("status_operation_modeChanged");
    QTest::newRow("on/off mode off") << 5 << 0 << "opm_offon"
                                     << "0" << QByteArray("status_operation_mode") << QVariant(4)
                                     << QByteArray("status_operation_modeChanged");
    QTest::newRow("eco bit on") << 5 << 0 << "opm_eco"
                                << "1" << QByteArray("status_operation_mode") << QVariant(3)
                                << QByteArray("status_operation_modeChanged");
    QTest::newRow("fan speed") << 5 << 0 << "fan_speed"
                               << "2" << QByteArray("status_fan_mode") << QVariant(2)
                               << QByteArray("fan_modeChanged");
    // The fan's mode gathers three functions in one number. Automatic is 0x80, that is 128, and is
    // reported by a 0 on fan_automan unless the flag inverts it. A speed of 2 gives 2, and a plain
    // on gives 1.
    QTest::newRow("fan automatic") << 5 << 0 << "fan_automan"
                                   << "0" << QByteArray("status_fan_mode") << QVariant(0x80)
                                   << QByteArray("fan_modeChanged");
    QTest::newRow("fan automatic inverted")
        << 5 << invertAutoman << "fan_automan"
        << "1" << QByteArray("status_fan_mode") << QVariant(0x80) << QByteArray("fan_modeChanged");
    QTest::newRow("fan on") << 5 << 0 << "fan_onoff"
                            << "1" << QByteArray("status_fan_mode") << QVariant(1)
                            << QByteArray("fan_modeChanged");
    QTest::newRow("summer") << 5 << 0 << "wintersummer"
                            << "0" << QByteArray("status_wintersummer") << QVariant(false)
                            << QByteArray("status_wintersummerChanged");
    QTest::newRow("summer inverted") << 5 << invertSeason << "wintersummer"
                                     << "1" << QByteArray("status_wintersummer") << QVariant(false)
                                     << QByteArray("status_wintersummerChanged");
    QTest::newRow("heating") << 5 << 0 << "heating_onoff"
                             << "1" << QByteArray("status_heating") << QVariant(true)
                             << QByteArray("status_heatingChanged");
    QTest::newRow("cooling") << 5 << 0 << "cooling_onoff"
                             << "1" << QByteArray("status_cooling") << QVariant(true)
                             << QByteArray("status_coolingChanged");
    QTest::newRow("music playing") << 6 << 0 << "playpause"
                                   << "1" << QByteArray("status_playpause") << QVariant(true)
                                   << QByteArray("status_playpauseChanged");
    QTest::newRow("music playing inverted")
        << 6 << invertMusic << "playpause"
        << "0" << QByteArray("status_playpause") << QVariant(true) << QByteArray("status_playpauseChanged");
    QTest::newRow("music volume") << 6 << 0 << "volume"
                                  << "33" << QByteArray("status_volume") << QVariant(33)
                                  << QByteArray("status_volumeChanged");
    QTest::newRow("track title") << 6 << 0 << "track_title"
                                 << "Blue in Green" << QByteArray("status_trackTitle")
                                 << QVariant("Blue in Green") << QByteArray("status_trackTitleChanged");
    QTest::newRow("track interpret") << 6 << 0 << "track_interpret"
                                     << "Miles Davis" << QByteArray("status_trackInterpret")
                                     << QVariant("Miles Davis") << QByteArray("status_trackInterpretChanged");
    QTest::newRow("slider value") << 7 << 0 << "value"
                                  << "3.75" << QByteArray("status_value") << QVariant(3.75)
                                  << QByteArray("status_valueChanged");
}

void tst_elements::liveValueMovesStatusOnce()
{
    QFETCH(int, typeId);
    QFETCH(int, flags);
    QFETCH(QString, function);
    QFETCH(QString, value);
    QFETCH(QByteArray, status);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, changeSignal);

    const auto element = makeElement(typeId, flags, { function });
    // indexOfProperty returns -1 for an unknown name, which gives an invalid property and fails
    // the next check with the name in the message.
    const QMetaProperty property
        = element->metaObject()->property(element->metaObject()->indexOfProperty(status));
    QVERIFY2(property.isValid(), status.constData());
    // Live state belongs to the running program, not to the project. The round trip test checks
    // the other end of this rule, that such values do not appear in the JSON.
    QVERIFY2(!property.isStored(), "live state must not be stored");
    QCOMPARE(property.notifySignal().name(), changeSignal);
    // The views call the getter as an invokable.
    const QByteArray getter = "get" + status.left(1).toUpper() + status.mid(1) + "()";
    QVERIFY2(element->metaObject()->indexOfMethod(getter) >= 0, getter.constData());
    // Guards the row itself. If the property already held the expected value, the event would
    // change nothing, and the count of one signal below could not be met for a reason that has
    // nothing to do with the element.
    QVERIFY(property.read(element.get()) != expected);

    QSignalSpy changes(element.get(), property.notifySignal());
    QSignalSpy commands(element.get(), &Element::datapointCmd);
    element->datapointEvent(itemOf(function), value);

    QCOMPARE(property.read(element.get()), expected);
    QCOMPARE(changes.count(), 1);
    // The signal has to carry the new value, because receivers connected to it by name use the
    // argument.
    QCOMPARE(changes.first().first(), expected);

    // The same value again must be silent. Bus values can repeat, and a second signal would make
    // the connected receivers redo their work for no change.
    element->datapointEvent(itemOf(function), value);
    QCOMPARE(changes.count(), 1);
    // A value coming in may not go out again as a command. An element that echoed its input would
    // answer the bus with the bus's own value.
    QCOMPARE(commands.count(), 0);
}

// Values the element has to ignore completely, each for a different reason. Item "999" lies beyond
// the last item, "141". Dimming is mapped on an on/off element, which has no such status, so being
// in the function map is not enough to have an effect.
void tst_elements::liveValueWithoutMeaningChangesNothing_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");

    QTest::newRow("item the element does not use") << 1 << QStringList { "onoff", "dimming" } << "999"
                                                   << "1";
    QTest::newRow("function of another kind")
        << 0 << QStringList { "onoff", "dimming" } << itemOf("dimming") << "40";
    QTest::newRow("level that is no number") << 1 << QStringList { "dimming" } << itemOf("dimming") << "half";
    QTest::newRow("empty temperature") << 5 << QStringList { "temperature" } << itemOf("temperature") << "";
    // A mode bit going to 0 says which mode ended but not which one began, so the mode stays until
    // a bit arrives with 1.
    QTest::newRow("mode bit turning off") << 5 << QStringList { "opm_com" } << itemOf("opm_com") << "0";
    QTest::newRow("malformed colour") << 2 << QStringList { "color_rgb" } << itemOf("color_rgb") << "FF;80";
    QTest::newRow("slider value that is no number")
        << 7 << QStringList { "value" } << itemOf("value") << "n/a";
}

void tst_elements::liveValueWithoutMeaningChangesNothing()
{
    QFETCH(int, typeId);
    QFETCH(QStringList, functions);
    QFETCH(QString, item);
    QFETCH(QString, value);

    const auto element = makeElement(typeId, 0, functions);
    const QMetaObject* meta = element->metaObject();
    QVariantMap before;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // From propertyOffset() on are the properties the kind declares itself; inherited ones are not
    // compared. Each property with a change signal gets a spy, so a signal without a change is
    // caught as well as a change without a signal.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        before.insert(meta->property(i).name(), meta->property(i).read(element.get()));
        if (meta->property(i).hasNotifySignal())
            spies.push_back(std::make_unique<QSignalSpy>(element.get(), meta->property(i).notifySignal()));
    }

    element->datapointEvent(item, value);

    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QCOMPARE(meta->property(i).read(element.get()), before.value(meta->property(i).name()));
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
}

// The colour is one value made of three channels. Receivers should see one signal per new colour
// with all three numbers, never a half changed one, whichever items the colour came in on.
void tst_elements::rgbColourMovesAsOne()
{
    const auto element = makeElement(
        Element::ELEMENT_TYPE_RGB, 0, { "color_rgb", "color_red", "color_green", "color_blue" });
    auto* rgb = qobject_cast<psoe_rgb*>(element.get());
    QSignalSpy colour(rgb, &psoe_rgb::status_color_rgbChanged);

    // Lower case digits and one trailing separator are accepted. Three channels change here, but
    // only one signal may follow.
    rgb->datapointEvent(itemOf("color_rgb"), "ff;80;0A;");
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.last(), (QVariantList { 255, 128, 10 }));
    QCOMPARE(rgb->getStatus_color_green(), 128);

    // The same colour written differently. The comparison has to be made on the numbers and not on
    // the text, so no signal is due.
    rgb->datapointEvent(itemOf("color_rgb"), "FF;80;0A");
    QCOMPARE(colour.count(), 1);

    // A single channel still reports the whole colour: green goes from 128 to 200, while red 255
    // and blue 10 are kept from before.
    rgb->datapointEvent(itemOf("color_green"), "200");
    QCOMPARE(colour.count(), 2);
    QCOMPARE(colour.last(), (QVariantList { 255, 200, 10 }));

    // Four channels are too many, and hex 100 is 256, one above the highest channel value. Both
    // texts have to be dropped as a whole, so the valid 80 and 0A in the second one may not be
    // applied either.
    rgb->datapointEvent(itemOf("color_rgb"), "FF;80;0A;FF");
    rgb->datapointEvent(itemOf("color_rgb"), "100;80;0A");
    QCOMPARE(colour.count(), 2);
    QCOMPARE(rgb->getStatus_color_red(), 255);
}

void tst_elements::thermostatSeasonReachesEveryThermostat()
{
    // Wired as the element model wires thermostats to the element store.
    StoreStandIn store;
    // The list copies its entries, so the elements and the spies are held by shared_ptr; neither a
    // QObject nor a QSignalSpy can be copied.
    QList<std::shared_ptr<Element>> thermostats;
    const QList<QStringList> items = { { "wintersummer" }, { "wintersummer" }, { "temperature" } };
    QList<std::shared_ptr<QSignalSpy>> sent;
    for (const QStringList& functions : items) {
        std::shared_ptr<Element> thermostat = makeElement(Element::ELEMENT_TYPE_THERMOSTAT, 0, functions);
        // Both directions are queued, as in the program. A season therefore needs two rounds of
        // the event loop, thermostat to store and store to thermostats, before a command is sent.
        QVERIFY(connect(thermostat.get(), SIGNAL(broadcast_wintersummer(bool)), &store,
            SLOT(onBroadCastWinterSummer(bool)), Qt::QueuedConnection));
        QVERIFY(connect(&store, SIGNAL(broadCastWinterSummer(bool)), thermostat.get(),
            SLOT(onBroadcast_wintersummer(bool)), Qt::QueuedConnection));
        sent << std::make_shared<QSignalSpy>(thermostat.get(), &Element::datapointCmd);
        thermostats << thermostat;
    }
    QSignalSpy broadcast(thermostats.first().get(), SIGNAL(broadcast_wintersummer(bool)));

    QVERIFY(invoke(thermostats.first().get(), "cmd_wintersummer", { true, true }));
    QCOMPARE(broadcast.count(), 1);
    QCOMPARE(broadcast.first().first(), QVariant(true));
    // Nothing may have gone out yet. The element that starts the broadcast does not also send
    // directly; it gets its own turn through the store like the others, or it would send twice.
    QCOMPARE(sent.first()->count(), 0);

    // QTRY_COMPARE runs the event loop until the lists match. Comparing whole lists shows that
    // each thermostat with a season item sent exactly once. The third has only a temperature item
    // and has to stay silent.
    QTRY_COMPARE(sentCommands(*sent.at(0)), QStringList { "wintersummer=1" });
    QTRY_COMPARE(sentCommands(*sent.at(1)), QStringList { "wintersummer=1" });
    QCOMPARE(sent.at(2)->count(), 0);
}

// The scene counts the seconds of a recording and stops by itself at the timeout. The expected
// number of status signals adds up along the test, from 0 to 4, so a step put in between shifts
// the later counts.
void tst_elements::sceneSmartButtonRecordsUntilStopOrLimit()
{
    psoe_scenario scene;
    QSignalSpy status(&scene, &psoe_scenario::smartbutton_statusChanged);

    // Setting the limit while no recording runs may not start one or report a status.
    scene.setSmartbuttonTimeout(1);
    QCOMPARE(scene.getSmartbutton_status(), int(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_STOP));
    QCOMPARE(status.count(), 0);

    // The program passes whether a recording runs, a bool, as the status.
    QVERIFY(invoke(&scene, "synch_smartbutton_status", { true }));
    QCOMPARE(scene.getSmartbutton_status(), int(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_RECORD));
    QCOMPARE(scene.getSmartbutton_elapsed_time(), 0);
    // Recording is already on, so repeating it adds no signal, and the count stays at 1.
    scene.synch_smartbutton_status(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_RECORD);
    QCOMPARE(status.count(), 1);

    scene.synch_smartbutton_status(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_STOP);
    QCOMPARE(status.count(), 2);
    QCOMPARE(scene.getSmartbutton_elapsed_time(), 0);

    scene.synch_smartbutton_status(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_RECORD);
    // The limit is raised from 1 to 2 seconds while the recording runs and has to apply to that
    // recording. With the old limit, the scene would have stopped before the check after 1.1
    // seconds.
    scene.setSmartbuttonTimeout(2);
    // 1100 ms is one full second plus some slack for the timer. qWait runs the event loop, which a
    // timer needs in order to fire; a plain sleep would leave the elapsed time at 0.
    QTest::qWait(1100);
    QCOMPARE(scene.getSmartbutton_status(), int(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_RECORD));
    QCOMPARE(scene.getSmartbutton_elapsed_time(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(
        scene.getSmartbutton_status(), int(psoe_scenario::SCENARIO_SMARTBUTTON_STATUS_STOP), 2000);
    // Record, stop, record and the stop at the limit make four changes. The automatic stop has to
    // be reported like one that was asked for, and it sets the elapsed time back to 0.
    QCOMPARE(status.count(), 4);
    QCOMPARE(scene.getSmartbutton_elapsed_time(), 0);

    QSignalSpy playing(&scene, &psoe_scenario::status_playpauseChanged);
    scene.synch_playpause(true);
    scene.synch_playpause(true);
    QCOMPARE(playing.count(), 1);
    QVERIFY(scene.getStatus_playpause());
}

void tst_elements::presenceSimulationTakesProgramState()
{
    psoe_pres_sim element;
    QSignalSpy status(&element, &psoe_pres_sim::statusChanged);
    QSignalSpy last(&element, &psoe_pres_sim::lastActionsChanged);

    element.synch_status(psoe_pres_sim::PRESENCE_SIMULATION_PLAYING);
    element.synch_status(psoe_pres_sim::PRESENCE_SIMULATION_PLAYING);
    QCOMPARE(element.getStatus(), int(psoe_pres_sim::PRESENCE_SIMULATION_PLAYING));
    QCOMPARE(status.count(), 1);
    // 7 is not a state of the simulation. It has to read as stopped, and neither be kept as 7 nor
    // leave the element playing.
    element.synch_status(7);
    QCOMPARE(element.getStatus(), int(psoe_pres_sim::PRESENCE_SIMULATION_STOPPED));

    element.synch_lastActions({ "Mo 08:00 - Kitchen: on" });
    QCOMPARE(last.count(), 1);
    QCOMPARE(element.getLastActions(), QStringList { "Mo 08:00 - Kitchen: on" });
}

// Lists the connections that are made from text elsewhere in the program. The compiler does not
// check such names, so a renamed or retyped signal or slot would otherwise show only as a warning
// at run time and a link that does nothing.
void tst_elements::shellAndStoreConnectByName_data()
{
    QTest::addColumn<int>("senderType");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("receiverType");
    QTest::addColumn<QByteArray>("slot");

    const int room = Element::ELEMENT_TYPE_ROOM;
    // Negative numbers that no element kind uses; the test maps -10 to the store object and -20 to
    // the network object.
    const int store = -10;
    const int network = -20;

    // The page strip's room commands.
    for (int light : { 0, 1, 2 }) {
        const QByteArray kind = QByteArray::number(light);
        QTest::newRow(("light status " + kind).constData())
            << light << QByteArray("status_onoffChanged(bool)") << room << QByteArray("checkLights(bool)");
        QTest::newRow(("all lights " + kind).constData())
            << room << QByteArray("roomCmdLightAll(bool)") << light << QByteArray("cmd_onoff(bool)");
    }
    // An on/off element can drive a shutter. Down is then on and up is off, which matches the
    // values of the real shutters, where down is sent as 1 and up as 0.
    QTest::newRow("up/down on/off down")
        << room << QByteArray("roomCmdShutterDownAll()") << 0 << QByteArray("cmd_on()");
    QTest::newRow("up/down on/off up")
        << room << QByteArray("roomCmdShutterUpAll()") << 0 << QByteArray("cmd_off()");
    for (int shutter : { 3, 4, 9 }) {
        const QByteArray kind = QByteArray::number(shutter);
        QTest::newRow(("all down " + kind).constData())
            << room << QByteArray("roomCmdShutterDownAll()") << shutter << QByteArray("cmd_down()");
        QTest::newRow(("all up " + kind).constData())
            << room << QByteArray("roomCmdShutterUpAll()") << shutter << QByteArray("cmd_up()");
        QTest::newRow(("all step down " + kind).constData())
            << room << QByteArray("roomCmdShutterStepDownAll()") << shutter << QByteArray("cmd_step_down()");
        QTest::newRow(("all step up " + kind).constData())
            << room << QByteArray("roomCmdShutterStepUpAll()") << shutter << QByteArray("cmd_step_up()");
    }
    QTest::newRow("temperature") << 5 << QByteArray("status_temperatureChanged(qreal)") << room
                                 << QByteArray("checkTemperature(qreal)");
    QTest::newRow("music status") << 6 << QByteArray("status_playpauseChanged(bool)") << room
                                  << QByteArray("checkMusic(bool)");
    QTest::newRow("all music") << room << QByteArray("roomCmdMusicAll(bool)") << 6
                               << QByteArray("cmd_playpause(bool)");

    // The element model's wiring to the element store and the network manager.
    QTest::newRow("icon check") << room << QByteArray("checkIconVisibilityExternal()") << store
                                << QByteArray("roomCheckIconVisibility()");
    QTest::newRow("lights check") << room << QByteArray("checkLightsExternal()") << store
                                  << QByteArray("roomCheckLights()");
    QTest::newRow("music check") << room << QByteArray("checkMusicExternal()") << store
                                 << QByteArray("roomCheckMusic()");
    QTest::newRow("temperature check")
        << room << QByteArray("checkTemperatureExternal()") << store << QByteArray("roomCheckTemperature()");
    QTest::newRow("season to store") << 5 << QByteArray("broadcast_wintersummer(bool)") << store
                                     << QByteArray("onBroadCastWinterSummer(bool)");
    QTest::newRow("season from store") << store << QByteArray("broadCastWinterSummer(bool)") << 5
                                       << QByteArray("onBroadcast_wintersummer(bool)");
    // The base class carries these two functions, so a few kinds are enough: a simple one, the
    // thermostat, the room and the presence simulation.
    for (int kind : { 0, 5, 11, 14 }) {
        const QByteArray type = QByteArray::number(kind);
        QTest::newRow(("commands out " + type).constData())
            << kind << QByteArray("datapointCmd(QString,QString)") << network
            << QByteArray("datapointCmd(QString,QString)");
        QTest::newRow(("values in " + type).constData())
            << network << QByteArray("datapointEvent(QString,QString)") << kind
            << QByteArray("datapointEvent(QString,QString)");
    }
}

void tst_elements::shellAndStoreConnectByName()
{
    QFETCH(int, senderType);
    QFETCH(QByteArray, signal);
    QFETCH(int, receiverType);
    QFETCH(QByteArray, slot);

    StoreStandIn store;
    NetworkStandIn network;
    // Store and network live on the stack, so their shared_ptr gets a deleter that does nothing;
    // the default one would delete them a second time. Elements from the factory are really owned
    // and deleted at the end of the row.
    const auto make = [&](int type) -> std::shared_ptr<QObject> {
        if (type == -10)
            return std::shared_ptr<QObject>(&store, [](QObject*) {});
        if (type == -20)
            return std::shared_ptr<QObject>(&network, [](QObject*) {});
        return std::shared_ptr<QObject>(createElementOfType(type, nullptr));
    };
    const std::shared_ptr<QObject> sender = make(senderType);
    const std::shared_ptr<QObject> receiver = make(receiverType);
    // The network object's datapointCmd is itself a signal, so connecting to it is signal to
    // signal. The network is a receiver in no other kind of row.
    const bool toSignal = receiverType == -20;

    // The leading digit is what the SIGNAL and SLOT macros put in front of the text: "2" for a
    // signal and "1" for a slot. connect returns an invalid connection if either side does not
    // exist or the arguments do not fit. A queued connection further needs argument types that Qt
    // can copy, so that is covered too.
    const QMetaObject::Connection connection
        = QObject::connect(sender.get(), QByteArray("2" + signal).constData(), receiver.get(),
            QByteArray((toSignal ? "2" : "1") + slot).constData(),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    QVERIFY(connection);
}

void tst_elements::roomStatusFollowsItsElements()
{
    // A room wired as the page strip and the element model wire it, with the
    // store working the statuses out.
    StoreStandIn store;
    LitRoom lit;
    // Bound by reference, since the room is a QObject and cannot be copied. The names follow the
    // order of LitRoom's members.
    auto& [room, light, thermostat] = lit;
    auto* dimmer = new psoe_dimmer(&room);
    dimmer->setFunction_map(functionMap({ "onoff", "dimming" }));
    auto* music = new psoe_music(&room);
    music->setFunction_map(functionMap({ "playpause" }));
    store.elements = { { "1", light }, { "2", dimmer }, { "3", thermostat }, { "4", music } };

    wireRoomChecks(room, store);
    // Element to room is queued while room to store is direct. After a datapoint event the test
    // has to run the event loop, but once the room's slot runs, the answer is complete.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    for (Element* lamp : QList<Element*> { light, dimmer })
        QVERIFY(connect(lamp, SIGNAL(status_onoffChanged(bool)), &room, SLOT(checkLights(bool)), queued));
    QVERIFY(connect(
        thermostat, SIGNAL(status_temperatureChanged(qreal)), &room, SLOT(checkTemperature(qreal)), queued));
    QVERIFY(connect(music, SIGNAL(status_playpauseChanged(bool)), &room, SLOT(checkMusic(bool)), queued));

    // Elements join the room: its statuses and icons are looked at again.
    room.setElement_list({ "1", "3" });
    // No waiting is needed here: setElement_list makes the room ask the store over the direct
    // connections. The music element exists in the store but is not in the list yet, so its icon
    // has to stay hidden until the second call.
    QVERIFY(room.getRoom_lightIconVisibility());
    QVERIFY(room.getRoom_temperatureIconVisibility());
    QVERIFY(!room.getRoom_musicIconVisibility());
    room.setElement_list({ "1", "2", "3", "4" });
    QVERIFY(room.getRoom_musicIconVisibility());

    QSignalSpy lights(&room, &psoe_room::room_light_statusChanged);
    light->datapointEvent(itemOf("onoff"), "1");
    QTRY_VERIFY(room.getRoom_light_status());
    // The dimmer goes on before the light goes off, so at least one lamp is on throughout. The
    // room may not flicker: its status stays on, and the signal count stays at 1.
    dimmer->datapointEvent(itemOf("onoff"), "1");
    light->datapointEvent(itemOf("onoff"), "0");
    // Here nothing is supposed to happen, so there is no condition to wait for. The 20 ms let the
    // queued checks run before the status is looked at; a QTRY macro would succeed at once and
    // prove nothing.
    QTest::qWait(20);
    QVERIFY(room.getRoom_light_status());
    QCOMPARE(lights.count(), 1);
    dimmer->datapointEvent(itemOf("onoff"), "0");
    QTRY_VERIFY(!room.getRoom_light_status());
    QCOMPARE(lights.count(), 2);

    thermostat->datapointEvent(itemOf("temperature"), "21.26");
    // The room shows the reading rounded to one decimal, 21.26 as 21.3.
    QTRY_COMPARE(room.getRoom_temperature_status(), 21.3);
    music->datapointEvent(itemOf("playpause"), "1");
    QTRY_VERIFY(room.getRoom_music_status());

    // The room's flags decide its icons.
    room.setFlags(psoe_room::ROOM_FLAG_MUSIC_ENABLED);
    QVERIFY(!room.getRoom_lightIconVisibility());
    QVERIFY(!room.getRoom_temperatureIconVisibility());
    QVERIFY(room.getRoom_musicIconVisibility());
}

// Values that reach the elements while the stores are built, before the page
// strip links them to their room (a restart on a cached project, the core's
// values arriving meanwhile), show on the room once it is placed on its page.
void tst_elements::roomStatusOfValuesBeforeItsPage()
{
    StoreStandIn store;
    LitRoom lit;
    auto& [room, light, thermostat] = lit;
    store.elements = { { "1", light }, { "2", thermostat } };
    room.setElement_list({ "1", "2" });
    // The strip's links from the elements to the room do not exist yet.
    wireRoomChecks(room, store);
    // The elements take their values, but nobody tells the room, since the links from element to
    // room are missing. The list was also set before wireRoomChecks, so the request made then
    // reached no store.
    thermostat->datapointEvent(itemOf("temperature"), "21.5");
    light->datapointEvent(itemOf("onoff"), "1");
    // Delivers whatever might be queued, so that the 0.0 below shows a room that was not told and
    // not one whose message is still waiting.
    QCoreApplication::processEvents();
    QCOMPARE(room.getRoom_temperature_status(), 0.0);

    QObject page;
    // Being placed on a page has to make the room ask for its statuses again. The answers come
    // over direct connections, so temperature, light and icons are right on the next line.
    room.setPagePtr(&page);
    QCOMPARE(room.getRoom_temperature_status(), 21.5);
    QVERIFY(room.getRoom_light_status());
    QVERIFY(room.getRoom_temperatureIconVisibility());
}

// The element texts are read by makeRoomElement. The rows separate three things: what counts as on
// or playing, how temperatures are averaged, and which icons show. Icons depend on the presence of
// an element and on the room's flag, not on the element's state.
void tst_elements::roomAggregation_data()
{
    QTest::addColumn<int>("roomFlags");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<bool>("lightOn");
    QTest::addColumn<bool>("musicPlaying");
    QTest::addColumn<qreal>("temperature");
    QTest::addColumn<QList<bool>>("icons"); // lights, music, shutters, temperature

    QTest::newRow("empty room") << allRoomFlags << QStringList() << false << false << 0.0
                                << QList<bool> { false, false, false, false };
    QTest::newRow("one light on among others")
        << allRoomFlags << QStringList { "light:off", "door:on", "light:on", "shutter" } << true << false
        << 0.0 << QList<bool> { true, false, true, false };
    QTest::newRow("a door is no light") << allRoomFlags << QStringList { "door:on" } << false << false << 0.0
                                        << QList<bool> { false, false, false, false };
    QTest::newRow("light off still shows its icon")
        << allRoomFlags << QStringList { "light:off" } << false << false << 0.0
        << QList<bool> { true, false, false, false };
    QTest::newRow("dimmer on") << allRoomFlags << QStringList { "dimmer:on" } << true << false << 0.0
                               << QList<bool> { true, false, false, false };
    QTest::newRow("rgb on") << allRoomFlags << QStringList { "rgb:on" } << true << false << 0.0
                            << QList<bool> { true, false, false, false };
    QTest::newRow("music playing") << allRoomFlags << QStringList { "music:paused", "music:playing" } << false
                                   << true << 0.0 << QList<bool> { false, true, false, false };
    // Each reading is rounded to one decimal before averaging, and the average is not rounded
    // again: 21.26 becomes 21.3, and (21.3 + 0) / 2 is 10.65. Averaging first would give 10.63.
    // The 0 counts because it was reported.
    QTest::newRow("temperatures averaged, zero counted")
        << allRoomFlags << QStringList { "thermostat:21.26", "thermostat:0" } << false << false << 10.65
        << QList<bool> { false, false, false, true };
    // The thermostat without a reading is left out of the sum and of the count, so the result is
    // 21.3 and not 10.65. If no thermostat has reported, the next row expects 0.0, with the icon
    // still showing.
    QTest::newRow("unreported thermostat left out")
        << allRoomFlags << QStringList { "thermostat:21.26", "thermostat:unreported" } << false << false << 21.3
        << QList<bool> { false, false, false, true };
    QTest::newRow("only unreported thermostats") << allRoomFlags << QStringList { "thermostat:unreported" }
                                                 << false << false << 0.0
                                                 << QList<bool> { false, false, false, true };
    QTest::newRow("temperature below zero") << allRoomFlags << QStringList { "thermostat:-2" } << false
                                            << false << -2.0 << QList<bool> { false, false, false, true };
    QTest::newRow("up/down on/off is a shutter") << allRoomFlags << QStringList { "updown:on" } << false
                                                 << false << 0.0 << QList<bool> { false, false, true, false };
    QTest::newRow("blind is a shutter") << allRoomFlags << QStringList { "raffstore" } << false << false
                                        << 0.0 << QList<bool> { false, false, true, false };
    // The flags switch icons, not values. Only the light flag is set, so the shutter and
    // temperature icons are hidden, yet the temperature is still worked out as 20.
    QTest::newRow("shutters without the shutter flag")
        << int(psoe_room::ROOM_FLAG_LIGHT_ENABLED) << QStringList { "shutter", "light:on", "thermostat:20" }
        << true << false << 20.0 << QList<bool> { true, false, false, false };
    QTest::newRow("missing elements skipped")
        << allRoomFlags << QStringList { "null", "light:on", "null" } << true << false << 0.0
        << QList<bool> { true, false, false, false };
}

void tst_elements::roomAggregation()
{
    QFETCH(int, roomFlags);
    QFETCH(QStringList, elements);
    QFETCH(bool, lightOn);
    QFETCH(bool, musicPlaying);
    QFETCH(qreal, temperature);
    QFETCH(QList<bool>, icons);

    psoe_room room;
    room.setFlags(roomFlags);
    QList<Element*> members;
    for (const QString& description : elements)
        members << makeRoomElement(description, &room);

    // The update methods are called directly with the element list, without the store or any
    // connection. The order of the four calls follows the columns.
    room.updateLightStatus(members);
    room.updateMusicStatus(members);
    room.updateTemperatureStatus(members);
    room.updateIconVisibility(members);

    QCOMPARE(room.getRoom_light_status(), lightOn);
    QCOMPARE(room.getRoom_music_status(), musicPlaying);
    // QCOMPARE compares floating point numbers with a small tolerance, so 10.65 does not have to
    // match to the last bit.
    QCOMPARE(room.getRoom_temperature_status(), temperature);
    // The inner parentheses keep the commas of the braced list from being taken as further
    // arguments of the macro.
    QCOMPARE((QList<bool> { room.getRoom_lightIconVisibility(), room.getRoom_musicIconVisibility(),
                 room.getRoom_shutterIconVisibility(), room.getRoom_temperatureIconVisibility() }),
        icons);
}

// One tap on the tile switches the whole room to the opposite of what it shows: if the light
// status is on, the command is "all off". The shutter commands have a direction of their own and
// carry no argument, so the shown state does not matter to them.
void tst_elements::roomTileCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("roomShowsOn");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("args");

    QTest::newRow("lights on") << QByteArray("roomCmdLight") << false << QByteArray("roomCmdLightAll(bool)")
                               << QVariantList { true };
    QTest::newRow("lights off") << QByteArray("roomCmdLight") << true << QByteArray("roomCmdLightAll(bool)")
                                << QVariantList { false };
    QTest::newRow("music play") << QByteArray("roomCmdMusic") << false << QByteArray("roomCmdMusicAll(bool)")
                                << QVariantList { true };
    QTest::newRow("music pause") << QByteArray("roomCmdMusic") << true << QByteArray("roomCmdMusicAll(bool)")
                                 << QVariantList { false };
    QTest::newRow("shutters up") << QByteArray("roomCmdShutterUp") << false
                                 << QByteArray("roomCmdShutterUpAll()") << QVariantList();
    QTest::newRow("shutters down") << QByteArray("roomCmdShutterDown") << false
                                   << QByteArray("roomCmdShutterDownAll()") << QVariantList();
    QTest::newRow("shutters step up") << QByteArray("roomCmdShutterStepUp") << false
                                      << QByteArray("roomCmdShutterStepUpAll()") << QVariantList();
    QTest::newRow("shutters step down") << QByteArray("roomCmdShutterStepDown") << false
                                        << QByteArray("roomCmdShutterStepDownAll()") << QVariantList();
}

void tst_elements::roomTileCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, roomShowsOn);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, args);

    psoe_room room;
    // Both statuses are set although a row uses one of them, which lets the light and music rows
    // share the same code.
    room.setRoom_light_status(roomShowsOn);
    room.setRoom_music_status(roomShowsOn);
    QSignalSpy all(&room, QByteArray("2" + signal).constData());
    // "2" is the prefix the SIGNAL macro adds. A spy on a signal that does not exist would simply
    // count 0, so this check tells a wrong name from a command that did nothing.
    QVERIFY(all.isValid());

    QVERIFY(invoke(&room, command, {}));

    QCOMPARE(all.count(), 1);
    QCOMPARE(all.first(), args);
}

// The stored form of a colour is three two-digit upper case hex numbers with semicolons between
// them. Input may be a six digit hex colour, with or without #, or three channels in the given
// base. Anything that cannot be read as exactly three channels from 0 to 255 gives an empty text,
// not a partly converted colour.
void tst_elements::rgbToDbFormat_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("dbFormat");

    QTest::newRow("hex colour") << "#ff8000" << 16 << "FF;80;00";
    QTest::newRow("hex without #") << "FF800A" << 16 << "FF;80;0A";
    // A channel may be a single digit and is padded, so 8 becomes 08. One trailing separator is
    // allowed, but a fourth channel is not.
    QTest::newRow("hex channels") << "ff;8;0" << 16 << "FF;08;00";
    QTest::newRow("decimal channels") << "255;128;0" << 10 << "FF;80;00";
    QTest::newRow("decimal with commas and blanks") << " 255, 128 , 10 " << 10 << "FF;80;0A";
    QTest::newRow("trailing separator") << "255;128;0;" << 10 << "FF;80;00";
    QTest::newRow("empty") << "" << 16 << "";
    QTest::newRow("short hex colour") << "#FF80" << 16 << "";
    QTest::newRow("not hex") << "#GG0000" << 16 << "";
    QTest::newRow("decimal channel above 255") << "256;0;0" << 10 << "";
    QTest::newRow("negative channel") << "-1;0;0" << 10 << "";
    QTest::newRow("two channels") << "255;0" << 10 << "";
    QTest::newRow("four channels") << "1;2;3;4" << 10 << "";
    QTest::newRow("hex digits in base 10") << "FF;0;0" << 10 << "";
    // QString::toInt takes bases from 2 to 36, and 0 as "guess from the prefix". 0 has to be
    // refused here so that the meaning of a text never depends on how it starts, and 37 lies
    // beyond the range.
    QTest::newRow("no base") << "255;0;0" << 0 << "";
    QTest::newRow("base too large") << "255;0;0" << 37 << "";
}

void tst_elements::rgbToDbFormat()
{
    QFETCH(QString, colour);
    QFETCH(int, base);
    QFETCH(QString, dbFormat);

    QCOMPARE(psoe_rgb::rgb_stringTodbformat(colour, base), dbFormat);
}

// The way back: base 16 gives one # colour, base 10 gives decimal channels joined by semicolons,
// and the list function gives the same channels separately. Invalid input has to give both an
// empty text and an empty list.
void tst_elements::rgbFromDbFormat_data()
{
    QTest::addColumn<QString>("dbFormat");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QStringList>("channels");

    QTest::newRow("hex") << "FF;80;0A" << 16 << "#FF800A" << QStringList { "FF", "80", "0A" };
    QTest::newRow("decimal") << "FF;80;0A" << 10 << "255;128;10" << QStringList { "255", "128", "10" };
    QTest::newRow("trailing separator") << "FF;FF;FF;" << 16 << "#FFFFFF" << QStringList { "FF", "FF", "FF" };
    QTest::newRow("lower case, one digit") << "ff;8;0" << 10 << "255;8;0" << QStringList { "255", "8", "0" };
    QTest::newRow("empty") << "" << 16 << "" << QStringList();
    QTest::newRow("two channels") << "FF;FF" << 16 << "" << QStringList();
    QTest::newRow("four channels") << "FF;FF;FF;FF" << 16 << "" << QStringList();
    // One separator at the end is tolerated, a second one makes an empty fourth channel and spoils
    // the text.
    QTest::newRow("two separators at the end") << "FF;FF;FF;;" << 16 << "" << QStringList();
    QTest::newRow("empty channel") << "FF;;FF" << 16 << "" << QStringList();
    QTest::newRow("not hex") << "XX;00;00" << 16 << "" << QStringList();
    // The stored form is hex whatever base is asked for, so 100 is not a decimal hundred but a
    // channel with too many digits.
    QTest::newRow("three digits") << "100;00;00" << 10 << "" << QStringList();
    QTest::newRow("hex colour is no db format") << "#FF8000" << 16 << "" << QStringList();
    QTest::newRow("no base") << "FF;80;00" << 1 << "" << QStringList();
}

void tst_elements::rgbFromDbFormat()
{
    QFETCH(QString, dbFormat);
    QFETCH(int, base);
    QFETCH(QString, colour);
    QFETCH(QStringList, channels);

    QCOMPARE(psoe_rgb::rgb_stringFromdbformat(dbFormat, base), colour);
    QCOMPARE(psoe_rgb::rgb_listFromdbformat(dbFormat, base), channels);
    // Text and list have to describe the same colour, so both are turned back into the stored form
    // and compared. For FF;80;0A in base 16 these are "#FF800A" and "FF;80;0A". Rows with invalid
    // input have nothing to convert back and skip this.
    if (!colour.isEmpty())
        QCOMPARE(psoe_rgb::rgb_stringTodbformat(colour, base),
            psoe_rgb::rgb_stringTodbformat(channels.join(';'), base));
}

// kindKeys has to name each stored key a kind adds to the common ones, because the test compares
// the complete key list. A new stored property in a kind needs an entry here, with a value of the
// type it has in JSON.
void tst_elements::serializerRoundTripsEachKind_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("className");
    // The kind's own keys with the values to give them.
    QTest::addColumn<QVariantMap>("kindKeys");

    QTest::newRow("on/off") << 0 << "psoe_onoff" << QVariantMap { { "element_type", 13 } };
    QTest::newRow("dimmer") << 1 << "psoe_dimmer" << QVariantMap();
    QTest::newRow("rgb") << 2 << "psoe_rgb" << QVariantMap();
    QTest::newRow("shutter") << 3 << "psoe_shutter" << QVariantMap();
    QTest::newRow("shutter percent") << 4 << "psoe_shutterpercent" << QVariantMap();
    QTest::newRow("thermostat") << 5 << "psoe_thermostat"
                                << QVariantMap { { "fan_type", 4 }, { "opm_type", 2 },
                                       { "offset_par", QStringList { "0.5", "-3", "3" } } };
    QTest::newRow("music") << 6 << "psoe_music" << QVariantMap();
    // The maximum, 10, is below the minimum, 50, on purpose of the check: the pair has to come
    // back as given, without being swapped or corrected on the way.
    QTest::newRow("custom slider") << 7 << "psoe_customslider"
                                   << QVariantMap { { "controls", 1 }, { "decimals", 1 }, { "icon_id", 3 },
                                          { "label_max", "high" }, { "label_min", "low" },
                                          { "measure_unit", "m/s" }, { "slider_hide", true },
                                          { "slider_maxvalue", 10.0 }, { "slider_minvalue", 50.0 },
                                          { "slider_tickstep", 2.5 }, { "slider_valuestep", 0.5 } };
    QTest::newRow("scene") << 8 << "psoe_scenario"
                           << QVariantMap { { "knx_nr", "nan" }, { "scenario_id", "12" } };
    QTest::newRow("venetian blind") << 9 << "psoe_raffstore" << QVariantMap();
    // The order of the ids is part of the data. "3", "10", "2" is sorted neither as text nor as
    // numbers, so a list that was sorted on the way would show.
    QTest::newRow("room") << 11 << "psoe_room"
                          << QVariantMap { { "element_list", QStringList { "3", "10", "2" } },
                                 { "room_picture", "Room_kitchen.png" } };
    // The empty release value has to stay in the JSON as a key with an empty text, and may not be
    // dropped.
    QTest::newRow("command button") << 13 << "psoe_cmdbtn"
                                    << QVariantMap { { "icon", 2 }, { "label", "Gate" }, { "press", "1" },
                                           { "release", "" } };
    QTest::newRow("presence simulation") << 14 << "psoe_pres_sim" << QVariantMap();
}

void tst_elements::serializerRoundTripsEachKind()
{
    QFETCH(int, typeId);
    QFETCH(QString, className);
    QFETCH(QVariantMap, kindKeys);

    auto& serializer = database::utility::serializer();
    // The highest bit is set to test the sign. Together with ELEMENT_FLAG_VISIBLE, 0x2, the flags
    // are -2147483646 as an int. Written as an unsigned number they would be 2147483650, which
    // QJsonValue::toInt does not accept as an int.
    const auto element = makeElement(
        typeId, int(0x80000000u) | Element::ELEMENT_FLAG_VISIBLE, { "onoff", "lock_ui" }, kindKeys);
    element->setName("Kitchen light");
    element->setDescription("ground floor");
    element->setRooms({ "1" });
    element->setAuth({ { "0", 1 } });
    element->setLock_ui_map({ { "lock_ui", "1" } });
    element->setRunoptions({ { "value_item_type", "dtp_5" } });
    // Live and view state, which must stay out of the project.
    element->setId("7");
    element->datapointEvent(itemOf("onoff"), "1");
    element->datapointEvent(itemOf("lock_ui"), "0");
    QObject page;
    const QVariantMap viewState { { "colorWhiteMode", true },
        { "pagePtr", QVariant::fromValue<QObject*>(&page) } };
    for (auto it = viewState.cbegin(); it != viewState.cend(); ++it) {
        // Only some kinds have these view properties. The test is needed because setProperty on an
        // undeclared name creates a dynamic property and returns false, which would fail the check
        // below.
        if (element->metaObject()->indexOfProperty(it.key().toLatin1().constData()) >= 0)
            QVERIFY(element->setProperty(it.key().toLatin1().constData(), it.value()));
    }

    // The variant holds a pointer to the base class, yet the JSON must name the real class in
    // "@class" and contain that class's keys. The serializer therefore has to go by the object and
    // not by the pointer's type.
    const QJsonObject json = serializer.serialize(QVariant::fromValue<Element*>(element.get())).toObject();

    QCOMPARE(json.value("@class").toString(), className);
    // The keys of a QJsonObject come sorted, so the expected list is sorted before the comparison.
    // Because the lists must be equal, a live value that leaked into the project fails here just
    // like a missing key.
    QStringList keys = baseKeys + kindKeys.keys() + QStringList { "@class" };
    keys.sort();
    QCOMPARE(json.keys(), keys);
    QCOMPARE(json.value("flags").toInt(), int(0x80000000u) | Element::ELEMENT_FLAG_VISIBLE);
    for (auto it = kindKeys.cbegin(); it != kindKeys.cend(); ++it)
        QCOMPARE(json.value(it.key()).toVariant(), it.value());

    // Elements that are read become children of this object, which deletes them when the test
    // ends.
    QObject owner;
    auto* read = serializer.deserialize<Element*>(json, &owner);
    QVERIFY(read);
    QCOMPARE(read->parent(), &owner);
    QCOMPARE(
        QString::fromLatin1(read->metaObject()->className()), "database::persistent::objects::" + className);
    QCOMPARE(read->getTypeEnum(), typeId);
    QCOMPARE(read->getId(), QString());
    // Writing the read element again has to give the same JSON, so this one comparison covers each
    // stored value, including those not checked one by one above.
    QCOMPARE(serializer.serialize(QVariant::fromValue(read)).toObject(), json);
}

// The second column is a piece of text the error message has to contain, so that the message leads
// to the key or class at fault. JSON types are taken strictly: "2" is not a number, 1.5 is not an
// int, and a list of numbers is not a list of texts.
void tst_elements::serializerRefusesBadElement_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("errorMentions");

    QTest::newRow("unknown class") << QByteArray(R"({"@class": "psoe_lamp", "name": "x"})") << "psoe_lamp";
    QTest::newRow("class that is no element") << QByteArray(R"({"@class": "QObject"})") << "QObject";
    QTest::newRow("class name that is no text") << QByteArray(R"({"@class": 5})") << "@class";
    QTest::newRow("number as text") << QByteArray(R"({"@class": "psoe_thermostat", "opm_type": "2"})")
                                    << "opm_type";
    QTest::newRow("offset parameters as numbers")
        << QByteArray(R"({"@class": "psoe_thermostat", "offset_par": [0.5, -3, 3]})") << "offset_par";
    QTest::newRow("element list as text")
        << QByteArray(R"({"@class": "psoe_room", "element_list": "1,2"})") << "element_list";
    QTest::newRow("slider limit as text")
        << QByteArray(R"({"@class": "psoe_customslider", "name": "Wind", "slider_maxvalue": "10"})")
        << "slider_maxvalue";
    QTest::newRow("fraction for an int") << QByteArray(R"({"@class": "psoe_cmdbtn", "icon": 1.5})") << "icon";
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would turn into 0, and the element
    // would lose its flags without a word, so it has to be refused.
    QTest::newRow("flags beyond int")
        << QByteArray(R"({"@class": "psoe_rgb", "flags": 4294967296})") << "flags";
    QTest::newRow("base key of wrong type")
        << QByteArray(R"({"@class": "psoe_dimmer", "rooms": [1]})") << "rooms";
}

void tst_elements::serializerRefusesBadElement()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, errorMentions);

    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // Guards the row: JSON with a typing error parses to an empty object, and the serializer would
    // then complain about something other than what the row is about.
    QVERIFY(!object.isEmpty());
    QObject owner;
    QString error;
    // If nothing is thrown, error stays empty and the check for the expected text fails, so no
    // separate check for a missing exception is needed.
    try {
        database::utility::serializer().deserialize<Element*>(object, &owner);
    } catch (const QJsonDeserializationException& exception) {
        error = exception.message();
    }
    QVERIFY2(error.contains(errorMentions), qPrintable(error));
    // An element that was already created when the error came up has to be gone again, and not
    // stay behind half filled as a child of the owner.
    QVERIFY(owner.children().isEmpty());
}

void tst_elements::elementMapReadsEachKindOrNothing()
{
    auto& serializer = database::utility::serializer();
    QJsonObject elements = QJsonDocument::fromJson(R"({
        "1": {"@class": "psoe_room", "name": "Kitchen", "element_list": ["2", "3"]},
        "2": {"@class": "psoe_dimmer", "name": "Spot", "rooms": ["1"]},
        "3": {"@class": "psoe_thermostat", "opm_type": 4, "rooms": ["1"]}
    })")
                               .object();

    QObject owner;
    // The keys of the JSON object become the keys of the map, which are the ids that element_list
    // and rooms refer to. The elements are children of owner; the map itself only holds pointers.
    const auto map = serializer.deserialize<ps_elements_map>(elements, &owner);
    QCOMPARE(map.keys(), (QStringList { "1", "2", "3" }));
    QCOMPARE(qobject_cast<psoe_room*>(map.value("1"))->getElement_list(), (QStringList { "2", "3" }));
    QCOMPARE(map.value("2")->getTypeEnum(), int(Element::ELEMENT_TYPE_DIMMER));
    QCOMPARE(qobject_cast<psoe_thermostat*>(map.value("3"))->getOpm_type(), 4);

    // One bad element loses the whole map and leaves nothing behind.
    elements.insert("4", QJsonObject { { "@class", "psoe_music" }, { "flags", "3" } });
    QObject other;
    QVERIFY_EXCEPTION_THROWN(
        serializer.deserialize<ps_elements_map>(elements, &other), QJsonDeserializationException);
    QVERIFY(other.children().isEmpty());
}

// Views look these constants up by name, and the numbers are also part of stored flags, so a
// changed value would alter the meaning of existing projects. A type id of -1 means the base
// class. Values with the highest bit are written through an unsigned literal and are negative in
// the int column.
void tst_elements::flagConstantsForTheViews_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value");

    QTest::newRow("lock") << -1 << QByteArray("ELEMENT_FLAG_ENABLE_LOCK_UI") << 0x40;
    QTest::newRow("visible") << -1 << QByteArray("ELEMENT_FLAG_VISIBLE") << 0x2;
    QTest::newRow("room lights") << 11 << QByteArray("ROOM_FLAG_LIGHT_ENABLED") << 0x40000000;
    QTest::newRow("room music") << 11 << QByteArray("ROOM_FLAG_MUSIC_ENABLED") << 0x20000000;
    QTest::newRow("room shutters") << 11 << QByteArray("ROOM_FLAG_SHUTTER_ENABLED") << 0x10000000;
    QTest::newRow("room temperature") << 11 << QByteArray("ROOM_FLAG_TEMPERATURE_ENABLED") << 0x8000000;
    QTest::newRow("rgb dpt") << 2 << QByteArray("RGB_FLAG_RGB_DPT_MODE") << 0x20000000;
    QTest::newRow("rgb dimming") << 2 << QByteArray("RGB_FLAG_ENABLE_DIMMING") << 0x40000000;
    QTest::newRow("rgb white") << 2 << QByteArray("RGB_FLAG_ENABLE_COLOR_WHITE") << int(0x80000000u);
    QTest::newRow("music track") << 6 << QByteArray("MUSIC_FLAG_ENABLE_TRACK_DETAILS") << 0x4000000;
    QTest::newRow("music next/prev") << 6 << QByteArray("MUSIC_FLAG_ENABLE_NEXT_PREV") << 0x8000000;
    QTest::newRow("music volume") << 6 << QByteArray("MUSIC_FLAG_ENABLE_VOLUME") << 0x10000000;
    QTest::newRow("blind step lamellae")
        << 9 << QByteArray("RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE") << 0x20000000;
    QTest::newRow("blind position") << 9 << QByteArray("RAFFSTORE_FLAG_ENABLE_POS") << 0x40000000;
    QTest::newRow("blind lamellae position")
        << 9 << QByteArray("RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE") << int(0x80000000u);
    QTest::newRow("knx scene") << 8 << QByteArray("SCENARIO_FLAG_KNX_SCENARIO") << int(0x80000000u);
    QTest::newRow("scene learn") << 8 << QByteArray("SCENARIO_FLAG_LEARN_ENABLED") << 0x40000000;
    QTest::newRow("scene stop") << 8 << QByteArray("SCENARIO_FLAG_STOPPABLE") << 0x20000000;
    QTest::newRow("opm bits") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_OPM_BITS") << 0x200000;
    QTest::newRow("shared setpoint") << 5 << QByteArray("THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL") << 0x400000;
    QTest::newRow("setpoints") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL") << 0x800000;
    QTest::newRow("effective setpoint") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_SP_CALC") << 0x1000000;
    QTest::newRow("heat/cool status")
        << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS") << 0x2000000;
    QTest::newRow("season") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_WINSUM") << 0x8000000;
    QTest::newRow("humidity") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_HUMIDITY") << 0x10000000;
    QTest::newRow("offset") << 5 << QByteArray("THERMOSTAT_FLAG_ENABLE_SP_OFFSET") << 0x20000000;
    QTest::newRow("opm on/off type") << 5 << QByteArray("OPM_TYPE_ON_OFF") << 4;
    QTest::newRow("comfort") << 5 << QByteArray("OPM_MODE_COM") << 1;
    QTest::newRow("off") << 5 << QByteArray("OPM_MODE_OFF") << 4;
    QTest::newRow("fan switch") << 5 << QByteArray("FAN_TYPE_AUTOMAN_SWITCH") << 5;
    QTest::newRow("on/off invert") << 0 << QByteArray("ONOFF_FLAG_INVERT") << int(0x80000000u);
}

void tst_elements::flagConstantsForTheViews()
{
    QFETCH(int, typeId);
    QFETCH(QByteArray, key);
    QFETCH(int, value);

    const std::unique_ptr<Element> element(typeId < 0 ? new Element : createElementOfType(typeId, nullptr));
    const QMetaObject* meta = element->metaObject();
    // The search starts at 0 and so includes inherited enumerations. found is needed because
    // keyToValue returns -1 for an unknown key, which a caller could not tell from a constant of
    // that value.
    for (int i = 0; i < meta->enumeratorCount(); ++i) {
        bool found = false;
        const int read = meta->enumerator(i).keyToValue(key.constData(), &found);
        if (found) {
            QCOMPARE(read, value);
            return;
        }
    }
    QFAIL("no enumeration of the class holds the key");
}

void tst_elements::kindFlagsStayClearOfCommonFlags()
{
    // Kinds keep their flags above the bits every element shares.
    for (int typeId = 0; typeId <= 14; ++typeId) {
        // Numbers without a kind, 10 and 12 in this range, give null and are passed over.
        const std::unique_ptr<Element> element(createElementOfType(typeId, nullptr));
        if (!element)
            continue;
        const QMetaObject* meta = element->metaObject();
        // enumeratorOffset() leaves out the enumerations of the base class. Its own flags, such as
        // ELEMENT_FLAG_VISIBLE with 0x2, lie in the common bits and would fail the check.
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
            const QMetaEnum flags = meta->enumerator(i);
            // Only enumerations whose name ends in _FLAG hold bits. Plain numbers such as
            // OPM_TYPE_ON_OFF, which is 4, would clash with the mask without sharing a field with
            // the flags.
            if (!QByteArray(flags.name()).endsWith("_FLAG"))
                continue;
            // The mask 0x1fffff covers the lowest 21 bits, which are reserved for the common
            // flags. The first bit a kind may use is 0x200000, the value of
            // THERMOSTAT_FLAG_ENABLE_OPM_BITS.
            for (int k = 0; k < flags.keyCount(); ++k)
                QVERIFY2((unsigned(flags.value(k)) & 0x1fffffu) == 0, flags.key(k));
        }
    }
}

// Creates a QCoreApplication and no window system, so the tests run without a display. The
// application object is what lets queued connections and timers work. The moc output is included
// below because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_elements)
#include "tst_elements.moc"
