/*
 * Tests the element vocabulary: its keys, names, states and units, the actions an element offers
 * for each of its functions, and the translations of these texts. Most rows describe an element as
 * a map of properties, which makeElement() turns into a real one owned by a local object. The
 * action tests then go from an item id through the element's function map to a function, and from
 * there to a sorted map of action key to value. Two small subclasses supply what the plain
 * vocabulary lacks, a project to search and a translator that notes the messages asked for. The
 * last test replays those messages against the catalogue sources.
 */
#include <elementstore/elementvocabulary.h>

#include <database/persistent/objects/elements/element_factory.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;
using EV = ElementVocabulary;
using ActionMap = QMap<QString, QString>;

namespace {

// The literal does not fit a signed int, so it is written unsigned and converted, which gives the
// lowest int. In these tests it inverts an on/off element or a music player's next and previous,
// and turns a sequence into a KNX scene.
constexpr int kBit31 = int(0x80000000u);
// Lets a KNX scene offer "learn" beside "play".
constexpr int kLearnFlag = 0x40000000;
// Lets a plain sequence offer "stop" beside "play". A KNX scene gets no "stop" from it, as
// sequences() shows.
constexpr int kStopFlag = 0x20000000;

// The ids createElementOfType() is called with, so the numbers must not be changed. The enum is
// unscoped so that a value converts to the int a QVariant stores. Ids that no test here builds,
// such as 12 for a page, are left out.
enum Type
{
    ONOFF = 0,
    DIMMER = 1,
    RGB = 2,
    SHUTTER = 3,
    SHUTTER_PERCENT = 4,
    THERMOSTAT = 5,
    MUSIC = 6,
    SLIDER = 7,
    SEQUENCE = 8,
    RAFFSTORE = 9,
    ROOM = 11,
    CMDBTN = 13,
    PRES_SIM = 14,
};

// An element described as its type id and properties by JSON key, the way a
// project file holds it; an empty description stands for no element.
ps_object_element_t* makeElement(QVariantMap description, QObject* parent)
{
    // Lets a row of test data say "no element" with an empty map, which reaches the vocabulary as
    // null.
    if (description.isEmpty())
        return nullptr;
    // take() removes the type from the copied map, so the loop below does not try to set it as a
    // property. A description that forgets the type would read as 0, an on/off element.
    ps_object_element_t* element
        = database::persistent::objects::createElementOfType(description.take("type").toInt(), parent);
    if (!element)
        return nullptr;
    for (auto it = description.cbegin(); it != description.cend(); ++it) {
        // setProperty() returns false for a name the class does not declare. Stopping the run at
        // once keeps a mistyped key from passing as an element with default values.
        if (!element->setProperty(it.key().toLatin1().constData(), it.value()))
            qFatal("%s has no property %s", element->metaObject()->className(), qPrintable(it.key()));
    }
    // The parent owns the result, so callers keep a plain pointer and never delete it.
    return element;
}

// Builds a function map: function key to the id of its item, as text. The map sorts by key, so the
// order of the entries in a call has no effect, and of two equal keys the later one stays.
QVariantMap functions(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap map;
    for (const auto& entry : entries)
        map.insert(entry.first, entry.second);
    return map;
}

// The vocabulary as the element store sees it: with a project whose
// elements it can look up by item.
class ProjectVocabulary : public ElementVocabulary
{
public:
    // Holds plain pointers. The elements belong to the parent they were made with, so taking one
    // out of the list does not delete it.
    QList<ps_object_element_t*> elements;

protected:
    // Supplies the lookup that getLocalizedFunctionAction() needs to find the wording of an on/off
    // item. Where two elements share an item, the first in the list wins.
    ps_object_element_t* vocabularyElementWithFunctionId(const QString& functionId) const override
    {
        for (ps_object_element_t* element : elements) {
            // Searches the item ids, not the function keys: "20" finds the element whose map holds
            // onoff at 20.
            if (element->getFunction_map().values().contains(functionId))
                return element;
        }
        return nullptr;
    }
};

// Records every message asked, translating none.
class RecordingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer, so the source text is shown and
    // the vocabulary behaves as if untranslated.
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        // Source and comment are joined with a control character that does not occur in the texts,
        // in the same form readCatalogue() uses for its keys. A null comment is stored as an empty
        // one, so the two sides match.
        asked.insert(qMakePair(QString::fromUtf8(context),
            QString::fromUtf8(source) + QLatin1Char('\x1f') + QString::fromUtf8(comment ? comment : "")));
        return QString();
    }
    // Mutable because translate() is const in the base class. As a set it keeps a message once,
    // however many elements ask for it.
    mutable QSet<QPair<QString, QString>> asked;
};

// The default, empty and unfinished, is also what a lookup of a missing message returns. One check
// therefore covers missing, empty and unfinished messages.
struct CatalogueEntry
{
    QString text;
    bool finished = false;
};

// The messages of a TS catalogue by context and "source\x1fcomment". Read from
// the source file: a compiled catalogue falls back to a message without its
// comment, so a mistyped comment would pass there.
QHash<QPair<QString, QString>, CatalogueEntry> readCatalogue(const QString& path, QString* error)
{
    QHash<QPair<QString, QString>, CatalogueEntry> messages;
    QFile file(path);
    // The caller has to look at the error text first, since an unreadable file and a file without
    // messages both give an empty result.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    CatalogueEntry entry;
    // atEnd() also becomes true after a parse error, so broken XML ends the loop and is reported
    // below.
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its closing tag, when its source, comment and translation have
        // been read. The context stays set from the <name> ahead of it, because a context names
        // itself once for its messages.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages.insert(qMakePair(context, source + QLatin1Char('\x1f') + comment), entry);
        if (!xml.isStartElement())
            continue;
        // Cleared at each opening tag, or a message without a comment would inherit that of the
        // one before.
        if (xml.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
            entry = CatalogueEntry();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A finished translation has no type attribute, while an unfinished or obsolete one
            // does. The attribute is read first, because readElementText() moves the reader on to
            // the closing tag.
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entry.text = xml.readElementText();
        }
    }
    // Messages read before the error are still returned, so an empty error text is what marks a
    // complete catalogue.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name. The slots are independent of each
// other and share no members, so they can also be run singly.
class TstElementVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void functionKeys_data();
    void functionKeys();
    void enumIsComplete();
    void elementTypeNames_data();
    void elementTypeNames();
    void functionNames_data();
    void functionNames();
    void functionsByElement();
    void states_data();
    void states();
    void onOffStatus_data();
    void onOffStatus();
    void units_data();
    void units();
    void primaryFunctions_data();
    void primaryFunctions();

    void ranges_data();
    void ranges();
    void settableFunctions_data();
    void settableFunctions();
    void fixedActions_data();
    void fixedActions();
    void invertedSwitch();
    void operationModes_data();
    void operationModes();
    void sequences();
    void sliders_data();
    void sliders();
    void commandButtons_data();
    void commandButtons();
    void valueLookups();
    void colourValueIsItsHexText();
    void actionLabels_data();
    void actionLabels();
    void noElementAnswersEmpty();
    void invokablesThroughMetaObject();

    void germanCatalogue();
    void everyMessageIsInTheCatalogues();
};

// --- vocabulary

void TstElementVocabulary::functionKeys_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("keyed");

    // The index of a key is the enum value expected for it, so the order is part of the test. A
    // new function belongs at the end, and the two counts of 52 below have to grow with it.
    const char* const keys[] = { "onoff", "dimming", "value", "volume", "playpause", "next", "previous",
        "updown", "updown_step", "position", "color_white", "color_red", "color_green", "color_blue",
        "operation_mode", "fan_automan", "setpoint_heating", "setpoint_cooling", "setpoint_shared",
        "setpoint_offset", "wintersummer", "track_title", "track_interpret", "fan_speed", "fan_onoff",
        "temperature", "humidity", "heating_onoff", "cooling_onoff", "setpoint_calc", "knxscenario",
        "wind_speed", "brightness", "day_night", "alarm_wind", "alarm_rain", "wind_direction", "lam_updown",
        "lam_updown_step", "lam_position", "scen_exec", "notify_exec", "rule_exec", "lock_ui", "synch_state",
        "color_rgb", "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off", "opm_offon" };
    // Guards the fixed bound of the loop, which would otherwise read past the array or leave out
    // keys.
    QCOMPARE(int(std::size(keys)), 52);
    for (int value = 0; value < 52; ++value) {
        // Values 31 to 36, wind_speed to wind_direction, are the ones marked as not keyed.
        QTest::addRow("%d %s", value, keys[value])
            << value << QString::fromLatin1(keys[value]) << (value < 31 || value > 36);
    }
}

// There are two lookups from key to value. mapFunctionKeyToFunctionEnum() knows all 52 keys, while
// getFunctionEnum() and its reverse getFunctionKey() leave the weather functions out.
void TstElementVocabulary::functionKeys()
{
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(bool, keyed);

    QCOMPARE(EV::mapFunctionKeyToFunctionEnum(key), value);
    if (keyed) {
        QCOMPARE(EV::getFunctionKey(value), key);
        QCOMPARE(EV::getFunctionEnum(key), value);
    } else {
        // Weather functions: a key leads to them, none leads back.
        QCOMPARE(EV::getFunctionKey(value), QStringLiteral("unknown"));
        QCOMPARE(EV::getFunctionEnum(key), -1);
    }
    // Keys are compared exactly, so neither another case nor a trailing blank is accepted.
    QCOMPARE(EV::getFunctionEnum(key.toUpper()), -1);
    QCOMPARE(EV::mapFunctionKeyToFunctionEnum(key + QLatin1Char(' ')), -1);
}

// Fixes the number of functions and a few values spread over the enum, so that an insertion or
// removal shows up even where the key list was changed with it.
void TstElementVocabulary::enumIsComplete()
{
    const QMetaEnum functions = QMetaEnum::fromType<EV::ElementFunctionEnum>();
    QCOMPARE(functions.keyCount(), 52);
    QCOMPARE(functions.keyToValue("ELEMENT_FUNCTION_ONOFF"), 0);
    QCOMPARE(functions.keyToValue("ELEMENT_FUNCTION_CUSTOMVALUE"), 2);
    QCOMPARE(functions.keyToValue("ELEMENT_FUNCTION_COLOR_RGB"), 45);
    QCOMPARE(functions.keyToValue("ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON"), 51);
    // Values outside the enum, with 52 as the first one past the end, give the key "unknown" and
    // an empty name.
    for (int value : { -1, 52, 1000 }) {
        QCOMPARE(EV::getFunctionKey(value), QStringLiteral("unknown"));
        QCOMPARE(EV::getLocalizedFunctionName(value), QString());
    }
    // "unknown" is an answer of getFunctionKey() and not a key, so it must not lead back to a
    // value.
    QCOMPARE(EV::getFunctionEnum(QStringLiteral("unknown")), -1);
    QCOMPARE(EV::mapFunctionKeyToFunctionEnum(QString()), -1);
}

// The ids have gaps at 10 and 15. Both answer "Unknown", just as a negative id does.
void TstElementVocabulary::elementTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("on/off") << 0 << "On/off";
    QTest::newRow("rgb") << 2 << "RGB";
    QTest::newRow("sequence") << 8 << "Sequence";
    QTest::newRow("raffstore") << 9 << "Venetian blinds";
    QTest::newRow("room") << 11 << "Room";
    QTest::newRow("page") << 12 << "Page";
    QTest::newRow("presence simulation") << 14 << "Presence simulation";
    QTest::newRow("knx scene") << 16 << "KNX scene";
    QTest::newRow("gap 10") << 10 << "Unknown";
    QTest::newRow("gap 15") << 15 << "Unknown";
    QTest::newRow("unknown") << -1 << "Unknown";
}

void TstElementVocabulary::elementTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(EV::getElementTypeLocalizedName(type), name);
}

// A name depends on the element in two cases. The on/off function takes its wording from
// element_type, and the operation mode bits take theirs from opm_type.
void TstElementVocabulary::functionNames_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("name");

    // An empty description makes makeElement() return null, so these rows expect the general name.
    const QVariantMap none;
    QTest::newRow("temperature") << 25 << none << "Temperature";
    QTest::newRow("synch state") << 44 << none << "Synch. state";
    QTest::newRow("weather") << 31 << none << "Wind speed";
    QTest::newRow("onoff") << 0 << none << "On/Off";
    QTest::newRow("onoff lock") << 0 << QVariantMap { { "type", ONOFF }, { "element_type", 4 } }
                                << "Lock/Unlock";
    QTest::newRow("onoff day/night") << 0 << QVariantMap { { "type", ONOFF }, { "element_type", 16 } }
                                     << "Day/Night";
    QTest::newRow("onoff white/colour")
        << 0 << QVariantMap { { "type", ONOFF }, { "element_type", 200 } } << "White/Colour";
    QTest::newRow("onoff light") << 0 << QVariantMap { { "type", ONOFF }, { "element_type", 1 } } << "On/Off";
    QTest::newRow("onoff dimmer") << 0 << QVariantMap { { "type", DIMMER } } << "On/Off";
    // Without an element the operation mode type is not known, so the name ends in a dash instead
    // of a mode.
    QTest::newRow("opm bit off, no element") << 50 << none << "Operation mode -";
    QTest::newRow("opm bit off, type 1")
        << 50 << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 1 } } << "Operation mode OFF";
    // The same bit has another name in type 3: function 48 reads STBY there, and function 50,
    // which is OFF in type 1, reads FROST.
    QTest::newRow("opm bit pre, type 3")
        << 48 << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 3 } } << "Operation mode STBY";
    QTest::newRow("opm bit off, type 3")
        << 50 << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 3 } } << "Operation mode FROST";
    // Type 2 has no automatic mode, so function 46 falls back to the dash even though the element
    // is known.
    QTest::newRow("opm bit auto, type 2")
        << 46 << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 2 } } << "Operation mode -";
    // The on/off function keeps its name whatever the type, with or without an element.
    QTest::newRow("opm on/off") << 51 << none << "Operation mode ON-OFF";
    QTest::newRow("opm on/off, type 1")
        << 51 << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 1 } } << "Operation mode ON-OFF";
}

void TstElementVocabulary::functionNames()
{
    QFETCH(int, function);
    QFETCH(QVariantMap, element);
    QFETCH(QString, name);
    QObject owner;
    QCOMPARE(EV::getLocalizedFunctionName(function, makeElement(element, &owner)), name);
    // The element argument has a default, and leaving it out must answer the same as passing null.
    if (element.isEmpty())
        QCOMPARE(EV::getLocalizedFunctionName(function), name);
}

// The result maps function keys to names and leaves the item ids out.
void TstElementVocabulary::functionsByElement()
{
    QObject owner;
    ps_object_element_t* thermostat
        = makeElement({ { "type", THERMOSTAT },
                          { "function_map", functions({ { "fan_onoff", "4" }, { "temperature", "5" } }) } },
            &owner);
    QCOMPARE(EV::getLocalizedFunctionsByElement(thermostat),
        QVariantMap({ { "fan_onoff", "Fan on/off" }, { "temperature", "Temperature" } }));

    // Keys without one of their own meet under "unknown": the last in key
    // order wins.
    ps_object_element_t* station = makeElement(
        { { "type", ONOFF }, { "element_type", 5 },
            { "function_map",
                functions(
                    { { "wind_speed", "1" }, { "brightness", "2" }, { "onoff", "3" }, { "bogus", "4" } }) } },
        &owner);
    // In key order the map holds bogus, brightness, onoff and wind_speed. All but onoff are filed
    // under "unknown", and wind_speed comes last, so its name is the one that remains.
    QCOMPARE(EV::getLocalizedFunctionsByElement(station),
        QVariantMap({ { "onoff", "Alarm/Ok" }, { "unknown", "Wind speed" } }));
}

// One table serves four lookups, and the first column says which. For the two type tables the
// status is not used and stands at 0.
void TstElementVocabulary::states_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    QTest::newRow("fan type none") << "fan type" << 0 << 0 << "None";
    QTest::newRow("fan type 2") << "fan type" << 2 << 0 << "Off/speed 1-3 (status only)";
    QTest::newRow("fan type 5") << "fan type" << 5 << 0 << "Auto/Man";
    QTest::newRow("fan type 6") << "fan type" << 6 << 0 << "";
    QTest::newRow("opm type 3") << "opm type" << 3 << 0 << "COM-STBY-NIGHT-FROST";
    QTest::newRow("opm type 4") << "opm type" << 4 << 0 << "ON-OFF";
    QTest::newRow("opm type -1") << "opm type" << -1 << 0 << "";

    // In a fan status 128 is the automatic bit and the rest is the speed, so 130 is 128 + 2. A
    // known type answers "-" for a status it does not have.
    QTest::newRow("fan none") << "fan" << 0 << 129 << "-";
    // For type 1 the automatic bit alone still reads OFF, and 1 is ON. There is no 2.
    QTest::newRow("fan on/off 128") << "fan" << 1 << 128 << "OFF";
    QTest::newRow("fan on/off 1") << "fan" << 1 << 1 << "ON";
    QTest::newRow("fan on/off 2") << "fan" << 1 << 2 << "-";
    // Status-only speeds read the same whether automatic or not.
    QTest::newRow("fan speed 0") << "fan" << 2 << 0 << "OFF";
    QTest::newRow("fan speed 128") << "fan" << 2 << 128 << "OFF";
    QTest::newRow("fan speed 1") << "fan" << 2 << 1 << "1";
    QTest::newRow("fan speed 130") << "fan" << 2 << 130 << "2";
    QTest::newRow("fan speed 131") << "fan" << 2 << 131 << "3";
    QTest::newRow("fan speed 4") << "fan" << 2 << 4 << "-";
    // Types 3 and 4 show the automatic bit: 129 reads "AUTO ON" in type 3, 130 reads "AUTO 2" in
    // type 4, and 3 without the bit reads "MAN 3".
    QTest::newRow("fan auto/man on/off 129") << "fan" << 3 << 129 << "AUTO ON";
    QTest::newRow("fan auto/man on/off 2") << "fan" << 3 << 2 << "-";
    QTest::newRow("fan auto/man speed 3") << "fan" << 4 << 3 << "MAN 3";
    QTest::newRow("fan auto/man speed 130") << "fan" << 4 << 130 << "AUTO 2";
    // 128 + 4 would be a fourth speed, and the speeds end at 3.
    QTest::newRow("fan auto/man speed 132") << "fan" << 4 << 132 << "-";
    QTest::newRow("fan switch 128") << "fan" << 5 << 128 << "AUTO";
    QTest::newRow("fan switch 1") << "fan" << 5 << 1 << "-";
    // An unknown type gives an empty text, unlike the dash for an unknown status of a known type.
    QTest::newRow("fan type 9") << "fan" << 9 << 0 << "";

    // The statuses count from 0: automatic, comfort, pre-comfort, economy, off and on. The type
    // decides which of them exist and what they are called, so 3 is ECO in type 2 and NIGHT in
    // type 3.
    QTest::newRow("opm none") << "opm" << 0 << 1 << "-";
    QTest::newRow("opm type 1 auto") << "opm" << 1 << 0 << "AUTO";
    QTest::newRow("opm type 1 off") << "opm" << 1 << 4 << "OFF";
    QTest::newRow("opm type 1 on") << "opm" << 1 << 5 << "-";
    QTest::newRow("opm type 2 auto") << "opm" << 2 << 0 << "-";
    QTest::newRow("opm type 2 eco") << "opm" << 2 << 3 << "ECO";
    QTest::newRow("opm type 3 standby") << "opm" << 3 << 2 << "STBY";
    QTest::newRow("opm type 3 night") << "opm" << 3 << 3 << "NIGHT";
    QTest::newRow("opm type 4 on") << "opm" << 4 << 5 << "ON";
    QTest::newRow("opm type 4 off") << "opm" << 4 << 4 << "OFF";
    // Type 4 knows only off and on, 4 and 5, so comfort is not one of its states.
    QTest::newRow("opm type 4 comfort") << "opm" << 4 << 1 << "-";
    QTest::newRow("opm type 5") << "opm" << 5 << 1 << "";
}

void TstElementVocabulary::states()
{
    QFETCH(QString, table);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QString, text);

    // The last branch takes whatever is left, so a mistyped table name in a row would be tested as
    // an operation mode status.
    if (table == QLatin1String("fan type"))
        QCOMPARE(EV::getLocalizedFanType(type), text);
    else if (table == QLatin1String("opm type"))
        QCOMPARE(EV::getLocalizedOpmType(type), text);
    else if (table == QLatin1String("fan"))
        QCOMPARE(EV::getLocalizedFanStatus(type, status), text);
    else
        QCOMPARE(EV::getLocalizedOpmStatus(type, status), text);
}

void TstElementVocabulary::onOffStatus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("default") << 0 << "On"
                             << "Off";
    QTest::newRow("light") << 1 << "On"
                           << "Off";
    QTest::newRow("presence") << 2 << "In"
                              << "Out";
    // For type 3 "on" means closed, while for the door lock of type 7 below it means open. The two
    // must not be merged.
    QTest::newRow("door") << 3 << "Close"
                          << "Open";
    QTest::newRow("alarm") << 5 << "Alarm"
                           << "Ok";
    QTest::newRow("door lock") << 7 << "Open"
                               << "Close";
    QTest::newRow("day/night") << 16 << "Day"
                               << "Night";
    QTest::newRow("rgb") << 200 << "White"
                         << "Colour";
}

void TstElementVocabulary::onOffStatus()
{
    QFETCH(int, type);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QCOMPARE(EV::getLocalizedOnOffStatus(true, type), on);
    QCOMPARE(EV::getLocalizedOnOffStatus(false, type), off);
}

// Units follow from the function key alone, except for "value", where a slider contributes its own
// measure unit.
void TstElementVocabulary::units_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("unit");

    const QVariantMap slider { { "type", SLIDER }, { "measure_unit", "m/s" } };
    const QVariantMap button { { "type", CMDBTN } };
    QTest::newRow("dimming") << QVariantMap() << "dimming"
                             << "%";
    QTest::newRow("humidity") << QVariantMap() << "humidity"
                              << "%";
    QTest::newRow("lamellae") << QVariantMap() << "lam_position"
                              << "%";
    QTest::newRow("temperature") << QVariantMap() << "temperature" << QStringLiteral("\u00B0");
    QTest::newRow("offset") << QVariantMap() << "setpoint_offset" << QStringLiteral("\u00B0");
    QTest::newRow("wind speed") << QVariantMap() << "wind_speed"
                                << "m/s";
    QTest::newRow("brightness") << QVariantMap() << "brightness"
                                << "lux";
    QTest::newRow("onoff") << QVariantMap() << "onoff"
                           << "";
    QTest::newRow("slider value") << slider << "value"
                                  << "m/s";
    // A command button also has the function "value" but no unit of its own, so the answer is
    // empty, as it is without an element.
    QTest::newRow("button value") << button << "value"
                                  << "";
    QTest::newRow("value, no element") << QVariantMap() << "value"
                                       << "";
}

void TstElementVocabulary::units()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, key);
    QFETCH(QString, unit);
    QObject owner;
    QCOMPARE(EV::getFunctionUnit(makeElement(element, &owner), key), unit);
}

// None of these elements has a function map, so the primary function follows from the kind and its
// settings, not from the items assigned.
void TstElementVocabulary::primaryFunctions_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("measureUnit");

    QTest::newRow("onoff") << QVariantMap { { "type", ONOFF } } << "onoff"
                           << "%";
    QTest::newRow("rgb") << QVariantMap { { "type", RGB } } << "onoff"
                         << "%";
    QTest::newRow("dimmer") << QVariantMap { { "type", DIMMER } } << "dimming"
                            << "%";
    QTest::newRow("shutter") << QVariantMap { { "type", SHUTTER } } << "updown"
                             << "%";
    QTest::newRow("shutter percent") << QVariantMap { { "type", SHUTTER_PERCENT } } << "position"
                                     << "%";
    QTest::newRow("raffstore") << QVariantMap { { "type", RAFFSTORE } } << "position"
                               << "%";
    QTest::newRow("thermostat") << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 1 } }
                                << "operation_mode"
                                << "%";
    // Type 4 is the plain on/off mode, so its main function is the switch opm_offon instead of
    // operation_mode.
    QTest::newRow("thermostat on/off")
        << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 4 } } << "opm_offon"
        << "%";
    QTest::newRow("music") << QVariantMap { { "type", MUSIC } } << "playpause"
                           << "%";
    // Only the slider brings its own measure unit. The other kinds answer "%".
    QTest::newRow("slider") << QVariantMap { { "type", SLIDER }, { "measure_unit", "lux" } } << "value"
                            << "lux";
    QTest::newRow("button") << QVariantMap { { "type", CMDBTN } } << "value"
                            << "%";
    // Bit 31 alone decides between a KNX scene and a plain sequence. The stop flag in the next row
    // does not.
    QTest::newRow("knx scene") << QVariantMap { { "type", SEQUENCE }, { "flags", kBit31 } } << "knxscenario"
                               << "%";
    QTest::newRow("sequence") << QVariantMap { { "type", SEQUENCE }, { "flags", kStopFlag } } << "scen_exec"
                              << "%";
    QTest::newRow("room") << QVariantMap { { "type", ROOM } } << ""
                          << "%";
    QTest::newRow("presence simulation") << QVariantMap { { "type", PRES_SIM } } << ""
                                         << "%";
}

void TstElementVocabulary::primaryFunctions()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, key);
    QFETCH(QString, measureUnit);
    QObject owner;
    ps_object_element_t* made = makeElement(element, &owner);
    // Needed because null gives an empty key and "%", exactly what the rows for a room and a
    // presence simulation expect. Without this line a failed creation would pass there.
    QVERIFY(made);
    QCOMPARE(EV::getPrimaryFunctionKey(made), key);
    QCOMPARE(EV::getMeasureUnitForElement(made), measureUnit);
}

// --- actions

void TstElementVocabulary::ranges_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("firstKeys");
    QTest::addColumn<ActionMap>("probes");

    // From 0 to 100 in steps of 5 makes 21 entries. Keys are padded with blanks to three digits,
    // because the map sorts them as text and "100%" would otherwise come before "5%". The values
    // are not padded.
    QTest::newRow("dimming") << QVariantMap { { "type", DIMMER } } << "dimming" << 21
                             << QStringList { "  0%", "  5%", " 10%" }
                             << ActionMap { { "  0%", "0" }, { " 50%", "50" }, { "100%", "100" } };
    QTest::newRow("volume") << QVariantMap { { "type", MUSIC } } << "volume" << 21 << QStringList { "  0%" }
                            << ActionMap { { " 95%", "95" } };
    QTest::newRow("lamellae") << QVariantMap { { "type", RAFFSTORE } } << "lam_position" << 21
                              << QStringList { "  0%" } << ActionMap { { "100%", "100" } };
    // A fraction sorts before the whole number that starts it.
    QTest::newRow("setpoint") << QVariantMap { { "type", THERMOSTAT } } << "setpoint_heating" << 73
                              << QStringList { QStringLiteral(" 4.5\u00B0"), QStringLiteral(" 4\u00B0"),
                                     QStringLiteral(" 5.5\u00B0") }
                              << ActionMap { { QStringLiteral(" 4.5\u00B0"), "4.5" },
                                     { QStringLiteral("21.5\u00B0"), "21.5" },
                                     { QStringLiteral("40\u00B0"), "40" } };
    // Setpoints run from 4 to 40 in half degrees: 36 / 0.5 + 1 = 73 entries.
    QTest::newRow("setpoint shared") << QVariantMap { { "type", THERMOSTAT } } << "setpoint_shared" << 73
                                     << QStringList { QStringLiteral(" 4.5\u00B0") }
                                     << ActionMap { { QStringLiteral(" 4\u00B0"), "4" } };
    // A colour channel counts in single steps from 0 to 255 and has no unit in its keys.
    QTest::newRow("colour channel") << QVariantMap { { "type", RGB } } << "color_red" << 256
                                    << QStringList { "  0", "  1", "  2" }
                                    << ActionMap { { "  9", "9" }, { "255", "255" } };
    QTest::newRow("white channel") << QVariantMap { { "type", RGB } } << "color_white" << 256
                                   << QStringList { "  0" } << ActionMap { { "100", "100" } };
    // Keys have two upper-case hex digits, values are lower-case without a leading zero: "0A"
    // stands for "a".
    QTest::newRow("rgb hex") << QVariantMap { { "type", RGB } } << "color_rgb" << 256
                             << QStringList { "00", "01", "02" }
                             << ActionMap { { "0A", "a" }, { "10", "10" }, { "FF", "ff" }, { "00", "0" } };
}

void TstElementVocabulary::ranges()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, function);
    QFETCH(int, count);
    QFETCH(QStringList, firstKeys);
    QFETCH(ActionMap, probes);

    // An element offers actions only for functions in its map, so the function under test is given
    // an item. The id itself plays no part here.
    element.insert("function_map", functions({ { function, "7" } }));
    QObject owner;
    EV vocabulary;
    ps_object_element_t* made = makeElement(element, &owner);
    const ActionMap actions = vocabulary.getFunctionActions(made, function);
    QCOMPARE(actions.size(), count);
    // keys() returns the sorted order, which is also the order of the choices, so the first few
    // entries show whether the padding works.
    QCOMPARE(actions.keys().mid(0, firstKeys.size()), firstKeys);
    // The default "absent" tells a missing key from one with an empty value.
    for (auto it = probes.cbegin(); it != probes.cend(); ++it)
        QCOMPARE(actions.value(it.key(), "absent"), it.value());
    // The list of keys and the full map are other ways to the same actions, so both have to agree
    // with them.
    QCOMPARE(vocabulary.getFunctionActionKeys(made, function), actions.keys());
    QCOMPARE(vocabulary.getFunctionActionsRaw(made).value(function), actions);
}

// The expected lists are in text order, as the function map is sorted by key. Only functions that
// can be set appear, so values the element merely reports are missing.
void TstElementVocabulary::settableFunctions_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("dimmer, text order") << QVariantMap { { "type", DIMMER },
        { "function_map", functions({ { "onoff", "2" }, { "dimming", "3" } }) } }
                                        << QStringList { "dimming", "onoff" };
    // Four of the six functions have no actions to choose from: temperature, setpoint_offset,
    // wintersummer and lock_ui.
    QTest::newRow("thermostat, measurements left out")
        << QVariantMap { { "type", THERMOSTAT }, { "opm_type", 3 },
               { "function_map",
                   functions({ { "temperature", "1" }, { "operation_mode", "2" }, { "setpoint_offset", "3" },
                       { "wintersummer", "4" }, { "lock_ui", "5" }, { "fan_speed", "6" } }) } }
        << QStringList { "fan_speed", "operation_mode" };
    QTest::newRow("raffstore") << QVariantMap { { "type", RAFFSTORE },
        { "function_map",
            functions({ { "updown", "1" }, { "updown_step", "2" }, { "position", "3" }, { "lam_updown", "4" },
                { "lam_updown_step", "5" }, { "lam_position", "6" } }) } }
                               << QStringList { "lam_position", "lam_updown", "lam_updown_step", "position",
                                      "updown", "updown_step" };
    // Keys are matched exactly, so "Onoff" is as unknown as "bogus".
    QTest::newRow("unknown keys") << QVariantMap { { "type", ONOFF },
        { "function_map", functions({ { "bogus", "1" }, { "Onoff", "2" } }) } }
                                  << QStringList();
    // A plain sequence is run by its id, whatever its map says.
    QTest::newRow("plain sequence") << QVariantMap { { "type", SEQUENCE }, { "knx_nr", "nan" },
        { "function_map", functions({ { "knxscenario", "5" }, { "onoff", "6" } }) } }
                                    << QStringList { "scen_exec" };
    // With bit 31 set the map counts again, and the scene is reached through its knxscenario item.
    QTest::newRow("knx scene") << QVariantMap { { "type", SEQUENCE }, { "flags", kBit31 }, { "knx_nr", "3" },
        { "function_map", functions({ { "knxscenario", "5" } }) } }
                               << QStringList { "knxscenario" };
    QTest::newRow("room") << QVariantMap { { "type", ROOM } } << QStringList();
}

// Asks for the same list in three ways: as keys, as the keys of the full action map, and as the
// index of each key.
void TstElementVocabulary::settableFunctions()
{
    QFETCH(QVariantMap, element);
    QFETCH(QStringList, keys);
    QObject owner;
    EV vocabulary;
    ps_object_element_t* made = makeElement(element, &owner);
    QCOMPARE(vocabulary.getFunctionKeys(made), keys);
    QCOMPARE(vocabulary.getFunctionActionsRaw(made).keys(), keys);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(vocabulary.getFunctionKeyIndex(made, keys.at(i)), i);
    // temperature is in the map of the thermostat row but cannot be set, so it has no index there
    // either.
    QCOMPARE(vocabulary.getFunctionKeyIndex(made, QStringLiteral("temperature")), -1);
}

// Covers functions with a fixed set of actions. An empty map is expected where the kind of element
// does not fit the function, even though the function is in its map.
void TstElementVocabulary::fixedActions_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("function");
    QTest::addColumn<ActionMap>("actions");

    // Down is 1 and up is 0, for the blind itself as well as for the step of its lamellae.
    const ActionMap upDown { { "down", "1" }, { "up", "0" } };
    QTest::newRow("onoff") << QVariantMap { { "type", ONOFF } } << "onoff"
                           << ActionMap { { "off", "0" }, { "on", "1" } };
    // Bit 31 inverts only an on/off element; an RGB light uses it for its own.
    QTest::newRow("rgb onoff, bit 31") << QVariantMap { { "type", RGB }, { "flags", kBit31 } } << "onoff"
                                       << ActionMap { { "off", "0" }, { "on", "1" } };
    QTest::newRow("playpause") << QVariantMap { { "type", MUSIC } } << "playpause"
                               << ActionMap { { "pause", "0" }, { "play", "1" } };
    // Next and previous have a single action that sends 1, or 0 when the player has bit 31 set.
    QTest::newRow("next") << QVariantMap { { "type", MUSIC } } << "next" << ActionMap { { "next", "1" } };
    QTest::newRow("previous, inverted player") << QVariantMap { { "type", MUSIC }, { "flags", kBit31 } }
                                               << "previous" << ActionMap { { "previous", "0" } };
    QTest::newRow("next on a dimmer") << QVariantMap { { "type", DIMMER } } << "next" << ActionMap();
    QTest::newRow("updown") << QVariantMap { { "type", SHUTTER } } << "updown" << upDown;
    QTest::newRow("lamellae step") << QVariantMap { { "type", RAFFSTORE } } << "lam_updown_step" << upDown;
    // The keys are in capitals here, unlike those of onoff. They are different action keys with
    // labels of their own.
    QTest::newRow("opm on/off") << QVariantMap { { "type", THERMOSTAT } } << "opm_offon"
                                << ActionMap { { "OFF", "0" }, { "ON", "1" } };
    QTest::newRow("fan auto/man") << QVariantMap { { "type", THERMOSTAT } } << "fan_automan"
                                  << ActionMap { { "auto", "0" }, { "man", "1" } };
    // The fan type decides what fan_speed offers: type 1 gives off and on, type 4 gives off and
    // three speeds.
    QTest::newRow("fan on/off speeds") << QVariantMap { { "type", THERMOSTAT }, { "fan_type", 1 } }
                                       << "fan_speed" << ActionMap { { "off", "0" }, { "on", "1" } };
    QTest::newRow("fan speeds") << QVariantMap { { "type", THERMOSTAT }, { "fan_type", 4 } } << "fan_speed"
                                << ActionMap { { "off", "0" }, { "speed1", "1" }, { "speed2", "2" },
                                       { "speed3", "3" } };
    QTest::newRow("fan speed of a dimmer")
        << QVariantMap { { "type", DIMMER } } << "fan_speed" << ActionMap();
    // These two functions are offered by an on/off element here, so they are not tied to a special
    // kind. Each has one action that sends 1.
    QTest::newRow("notification") << QVariantMap { { "type", ONOFF } } << "notify_exec"
                                  << ActionMap { { "trigger", "1" } };
    QTest::newRow("rule") << QVariantMap { { "type", ONOFF } } << "rule_exec"
                          << ActionMap { { "calculate", "1" } };
    QTest::newRow("value of a dimmer") << QVariantMap { { "type", DIMMER } } << "value" << ActionMap();
}

void TstElementVocabulary::fixedActions()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, function);
    QFETCH(ActionMap, actions);
    // Gives the element exactly one function, so that asking for another one below must find
    // nothing.
    element.insert("function_map", functions({ { function, "7" } }));
    QObject owner;
    EV vocabulary;
    ps_object_element_t* made = makeElement(element, &owner);
    QCOMPARE(vocabulary.getFunctionActions(made, function), actions);
    // A function the element does not have offers nothing, builder or not.
    QCOMPARE(vocabulary.getFunctionActions(made, function == "updown" ? "onoff" : "updown"), ActionMap());
}

// Follows one inverted element through the lookups in both directions. The bits 0x3 are set as
// well, to show that only bit 31 is looked at.
void TstElementVocabulary::invertedSwitch()
{
    QObject owner;
    EV vocabulary;
    ps_object_element_t* inverted = makeElement({ { "type", ONOFF }, { "flags", kBit31 | 0x3 },
                                                    { "function_map", functions({ { "onoff", "12" } }) } },
        &owner);
    QCOMPARE(vocabulary.getFunctionActions(inverted, "onoff"), ActionMap({ { "off", "1" }, { "on", "0" } }));
    // Item 12 leads to onoff, and since the map is inverted, the value 0 stands for "on".
    QCOMPARE(vocabulary.getFunctionActionKey(inverted, "12", "0"), QStringLiteral("on"));
    QCOMPARE(vocabulary.getFunctionActionValue(inverted, "12", "off"), QStringLiteral("1"));
    // The index follows the sorted keys: "off" with 1 is at 0 and "on" with 0 is at 1, so the
    // value 0 is found at index 1.
    QCOMPARE(vocabulary.getFunctionActionValueIndex(inverted, "12", "0"), 1);
}

// Which modes exist depends on opm_type, while the values keep their meaning: type 3 calls 2, 3
// and 4 STBY, NIGHT and FROST where types 1 and 2 say PRE, ECO and OFF. Only type 1 adds the
// automatic mode, 0.
void TstElementVocabulary::operationModes_data()
{
    QTest::addColumn<int>("opmType");
    QTest::addColumn<ActionMap>("actions");
    QTest::newRow("type 1") << 1
                            << ActionMap { { "COMF", "1" }, { "ECO", "3" }, { "OFF", "4" }, { "PRE", "2" },
                                   { "auto", "0" } };
    QTest::newRow("type 2") << 2
                            << ActionMap { { "COMF", "1" }, { "ECO", "3" }, { "OFF", "4" }, { "PRE", "2" } };
    QTest::newRow("type 3") << 3
                            << ActionMap { { "COMF", "1" }, { "FROST", "4" }, { "NIGHT", "3" },
                                   { "STBY", "2" } };
    // Type 4 is switched through opm_offon, so it offers nothing under operation_mode.
    QTest::newRow("type 4") << 4 << ActionMap();
    QTest::newRow("type 0") << 0 << ActionMap();
}

void TstElementVocabulary::operationModes()
{
    QFETCH(int, opmType);
    QFETCH(ActionMap, actions);
    QObject owner;
    EV vocabulary;
    ps_object_element_t* thermostat
        = makeElement({ { "type", THERMOSTAT }, { "opm_type", opmType },
                          { "function_map", functions({ { "operation_mode", "2" } }) } },
            &owner);
    QCOMPARE(vocabulary.getFunctionActions(thermostat, "operation_mode"), actions);
    // The key stays settable even where its type offers no modes.
    QCOMPARE(vocabulary.getFunctionKeys(thermostat), QStringList { "operation_mode" });

    // Another kind with the key offers none.
    ps_object_element_t* dimmer = makeElement(
        { { "type", DIMMER }, { "function_map", functions({ { "operation_mode", "2" } }) } }, &owner);
    // The key alone is not enough: a dimmer has no operation mode type to take modes from.
    QCOMPARE(vocabulary.getFunctionActions(dimmer, "operation_mode"), ActionMap());
}

// Covers both kinds that share the type id of a sequence. A plain one is started and stopped, a
// KNX scene sends its number.
void TstElementVocabulary::sequences()
{
    QObject owner;
    EV vocabulary;

    // knx_nr is "nan" here, so no scene number exists. The knxscenario entry in the map is there
    // to show that it is ignored.
    ps_object_element_t* plain
        = makeElement({ { "type", SEQUENCE }, { "knx_nr", "nan" }, { "flags", kStopFlag },
                          { "function_map", functions({ { "knxscenario", "5" } }) } },
            &owner);
    const ActionMap run { { "play", "1" }, { "stop", "0" } };
    QCOMPARE(vocabulary.getFunctionActionsRaw(plain), EV::FunctionActionMap({ { "scen_exec", run } }));
    // A plain sequence's step is keyed by its scenario, not by an item.
    QCOMPARE(vocabulary.getFunctionActionKey(plain, "whatever", "0"), QStringLiteral("stop"));

    // Without the stop flag only "play" remains. The element has no function map at all, which a
    // plain sequence does not need.
    ps_object_element_t* unstoppable = makeElement({ { "type", SEQUENCE }, { "knx_nr", "nan" } }, &owner);
    QCOMPARE(vocabulary.getFunctionActions(unstoppable, "scen_exec"), ActionMap({ { "play", "1" } }));

    // A KNX scene plays its number and learns it with 128 added.
    ps_object_element_t* scene
        = makeElement({ { "type", SEQUENCE }, { "knx_nr", "5" }, { "flags", kBit31 | kLearnFlag | kStopFlag },
                          { "function_map", functions({ { "knxscenario", "9" }, { "scen_exec", "10" } }) } },
            &owner);
    // Scene 5 with the learn flag gives 5 + 128 = 133 for "learn". The stop flag is set too and
    // adds nothing.
    const ActionMap knx { { "learn", "133" }, { "play", "5" } };
    // Both keys in the map of a scene lead to the same actions.
    QCOMPARE(vocabulary.getFunctionActionsRaw(scene),
        EV::FunctionActionMap({ { "knxscenario", knx }, { "scen_exec", knx } }));
    // Here the item id matters again: 9 is the item of knxscenario, and the value 133 leads back
    // to "learn".
    QCOMPARE(vocabulary.getFunctionActionKey(scene, "9", "133"), QStringLiteral("learn"));
    QCOMPARE(vocabulary.getFunctionActionValue(scene, "9", "play"), QStringLiteral("5"));

    // The same kind without the learn flag, so storing the scene is not offered.
    ps_object_element_t* noLearn
        = makeElement({ { "type", SEQUENCE }, { "knx_nr", "63" }, { "flags", kBit31 },
                          { "function_map", functions({ { "knxscenario", "9" } }) } },
            &owner);
    QCOMPARE(vocabulary.getFunctionActions(noLearn, "knxscenario"), ActionMap({ { "play", "63" } }));

    // Sequence actions belong to sequences only.
    ps_object_element_t* dimmer = makeElement(
        { { "type", DIMMER }, { "function_map", functions({ { "knxscenario", "9" } }) } }, &owner);
    QCOMPARE(vocabulary.getFunctionActions(dimmer, "knxscenario"), ActionMap());
}

// Each row gives limits and step. The count is the range divided by the step, plus one for the
// lower limit: 20 / 0.5 + 1 = 41.
void TstElementVocabulary::sliders_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<ActionMap>("probes");

    QTest::newRow("half steps") << 0.0 << 20.0 << 0.5 << 41
                                << ActionMap { { " 0m/s", "0" }, { " 0.5m/s", "0.5" }, { "10.5m/s", "10.5" },
                                       { "20m/s", "20" } };
    // Swapped limits are put in order, so the choices are the same as in the row before.
    QTest::newRow("limits entered the wrong way")
        << 20.0 << 0.0 << 0.5 << 41 << ActionMap { { " 0m/s", "0" } };
    // The whole part is padded to two characters. "-5" already fills them, so only the 0 gets a
    // blank.
    QTest::newRow("negative") << -10.0 << 10.0 << 5.0 << 5
                              << ActionMap { { "-10m/s", "-10" }, { "-5m/s", "-5" }, { " 0m/s", "0" } };
    // A step of 0 or below would never reach the upper limit, so such a slider offers nothing.
    QTest::newRow("step 0") << 0.0 << 20.0 << 0.0 << 0 << ActionMap();
    QTest::newRow("negative step") << 0.0 << 20.0 << -1.0 << 0 << ActionMap();
    // Equal limits give no choices, not a single one.
    QTest::newRow("no range") << 5.0 << 5.0 << 1.0 << 0 << ActionMap();
    // Millions of choices would stall every view that lists them.
    QTest::newRow("too fine") << 0.0 << 1e9 << 0.001 << 0 << ActionMap();
}

// The measure unit becomes part of the keys but not of the values, which stay plain numbers ready
// to be sent.
void TstElementVocabulary::sliders()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, count);
    QFETCH(ActionMap, probes);

    QObject owner;
    EV vocabulary;
    ps_object_element_t* slider
        = makeElement({ { "type", SLIDER }, { "slider_minvalue", minimum }, { "slider_maxvalue", maximum },
                          { "slider_valuestep", step }, { "measure_unit", "m/s" },
                          { "function_map", functions({ { "value", "4" } }) } },
            &owner);
    const ActionMap actions = vocabulary.getFunctionActions(slider, "value");
    // For the rows that expect no actions this is the only check, since their probes are empty.
    QCOMPARE(actions.size(), count);
    for (auto it = probes.cbegin(); it != probes.cend(); ++it)
        QCOMPARE(actions.value(it.key(), "absent"), it.value());
}

// The texts for press and release are sent as they are entered, so "on" is as valid as "1". An
// empty text means that this half of the button does nothing, and its action is left out.
void TstElementVocabulary::commandButtons_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<ActionMap>("actions");
    QTest::newRow("both") << "1"
                          << "0" << ActionMap { { "pressed_value", "1" }, { "released_value", "0" } };
    QTest::newRow("no release") << "on"
                                << "" << ActionMap { { "pressed_value", "on" } };
    QTest::newRow("no press") << ""
                              << "7" << ActionMap { { "released_value", "7" } };
    QTest::newRow("neither") << ""
                             << "" << ActionMap();
}

void TstElementVocabulary::commandButtons()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(ActionMap, actions);
    QObject owner;
    EV vocabulary;
    ps_object_element_t* button
        = makeElement({ { "type", CMDBTN }, { "press", press }, { "release", release },
                          { "function_map", functions({ { "value", "4" } }) } },
            &owner);
    QCOMPARE(vocabulary.getFunctionActions(button, "value"), actions);
    // The function stays listed even for a button with neither text, where the action map is
    // empty.
    QCOMPARE(vocabulary.getFunctionKeys(button), QStringList { "value" });
}

// These lookups take an item id, not a function key. Item 3 leads to dimming and item 2 to onoff,
// so the same value can mean different things: "1" is "on" for item 2.
void TstElementVocabulary::valueLookups()
{
    QObject owner;
    EV vocabulary;
    ps_object_element_t* dimmer = makeElement(
        { { "type", DIMMER }, { "function_map", functions({ { "dimming", "3" }, { "onoff", "2" } }) } },
        &owner);

    QCOMPARE(vocabulary.getFunctionActionKeys(dimmer, "onoff"), QStringList({ "off", "on" }));
    // Keys sort in steps of 5, so the index is the value divided by 5: 5 is at 1 and 100 at 20.
    // The value 7 lies between two steps and is not found.
    QCOMPARE(vocabulary.getFunctionActionValueIndex(dimmer, "3", "5"), 1);
    QCOMPARE(vocabulary.getFunctionActionValueIndex(dimmer, "3", "100"), 20);
    QCOMPARE(vocabulary.getFunctionActionValueIndex(dimmer, "3", "7"), -1);
    QCOMPARE(vocabulary.getFunctionActionKey(dimmer, "3", "50"), QStringLiteral(" 50%"));
    QCOMPARE(vocabulary.getFunctionActionKey(dimmer, "2", "1"), QStringLiteral("on"));
    QCOMPARE(vocabulary.getFunctionActionKey(dimmer, "3", "51"), QString());
    // The key has to be given with its padding and unit. "50" is a value and not a key, so the
    // second lookup comes back empty.
    QCOMPARE(vocabulary.getFunctionActionValue(dimmer, "3", " 50%"), QStringLiteral("50"));
    QCOMPARE(vocabulary.getFunctionActionValue(dimmer, "3", "50"), QString());
    // An item the element does not use has no actions.
    QCOMPARE(vocabulary.getFunctionActionKey(dimmer, "99", "1"), QString());
    QCOMPARE(vocabulary.getFunctionActionValue(dimmer, "99", "on"), QString());
    QCOMPARE(vocabulary.getFunctionActionValueIndex(dimmer, "99", "1"), -1);
}

// A full colour cannot be one of the 256 listed choices, so its key is built from the value
// instead of being looked up.
void TstElementVocabulary::colourValueIsItsHexText()
{
    QObject owner;
    EV vocabulary;
    ps_object_element_t* rgb = makeElement(
        { { "type", RGB }, { "function_map", functions({ { "color_rgb", "8" }, { "onoff", "9" } }) } },
        &owner);
    // Three hex parts separated by semicolons are joined behind a "#": FF, 80 and 00 give #FF8000.
    QCOMPARE(vocabulary.getFunctionActionKey(rgb, "8", "FF;80;00"), QStringLiteral("#FF8000"));
    // "ff" is one of the values listed for a single byte of color_rgb, yet it gives no key,
    // because it is not a colour of three parts.
    QCOMPARE(vocabulary.getFunctionActionKey(rgb, "8", "ff"), QString());
    // Only the colour function is treated this way. The switch of the same light still uses its
    // action map.
    QCOMPARE(vocabulary.getFunctionActionKey(rgb, "9", "1"), QStringLiteral("on"));
}

// The ids refer to the two elements set up in actionLabels(): 20 is the switch of a day/night
// element, 30 the switch of a dimmer. Any other key or id has to fall back to the general label.
void TstElementVocabulary::actionLabels_data()
{
    QTest::addColumn<QString>("actionKey");
    QTest::addColumn<QString>("actionType");
    QTest::addColumn<QString>("actionId");
    QTest::addColumn<QString>("label");

    QTest::newRow("day/night switch on") << "on"
                                         << "@item"
                                         << "20"
                                         << "Day";
    QTest::newRow("day/night switch off") << "off"
                                          << "@item"
                                          << "20"
                                          << "Night";
    QTest::newRow("dimmer on") << "on"
                               << "@item"
                               << "30"
                               << "on";
    // Item 99 belongs to no element, so no special wording can be found.
    QTest::newRow("unused item") << "off"
                                 << "@item"
                                 << "99"
                                 << "off";
    // The id is looked up only for a step of the type "@item". Here 20 belongs to something else
    // and must not borrow the wording of the switch.
    QTest::newRow("not an item step") << "on"
                                      << "@scenary"
                                      << "20"
                                      << "on";
    // Only "on" and "off" have a wording that depends on the element.
    QTest::newRow("other key of the switch's item") << "play"
                                                    << "@item"
                                                    << "20"
                                                    << "play";
    QTest::newRow("pressed") << "pressed_value"
                             << ""
                             << ""
                             << "pressed value";
    QTest::newRow("released") << "released_value"
                              << "@item"
                              << "30"
                              << "released value";
    QTest::newRow("mode") << "COMF"
                          << ""
                          << ""
                          << "COMF";
    // A key without a label of its own is returned unchanged, with its padding.
    QTest::newRow("range key") << " 50%"
                               << "@item"
                               << "30"
                               << " 50%";
    // The trailing blank makes this a different key from "ON", so it also comes back as it is.
    QTest::newRow("case matters") << "ON "
                                  << ""
                                  << ""
                                  << "ON ";
}

void TstElementVocabulary::actionLabels()
{
    QFETCH(QString, actionKey);
    QFETCH(QString, actionType);
    QFETCH(QString, actionId);
    QFETCH(QString, label);

    ProjectVocabulary vocabulary;
    // Owned by the vocabulary, so the elements live as long as the list that points to them.
    vocabulary.elements.append(makeElement(
        { { "type", ONOFF }, { "element_type", 16 }, { "function_map", functions({ { "onoff", "20" } }) } },
        &vocabulary));
    vocabulary.elements.append(makeElement(
        { { "type", DIMMER }, { "function_map", functions({ { "onoff", "30" }, { "dimming", "31" } }) } },
        &vocabulary));
    QCOMPARE(vocabulary.getLocalizedFunctionAction(actionKey, actionType, actionId), label);
}

void TstElementVocabulary::noElementAnswersEmpty()
{
    // QML may pass null for an element it has not got yet.
    EV vocabulary;
    QCOMPARE(vocabulary.getFunctionActionsRaw(nullptr), EV::FunctionActionMap());
    QCOMPARE(vocabulary.getFunctionKeys(nullptr), QStringList());
    // The index lookups answer -1 here, the same as for a key that is not found, so a view needs
    // no special case.
    QCOMPARE(vocabulary.getFunctionKeyIndex(nullptr, "onoff"), -1);
    QCOMPARE(vocabulary.getFunctionActions(nullptr, "onoff"), ActionMap());
    QCOMPARE(vocabulary.getFunctionActionKeys(nullptr, "onoff"), QStringList());
    QCOMPARE(vocabulary.getFunctionActionKey(nullptr, "1", "1"), QString());
    QCOMPARE(vocabulary.getFunctionActionValue(nullptr, "1", "on"), QString());
    QCOMPARE(vocabulary.getFunctionActionValueIndex(nullptr, "1", "1"), -1);
    QCOMPARE(EV::getLocalizedFunctionsByElement(nullptr), QVariantMap());
    QCOMPARE(EV::getPrimaryFunctionKey(nullptr), QString());
    // A missing element gets the same "%" as most kinds do.
    QCOMPARE(EV::getMeasureUnitForElement(nullptr), QStringLiteral("%"));
    // Alone, the vocabulary knows no project: "on" stays "on".
    QCOMPARE(vocabulary.getLocalizedFunctionAction("on", "@item", "1"), QStringLiteral("on"));
}

void TstElementVocabulary::invokablesThroughMetaObject()
{
    // The views call these through the meta-object, static ones included.
    ProjectVocabulary vocabulary;
    ps_object_element_t* lock = makeElement({ { "type", ONOFF }, { "element_type", 4 } }, &vocabulary);

    QString text;
    // invokeMethod() returns false when no method fits the name and the argument types, so each
    // call checks that the method is reachable from outside C++ as well as its answer.
    QVERIFY(QMetaObject::invokeMethod(
        &vocabulary, "getFunctionKey", Q_RETURN_ARG(QString, text), Q_ARG(int, 45)));
    QCOMPARE(text, QStringLiteral("color_rgb"));
    // The argument type is spelled with its full namespace, because the meta-object compares type
    // names as text. A shorter spelling would not be found.
    QVERIFY(QMetaObject::invokeMethod(&vocabulary, "getLocalizedFunctionName", Q_RETURN_ARG(QString, text),
        Q_ARG(int, 0), Q_ARG(database::persistent::objects::ps_object_element_t*, lock)));
    QCOMPARE(text, QStringLiteral("Lock/Unlock"));
    // Leaves the optional element out. The meta-object lists a method with a default argument a
    // second time with fewer parameters, and this call has to find that entry.
    QVERIFY(QMetaObject::invokeMethod(
        &vocabulary, "getLocalizedFunctionName", Q_RETURN_ARG(QString, text), Q_ARG(int, 0)));
    QCOMPARE(text, QStringLiteral("On/Off"));
    // Filled beforehand, so that a call which never writes its result cannot pass as an empty
    // list.
    QStringList keys { "stale" };
    QVERIFY(QMetaObject::invokeMethod(&vocabulary, "getFunctionKeys", Q_RETURN_ARG(QStringList, keys),
        Q_ARG(database::persistent::objects::ps_object_element_t*, lock)));
    QCOMPARE(keys, QStringList());
}

// --- catalogues

void TstElementVocabulary::germanCatalogue()
{
    QTranslator german;
    // Uses the compiled catalogue from the resources. It tests that the translations reach the
    // texts, while the test below checks them for completeness.
    QVERIFY(german.load(QStringLiteral(":/localization/translations/app_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    QObject owner;
    ProjectVocabulary vocabulary;
    vocabulary.elements.append(makeElement(
        { { "type", ONOFF }, { "element_type", 3 }, { "function_map", functions({ { "onoff", "1" } }) } },
        &owner));
    ps_object_element_t* thermostat = makeElement({ { "type", THERMOSTAT }, { "opm_type", 3 } }, &owner);

    // The texts are collected while German is active, one from each kind of lookup. The last one
    // asks for the unknown id 42, since the fallback has to be translated too.
    const QStringList texts { EV::getLocalizedFunctionName(25), EV::getElementTypeLocalizedName(9),
        EV::getLocalizedFunctionName(48, thermostat), EV::getLocalizedFanStatus(2, 0),
        EV::getLocalizedOnOffStatus(false, 16), vocabulary.getLocalizedFunctionAction("on", "@item", "1"),
        vocabulary.getLocalizedFunctionAction("pressed_value", "", ""), EV::getElementTypeLocalizedName(42) };
    // Removed before the comparison, so the check itself no longer depends on the active language.
    QCoreApplication::removeTranslator(&german);

    // Function 48 of the type 3 thermostat keeps the short STBY behind a translated word. The
    // switch of element type 3 reads "on" as closing, and the translation follows that.
    QCOMPARE(texts,
        QStringList({ "Temperatur", "Jalousie", "Betriebsart STBY", "AUS", "Nacht",
            QStringLiteral("Schließen"), "Wert beim Drücken", "Unbekannt" }));
}

// Calls the lookups over the values that have a text while the recorder is installed, then demands
// each recorded message in both catalogues. A new text is covered only if one of these loops
// reaches it.
void TstElementVocabulary::everyMessageIsInTheCatalogues()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        QObject owner;
        ProjectVocabulary vocabulary;
        // These are the element types tried for a wording of their own. Add a new one here, or its
        // messages are not checked.
        for (int type : { 1, 2, 3, 4, 5, 6, 7, 8, 13, 15, 16, 17, 200 }) {
            // Replaces the list instead of extending it. Each of these elements uses item 1, and
            // the lookup would otherwise keep finding the first one.
            vocabulary.elements = { makeElement({ { "type", ONOFF }, { "element_type", type },
                                                    { "function_map", functions({ { "onoff", "1" } }) } },
                &owner) };
            EV::getLocalizedFunctionName(0, vocabulary.elements.first());
            vocabulary.getLocalizedFunctionAction("on", "@item", "1");
            vocabulary.getLocalizedFunctionAction("off", "@item", "1");
        }
        // Without an element this asks for the general names, the plain on/off text among them.
        for (int function = 0; function < 52; ++function)
            EV::getLocalizedFunctionName(function);
        // Runs to 5, one type past the last known one, so that the fallback is called too. A type
        // without a text just adds no message.
        for (int opmType = 0; opmType <= 5; ++opmType) {
            ps_object_element_t* thermostat
                = makeElement({ { "type", THERMOSTAT }, { "opm_type", opmType } }, &owner);
            // 46 to 51 are the operation mode functions, whose names change with the type.
            for (int function = 46; function <= 51; ++function)
                EV::getLocalizedFunctionName(function, thermostat);
            EV::getLocalizedOpmType(opmType);
            for (int status = -1; status <= 6; ++status)
                EV::getLocalizedOpmStatus(opmType, status);
        }
        for (int fanType = 0; fanType <= 6; ++fanType) {
            EV::getLocalizedFanType(fanType);
            // Holds the speeds 0 to 3 with and without the automatic bit 128, and one speed too
            // many of each sort.
            for (int status : { 0, 1, 2, 3, 4, 128, 129, 130, 131, 132 })
                EV::getLocalizedFanStatus(fanType, status);
        }
        // Starts at -1 and passes the gaps, so the message for an unknown kind is recorded as
        // well.
        for (int type = -1; type <= 17; ++type)
            EV::getElementTypeLocalizedName(type);
        // Type and id are empty, so no element is looked up and the general label of each key is
        // asked for.
        for (const char* key :
            { "on", "off", "play", "pause", "stop", "down", "up", "auto", "man", "ECO", "PRE", "COMF", "OFF",
                "ON", "FROST", "NIGHT", "STBY", "speed1", "speed2", "speed3", "heating", "cooling", "N", "NO",
                "O", "SO", "S", "SW", "W", "NW", "day", "night", "OK", "alarm", "learn", "next", "previous",
                "trigger", "calculate", "pressed_value", "released_value" })
            vocabulary.getLocalizedFunctionAction(key, "", "");
    }
    QCoreApplication::removeTranslator(&recorder);

    // Function names, on/off wordings and labels, kinds, fan and opm types
    // and states, and the 41 action labels: every text the sources hold.
    QVERIFY2(recorder.asked.size() >= 200, qPrintable(QString::number(recorder.asked.size())));
    // The macro holds the paths of the catalogue sources in one string, separated by "|".
    const QStringList catalogues = QStringLiteral(TAVODESK_CATALOGUES).split(QLatin1Char('|'));
    QCOMPARE(catalogues.size(), 2);
    for (const QString& path : catalogues) {
        QString error;
        // The error text is checked before the messages, as a file that stopped halfway still
        // returns what was read.
        const auto messages = readCatalogue(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // qAsConst keeps the range-for from detaching the shared set.
        for (const auto& asked : qAsConst(recorder.asked)) {
            // The catalogues file these messages under this context, not under the class name of
            // the vocabulary. A message asked in another context would not be found in them.
            QCOMPARE(asked.first, QStringLiteral("ElementStore"));
            // The key includes the comment, so two messages with the same source text but
            // different comments each need their own translation.
            const CatalogueEntry entry = messages.value(asked);
            const QStringList message = asked.second.split(QLatin1Char('\x1f'));
            // A missing message arrives here as the default entry and fails in the same way as an
            // empty or unfinished one. The report names the catalogue file, the source text and
            // its comment.
            QVERIFY2(!entry.text.isEmpty() && entry.finished,
                qPrintable(QStringLiteral("%1 lacks \"%2\" (%3)")
                               .arg(QFileInfo(path).fileName(), message.value(0), message.value(1))));
            // A translation that lost its placeholder would drop the mode or value that is
            // inserted for "%1".
            if (message.value(0).contains(QLatin1String("%1")))
                QVERIFY2(entry.text.contains(QLatin1String("%1")), qPrintable(entry.text));
        }
    }
}

// A core application is enough, as neither the elements nor the translators need a window.
QTEST_GUILESS_MAIN(TstElementVocabulary)
#include "tst_elementvocabulary.moc"
