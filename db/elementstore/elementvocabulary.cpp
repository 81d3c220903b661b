/*
 * Translates between the numeric function values, text keys and localized names that describe
 * building-control elements, and picks labels and units for their states. One constant table,
 * indexed by function value, holds the key and the name of each function: look-ups by value index
 * it, look-ups by key scan it. Names of types, modes and states come from switches instead. An
 * element is consulted only where a name, key or unit depends on its kind or settings. The methods
 * here keep no state between calls, so they need no particular order, and each text is looked up
 * at call time in the language then installed.
 */
#include "elementvocabulary.h"

#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>

#include <QCoreApplication>
#include <QtGlobal>

#include <iterator>

using namespace database::persistent::objects;

namespace {

// One row of the function table. It carries no enum value because its position in the array is the
// value, so a row cannot be moved without changing what a number means. The pointers refer to
// string literals, so nothing here is owned or freed.
struct FunctionEntry
{
    // Compared with the keys found in elements' function maps, so renaming one stops maps that use
    // the old key from resolving. Keys must be unique, because both look-ups by key return the
    // first row that matches.
    const char* key;
    // The weather functions come from weather stations, not from element
    // function maps: their keys map to them, but they give no key back.
    bool keyed;
    // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, which fills this nested
    // struct in one go. The two members must stay in this order, or every row would look up its
    // comment as the text.
    struct
    {
        // The English text, which Qt also shows when no installed translation matches. A "%1" in
        // it is filled in by getLocalizedFunctionName, so translations have to keep that marker.
        const char* source;
        // Part of the look-up, not just a hint for translators: Qt matches context, text and
        // comment together. The rows that share the text "Operation mode %1" can be told apart in
        // the catalogue only by this string, and rewording it loses the existing translation.
        const char* comment;
    } name;
};

// Indexed by ElementVocabulary::ElementFunctionEnum.
const FunctionEntry kFunctions[] = {
    { "onoff", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "On/Off", "Element localized function name for KEY_ONOFF default") },
    { "dimming", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Dimming", "Element localized function name for KEY_DIMMING") },
    { "value", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Value", "Element localized function name for KEY_CUSTOMVALUE") },
    { "volume", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Volume", "Element localized function name for KEY_VOLUME") },
    { "playpause", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Play/Pause", "Element localized function name for KEY_PLAYPAUSE") },
    { "next", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Next track", "Element localized function name for KEY_NEXT") },
    { "previous", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Previous track", "Element localized function name for KEY_PREV") },
    { "updown", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Shutter up/down", "Element localized function name for KEY_SHUTTERUPDOWN") },
    { "updown_step", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Shutter up/down step",
            "Element localized function name for KEY_SHUTTERUPDOWN_STEP") },
    { "position", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Shutter position", "Element localized function name for KEY_SHUTTERPOS") },
    { "color_white", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "RGB colour white", "Element localized function name for KEY_COLORWHITE") },
    { "color_red", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "RGB colour red", "Element localized function name for KEY_COLORRED") },
    { "color_green", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "RGB colour green", "Element localized function name for KEY_COLORGREEN") },
    { "color_blue", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "RGB colour blue", "Element localized function name for KEY_COLORBLUE") },
    { "operation_mode", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Operation mode", "Element localized function name for KEY_THERMO_OPM") },
    { "fan_automan", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Fan auto/man", "Element localized function name for KEY_THERMO_FAN_AUTOMAN") },
    { "setpoint_heating", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Setpoint heating",
            "Element localized function name for KEY_THERMO_SP_HEATING") },
    { "setpoint_cooling", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Setpoint cooling",
            "Element localized function name for KEY_THERMO_SP_COOLING") },
    { "setpoint_shared", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Setpoint", "Element localized function name for KEY_THERMO_SP_SHARED") },
    { "setpoint_offset", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Setpoint offset", "Element localized function name for KEY_THERMO_SP_OFFSET") },
    { "wintersummer", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Cooling/Heating", "Element localized function name for KEY_THERMO_WINSUM") },
    { "track_title", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Track title", "Element localized function name for KEY_TRACKTITLE") },
    { "track_interpret", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Track interpret", "Element localized function name for KEY_TRACKINTERPRET") },
    { "fan_speed", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Fan speed", "Element localized function name for KEY_THERMO_FAN_SPEED") },
    { "fan_onoff", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Fan on/off", "Element localized function name for KEY_THERMO_FAN_ONOFF") },
    { "temperature", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Temperature", "Element localized function name for KEY_TEMPERATURE") },
    { "humidity", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Humidity", "Element localized function name for KEY_HUMIDITY") },
    { "heating_onoff", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Heating on/off",
            "Element localized function name for KEY_THERMO_HEATING_ONOFF") },
    { "cooling_onoff", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Cooling on/off",
            "Element localized function name for KEY_THERMO_COOLING_ONOFF") },
    { "setpoint_calc", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Setpoint calc.", "Element localized function name for KEY_THERMO_SP_CALC") },
    { "knxscenario", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "KNX scene", "Element localized function name for KEY_KNXSCENARIO") },
    { "wind_speed", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Wind speed", "Element localized function name for KEY_WIND_SPEED") },
    { "brightness", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Brightness", "Element localized function name for KEY_BRIGHTNESS") },
    { "day_night", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Day/Night", "Element localized function name for KEY_DAY_NIGHT") },
    { "alarm_wind", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Wind alarm", "Element localized function name for KEY_ALARM_WIND") },
    { "alarm_rain", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Rain alarm", "Element localized function name for KEY_ALARM_RAIN") },
    { "wind_direction", false,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Wind direction", "Element localized function name for KEY_WIND_DIRECTION") },
    { "lam_updown", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Lamellae up/down", "Element localized function name for KEY_LAMELLAEUPDOWN") },
    { "lam_updown_step", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Lamellae up/down step",
            "Element localized function name for KEY_LAMELLAEUPDOWN_STEP") },
    { "lam_position", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Lamellae position", "Element localized function name for KEY_LAMELLAEPOS") },
    { "scen_exec", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Sequence", "Element localized function name for KEY_SCENARIO_EXECUTE") },
    { "notify_exec", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Notification", "Element localized function name for KEY_NOTIFICATION_EXECUTE") },
    { "rule_exec", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Rule", "Element localized function name for KEY_RULE_EXECUTE") },
    { "lock_ui", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Lock element", "Element localized function name for KEY_LOCK_UI") },
    { "synch_state", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "Synch. state", "Element localized function name for KEY_SYNCH_STATE") },
    { "color_rgb", true,
        QT_TRANSLATE_NOOP3(
            "ElementStore", "RGB colour", "Element localized function name for KEY_COLOR_RGB") },
    { "opm_auto", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_AUTO") },
    { "opm_com", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_COM") },
    { "opm_pre", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_PRE") },
    { "opm_eco", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_ECO") },
    // The "off" bit has always shared the catalogue entry of the "auto" bit.
    { "opm_off", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_AUTO") },
    { "opm_offon", true,
        QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1",
            "Element localized function name for KEY_THERMO_OPM_BIT_ONOFF") },
};
// Kept as a signed int so that it compares directly with the int function values that callers
// pass, which may be negative.
constexpr int kFunctionCount = int(std::size(kFunctions));
// Ties the table's length to the last enum value: ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON is 51, so
// 52 rows are needed. This catches a row that was added or dropped on one side only. It cannot
// catch two swapped rows, so a new function needs its row at exactly the position of its enum
// value.
static_assert(kFunctionCount == ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON + 1,
    "one entry per function value");

// Stands in for a key when a function value has none to give. No row uses this text as its key, so
// feeding it back into either look-up by key yields -1 and not some real function.
const QString kUnknownKey = QStringLiteral("unknown");

// Serves texts that come out of the table. Qt's lupdate tool collects only literals, so it cannot
// see what is passed here; the QT_TRANSLATE_NOOP3 markers in the table are what put these texts
// into the catalogue. Calling this with a text that is not marked somewhere would compile but find
// no translation.
QString translate(const char* source, const char* comment)
{
    return QCoreApplication::translate("ElementStore", source, comment);
}

// How the "onoff" function of an on/off element is named after what it switches.
QString onOffFunctionName(int onOffType)
{
    // Each case passes literals straight to QCoreApplication::translate so that lupdate can
    // collect them. "Close/Open" recurs with a different comment for each type, which lets a
    // language word a door, a window and a garage differently. Merging those cases would drop
    // their separate catalogue entries.
    switch (onOffType) {
    case psoe_onoff::ELEMENT_ONOFF_TYPE_PRESENCE:
        return QCoreApplication::translate(
            "ElementStore", "In/Out", "Element localized function name for KEY_ONOFF type 'presence'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DOOR:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'door'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_LOCK:
        return QCoreApplication::translate(
            "ElementStore", "Lock/Unlock", "Element localized function name for KEY_ONOFF type 'lock'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_ALARM:
        return QCoreApplication::translate(
            "ElementStore", "Alarm/Ok", "Element localized function name for KEY_ONOFF type 'alarm'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_WINDOW:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'window'");
    // The name reads the same as for a door, but the states do not: getLocalizedOnOffStatus labels
    // the "on" state of this type "Open". Button labels therefore cannot be derived by splitting
    // this name at the slash.
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DOORLOCK:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'doorlock'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_GARAGE:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'garage'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_ROOFWINDOW:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'window roof'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DAYNIGHT:
        return QCoreApplication::translate(
            "ElementStore", "Day/Night", "Element localized function name for KEY_ONOFF type 'day/night'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN:
        return QCoreApplication::translate(
            "ElementStore", "Close/Open", "Element localized function name for KEY_ONOFF type 'shutter'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_RGB_WHITE_COLOR:
        return QCoreApplication::translate("ElementStore", "White/Colour",
            "Element localized function name for KEY_ONOFF type 'white/color'");
    // Plain switches and type values without a case of their own end here. Row 0 is the "onoff"
    // function, so they get the general "On/Off", the same name the function has when no element
    // is known.
    default:
        return translate(kFunctions[0].name.source, kFunctions[0].name.comment);
    }
}

} // namespace

ElementVocabulary::ElementVocabulary(QObject* parent) : QObject(parent) { }

// Gives the display name of an element type. Unlike the fan and operation-mode names further down,
// which are empty for a value they do not know, this returns a visible "Unknown", so a caller
// cannot detect an unhandled type by testing for an empty string.
QString ElementVocabulary::getElementTypeLocalizedName(int typeEnum)
{
    switch (typeEnum) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return QCoreApplication::translate("ElementStore", "On/off", "Element type name for on/off");
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return QCoreApplication::translate("ElementStore", "Dimmer", "Element type name for light dimmer");
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return QCoreApplication::translate("ElementStore", "RGB", "Element type name for light RGB");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return QCoreApplication::translate(
            "ElementStore", "Shutter up/down", "Element type name for shutter up/down");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        return QCoreApplication::translate(
            "ElementStore", "Shutter percent", "Element type name for shutter percent");
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return QCoreApplication::translate("ElementStore", "Thermostat", "Element type name for thermostat");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return QCoreApplication::translate("ElementStore", "Music", "Element type name for multiroom music");
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        return QCoreApplication::translate(
            "ElementStore", "Custom slider", "Element type name for custom slider");
    // Two types have scene-like names: this one is shown as "Sequence", while
    // ELEMENT_TYPE_SCENARIO_KNX is shown as "KNX scene". The text "Sequence" also names the
    // "scen_exec" function, but under another comment, so the two are translated separately.
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return QCoreApplication::translate("ElementStore", "Sequence", "Element type name for sequence");
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return QCoreApplication::translate(
            "ElementStore", "Venetian blinds", "Element type name for raffstore");
    case ps_object_element_t::ELEMENT_TYPE_ROOM:
        return QCoreApplication::translate("ElementStore", "Room", "Element type name for room");
    case ps_object_element_t::ELEMENT_TYPE_PAGE:
        return QCoreApplication::translate("ElementStore", "Page", "Element type name for page");
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return QCoreApplication::translate(
            "ElementStore", "Command button", "Element type name for command button");
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        return QCoreApplication::translate(
            "ElementStore", "Presence simulation", "Element type name for presence simulation");
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO_KNX:
        return QCoreApplication::translate("ElementStore", "KNX scene", "Element type name for knx scene");
    default:
        return QCoreApplication::translate(
            "ElementStore", "Unknown", "Element type name for unknown element type");
    }
}

// Turns a function value into its key by indexing the table. Values outside the table and the
// functions marked as not keyed both give "unknown", never an empty string. For example 1 gives
// "dimming", while -1, 52 and 31 (wind speed) all give "unknown".
QString ElementVocabulary::getFunctionKey(int functionEnum)
{
    // The range tests have to come first: the || chain stops at the first true condition, so the
    // table is read only with an index from 0 to 51.
    if (functionEnum < 0 || functionEnum >= kFunctionCount || !kFunctions[functionEnum].keyed)
        return kUnknownKey;
    return QString::fromLatin1(kFunctions[functionEnum].key);
}

// The exact inverse of getFunctionKey: it finds only functions that would give their key back, so
// a value returned here converts to the same key again. "dimming" gives 1, whereas "wind_speed"
// gives -1 although the table has a row for it. Use mapFunctionKeyToFunctionEnum when the weather
// functions must be found too.
int ElementVocabulary::getFunctionEnum(const QString& key)
{
    // A linear scan is enough for a table of this size, and the loop index is itself the function
    // value. The comparison is exact and case-sensitive.
    for (int value = 0; value < kFunctionCount; ++value) {
        if (kFunctions[value].keyed && key == QLatin1String(kFunctions[value].key))
            return value;
    }
    // No row has a negative index, so -1 cannot be mistaken for a function. getFunctionKey and
    // getLocalizedFunctionName both accept it, giving "unknown" and an empty name.
    return -1;
}

// The wider of the two look-ups by key: it ignores the keyed mark, so "wind_speed" gives 31 here
// and -1 in getFunctionEnum. The result may thus be a function whose key getFunctionKey will not
// give back. Naming the functions of an element and finding their units both rely on this version.
int ElementVocabulary::mapFunctionKeyToFunctionEnum(const QString& functionKey)
{
    for (int value = 0; value < kFunctionCount; ++value) {
        if (functionKey == QLatin1String(kFunctions[value].key))
            return value;
    }
    return -1;
}

// Names a function, made more specific by the element where that matters: an on/off function is
// named after what it switches, and an operation-mode bit after the mode it stands for. The
// element may be null, which gives the general wording. The keyed mark plays no part, so weather
// functions get their names as well.
QString ElementVocabulary::getLocalizedFunctionName(int functionEnum, ps_object_element_t* element)
{
    // Must precede the table access below. A value of -1 from a failed key look-up ends here and
    // yields an empty string, in contrast to the "unknown" that getFunctionKey returns for it.
    if (functionEnum < 0 || functionEnum >= kFunctionCount)
        return QString();
    const FunctionEntry& entry = kFunctions[functionEnum];

    switch (functionEnum) {
    case ELEMENT_FUNCTION_ONOFF:
        // qobject_cast returns null both for a null element and for one of another class, so a
        // single test covers both, and they fall through to the general name from the table.
        if (const auto* onoff = qobject_cast<const psoe_onoff*>(element))
            return onOffFunctionName(onoff->getElement_type());
        return translate(entry.name.source, entry.name.comment);
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO:
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_COM:
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE:
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO:
    // The five bit functions follow one another in the enum, and the state below is worked out
    // from that order. A new function must not be inserted among them.
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF: {
        // A bit stands for one mode, which each operation-mode type names
        // in its own way (state 2 is "PRE" or "STBY").
        QString mode = QStringLiteral("-");
        // Without an element the mode set is unknown, so the dash stays and the name reads
        // "Operation mode -".
        if (element) {
            // The distance from the "auto" bit is used as the mode number: auto 0, com 1, pre 2,
            // eco 3, off 4. These have to agree with the OPM_MODE values that
            // getLocalizedOpmStatus switches on. For "opm_pre" this is 48 - 46 = 2.
            const int state = functionEnum - ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO;
            // The type is read through Qt's property system, so no cast to the thermostat class is
            // needed; an element without that property yields 0. Upper-casing happens after
            // translation, so a mode that a translator wrote in small letters still appears in
            // capitals. For state 2 the finished English name is "Operation mode PRE" or
            // "Operation mode STBY", depending on the type.
            mode = getLocalizedOpmStatus(element->property("opm_type").toInt(), state).toUpper();
        }
        return translate(entry.name.source, entry.name.comment).arg(mode);
    }
    // This bit switches between on and off and does not stand for one mode, so the name of the
    // whole ON-OFF type fills the marker: "Operation mode ON-OFF". The element is not consulted,
    // and the name is the same with or without one.
    case ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON:
        return translate(entry.name.source, entry.name.comment)
            .arg(getLocalizedOpmType(psoe_thermostat::OPM_TYPE_ON_OFF));
    default:
        return translate(entry.name.source, entry.name.comment);
    }
}

// For callers that have a function value but no element. The on/off function then reads "On/Off"
// whatever it switches, and the operation-mode bits from auto to off show a dash for the mode.
QString ElementVocabulary::getLocalizedFunctionName(int functionEnum)
{
    return getLocalizedFunctionName(functionEnum, nullptr);
}

// Builds a map from function key to display name for the functions present in the element's
// function map; the items assigned to them are not part of the result. A null element gives an
// empty map, just as an element without functions does.
QVariantMap ElementVocabulary::getLocalizedFunctionsByElement(ps_object_element_t* element)
{
    QVariantMap names;
    if (!element)
        return names;
    // Held in a local so that cbegin and cend below belong to the same map object, which stays
    // alive for the whole loop.
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        // The wider look-up is used here so that a weather key still gets its localized name.
        const int function = mapFunctionKeyToFunctionEnum(it.key());
        // The key is written back through getFunctionKey, not copied from the element, so the
        // result uses table keys or "unknown". A key without a row becomes -1 and is entered under
        // "unknown" with an empty name; a weather key is entered under "unknown" with its proper
        // name. Inserting replaces an earlier entry with the same key.
        names.insert(getFunctionKey(function), getLocalizedFunctionName(function, element));
    }
    return names;
}

// Chooses the one function that represents an element, judging by its type and, for thermostats
// and sequences, by a setting. It does not check that the element's function map actually contains
// that function. The functions chosen here are all keyed, so the result is a real key or an empty
// string, not "unknown".
QString ElementVocabulary::getPrimaryFunctionKey(ps_object_element_t* element)
{
    if (!element)
        return QString();
    switch (element->getTypeEnum()) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
    // An RGB element is represented by its switching function, not by one of its colour functions.
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return getFunctionKey(ELEMENT_FUNCTION_ONOFF);
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return getFunctionKey(ELEMENT_FUNCTION_DIMMING);
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return getFunctionKey(ELEMENT_FUNCTION_SHUTTERUPDOWN);
    // Both are represented by the shutter position; for blinds this means the height and not the
    // lamellae, which have a position function of their own.
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return getFunctionKey(ELEMENT_FUNCTION_SHUTTERPOS);
    // A thermostat whose mode set is just ON-OFF works through the single bit "opm_offon". Every
    // other type value, including the one for no operation mode, gives "operation_mode".
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return getFunctionKey(element->property("opm_type").toInt() == psoe_thermostat::OPM_TYPE_ON_OFF
                ? ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON
                : ELEMENT_FUNCTION_THERMO_OPM);
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return getFunctionKey(ELEMENT_FUNCTION_PLAYPAUSE);
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return getFunctionKey(ELEMENT_FUNCTION_CUSTOMVALUE);
    // The tested flag is the highest bit of a 32-bit int. The literal is unsigned because that
    // value does not fit a signed int, and the cast hands over the same bit pattern. With the flag
    // set the result is "knxscenario", otherwise "scen_exec".
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        // Only a KNX scene has an item; any other sequence is run by its id.
        return getFunctionKey(element->getFlag(int(0x80000000u)) ? ELEMENT_FUNCTION_KNXSCENARIO
                                                                 : ELEMENT_FUNCTION_SCENARIO_EXECUTE);
    // Types that have no representative function here, such as rooms and pages, give an empty
    // string, the same answer as for a null element.
    default:
        return QString();
    }
}

// Finds the unit to show next to a function's value. The element matters only for the custom
// value, so it may be null for the other functions. An empty result covers both a function without
// a unit and a key that is not in the table.
QString ElementVocabulary::getFunctionUnit(ps_object_element_t* element, const QString& functionKey)
{
    // This needs the look-up that includes the weather functions: getFunctionEnum would return -1
    // for "wind_speed" and "brightness", and their cases below would never be reached. An unknown
    // key gives -1, which matches no case and ends in the default.
    switch (mapFunctionKeyToFunctionEnum(functionKey)) {
    case ELEMENT_FUNCTION_DIMMING:
    case ELEMENT_FUNCTION_VOLUME:
    case ELEMENT_FUNCTION_LAMELLAE_POS:
    case ELEMENT_FUNCTION_SHUTTERPOS:
    case ELEMENT_FUNCTION_HUMIDITY:
        return QStringLiteral("%");
    case ELEMENT_FUNCTION_THERMO_SP_HEATING:
    case ELEMENT_FUNCTION_THERMO_SP_SHARED:
    case ELEMENT_FUNCTION_THERMO_SP_COOLING:
    case ELEMENT_FUNCTION_THERMO_SP_OFFSET:
    case ELEMENT_FUNCTION_TEMPERATURE:
    case ELEMENT_FUNCTION_THERMO_SP_CALC:
        // Only the degree sign, without a letter for the scale. It is written as an escape so that
        // the result does not depend on the encoding of the source file.
        return QStringLiteral("\u00B0");
    case ELEMENT_FUNCTION_WIND_SPEED:
        return QStringLiteral("m/s");
    case ELEMENT_FUNCTION_BRIGHTNESS:
        return QStringLiteral("lux");
    // A custom value has no fixed unit; the slider element carries its own. The command button,
    // whose primary function is also the custom value, is no slider by type, and an element that
    // fails this cast gets no unit.
    case ELEMENT_FUNCTION_CUSTOMVALUE:
        if (const auto* slider = qobject_cast<const psoe_customslider*>(element))
            return slider->getMeasureUnit();
        return QString();
    default:
        return QString();
    }
}

// Answers for the element as a whole, without regard to a function. A custom slider gives its own
// unit, and everything else, including null, falls back to "%". getFunctionUnit differs here: it
// leaves the unit empty when the element is not a slider.
QString ElementVocabulary::getMeasureUnitForElement(ps_object_element_t* element)
{
    if (const auto* slider = qobject_cast<const psoe_customslider*>(element))
        return slider->getMeasureUnit();
    return QStringLiteral("%");
}

// Names a kind of fan control, as opposed to its current state, which getLocalizedFanStatus names.
// In the texts, "status only" marks fans that just report, and square brackets group what is
// available in manual operation. A value without a case gives an empty string.
QString ElementVocabulary::getLocalizedFanType(int typeEnum)
{
    switch (typeEnum) {
    case psoe_thermostat::FAN_TYPE_NONE:
        return QCoreApplication::translate("ElementStore", "None", "Localized string for fan type: none");
    case psoe_thermostat::FAN_TYPE_ONOFF:
        return QCoreApplication::translate(
            "ElementStore", "On/Off (status only)", "Localized string for fan type: on/off status only");
    case psoe_thermostat::FAN_TYPE_OFF_SPEED1_3:
        return QCoreApplication::translate("ElementStore", "Off/speed 1-3 (status only)",
            "Localized string for fan type: off/speed 1-3 status only");
    case psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF:
        return QCoreApplication::translate(
            "ElementStore", "Auto/[Man On/Off]", "Localized string for fan type: auto/man on/off");
    case psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3:
        return QCoreApplication::translate("ElementStore", "Auto/[Man Off/Speed 1-3]",
            "Localized string for fan type: auto/man off/speed 1-3");
    case psoe_thermostat::FAN_TYPE_AUTOMAN_SWITCH:
        return QCoreApplication::translate(
            "ElementStore", "Auto/Man", "Localized string for fan type: auto/man switch");
    default:
        return QString();
    }
}

// Names a set of operation modes. Besides describing a thermostat, the ON-OFF text is inserted
// into the name of the "opm_offon" function, so a change to it shows up there too. A value without
// a case gives an empty string.
QString ElementVocabulary::getLocalizedOpmType(int typeEnum)
{
    switch (typeEnum) {
    case psoe_thermostat::OPM_TYPE_NONE:
        return QCoreApplication::translate(
            "ElementStore", "None", "Localized string for operation mode type: none");
    case psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF:
        return QCoreApplication::translate("ElementStore", "AUTO-COM-PRE-ECO-OFF",
            "Localized string for operation mode AUTO-COM-PRE-ECO-OFF");
    case psoe_thermostat::OPM_TYPE_COM_PRE_ECO_OFF:
        return QCoreApplication::translate(
            "ElementStore", "COM-PRE-ECO-OFF", "Localized string for operation mode COM-PRE-ECO-OFF");
    case psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION:
        return QCoreApplication::translate("ElementStore", "COM-STBY-NIGHT-FROST",
            "Localized string for operation mode: COM-STBY-NIGHT-FROST");
    case psoe_thermostat::OPM_TYPE_ON_OFF:
        return QCoreApplication::translate(
            "ElementStore", "ON-OFF", "Localized string for operation mode: ON-OFF");
    default:
        return QString();
    }
}

// Names one operation mode within the set given by typeEnum; the same status can read differently
// from set to set. Two kinds of failure stay distinct: a status that does not belong to a known
// set gives "-", while an unknown set gives an empty string. getLocalizedFunctionName relies on
// this to label the operation-mode bits.
QString ElementVocabulary::getLocalizedOpmStatus(int typeEnum, int status)
{
    switch (typeEnum) {
    case psoe_thermostat::OPM_TYPE_NONE:
        return QCoreApplication::translate(
            "ElementStore", "-", "Localized string for unknown status operation mode type none");

    case psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF:
        switch (status) {
        case psoe_thermostat::OPM_MODE_AUTO:
            return QCoreApplication::translate("ElementStore", "AUTO",
                "Localized string for status 0 operation mode type AUTO-COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_COM:
            return QCoreApplication::translate("ElementStore", "COM",
                "Localized string for status 1 operation mode type AUTO-COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_PRE:
            return QCoreApplication::translate("ElementStore", "PRE",
                "Localized string for status 2 operation mode type AUTO-COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_ECO:
            return QCoreApplication::translate("ElementStore", "ECO",
                "Localized string for status 3 operation mode type AUTO-COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_OFF:
            return QCoreApplication::translate("ElementStore", "OFF",
                "Localized string for status 4 operation mode type AUTO-COM-PRE-ECO-OFF");
        default:
            return QCoreApplication::translate("ElementStore", "-",
                "Localized string for unknown status operation mode type AUTO-COM-PRE-ECO-OFF");
        }

    // The same as the set above but without the automatic mode, so OPM_MODE_AUTO falls to the
    // default and reads "-".
    case psoe_thermostat::OPM_TYPE_COM_PRE_ECO_OFF:
        switch (status) {
        case psoe_thermostat::OPM_MODE_COM:
            return QCoreApplication::translate(
                "ElementStore", "COM", "Localized string for status 1 operation mode type COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_PRE:
            return QCoreApplication::translate(
                "ElementStore", "PRE", "Localized string for status 2 operation mode type COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_ECO:
            return QCoreApplication::translate(
                "ElementStore", "ECO", "Localized string for status 3 operation mode type COM-PRE-ECO-OFF");
        case psoe_thermostat::OPM_MODE_OFF:
            return QCoreApplication::translate(
                "ElementStore", "OFF", "Localized string for status 4 operation mode type COM-PRE-ECO-OFF");
        default:
            return QCoreApplication::translate("ElementStore", "-",
                "Localized string for unknown status operation mode type COM-PRE-ECO-OFF");
        }

    // Shares its mode numbers with the PRE/ECO sets and differs only in wording: status 2 reads
    // "STBY", 3 "NIGHT" and 4 "FROST". The OPM_MODE names in the case labels therefore do not
    // match the texts returned.
    case psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION:
        switch (status) {
        case psoe_thermostat::OPM_MODE_COM:
            return QCoreApplication::translate("ElementStore", "COM",
                "Localized string for status 1 operation mode type COM-STBY-NIGHT-FROST");
        case psoe_thermostat::OPM_MODE_PRE:
            return QCoreApplication::translate("ElementStore", "STBY",
                "Localized string for status 2 operation mode type COM-STBY-NIGHT-FROST");
        case psoe_thermostat::OPM_MODE_ECO:
            return QCoreApplication::translate("ElementStore", "NIGHT",
                "Localized string for status 3 operation mode type COM-STBY-NIGHT-FROST");
        case psoe_thermostat::OPM_MODE_OFF:
            return QCoreApplication::translate("ElementStore", "FROST",
                "Localized string for status 4 operation mode type COM-STBY-NIGHT-FROST");
        default:
            return QCoreApplication::translate("ElementStore", "-",
                "Localized string for unknown status operation mode type COM-STBY-NIGHT-FROST");
        }

    // Only the on and off modes belong to this set. Off is the same value 4 as in the other sets,
    // so the "opm_off" bit reads "OFF" here as well, while comfort, for example, has no meaning of
    // its own.
    case psoe_thermostat::OPM_TYPE_ON_OFF:
        switch (status) {
        case psoe_thermostat::OPM_MODE_OFF:
            return QCoreApplication::translate(
                "ElementStore", "OFF", "Localized string for status 4 operation mode type ON-OFF");
        case psoe_thermostat::OPM_MODE_ON:
            // The catalogue has always had this entry under "status 1".
            return QCoreApplication::translate(
                "ElementStore", "ON", "Localized string for status 1 operation mode type ON-OFF");
        default:
            return QCoreApplication::translate(
                "ElementStore", "-", "Localized string for unknown status operation mode type ON-OFF");
        }

    default:
        return QString();
    }
}

// Names the state of a fan, where status combines the speed in the low bits with FAN_MODE_AUTO as
// a flag on top. Speed 2 under automatic control arrives as FAN_MODE_AUTO | 2 and reads "AUTO 2"
// or just "2", depending on the fan type. As with the operation modes, an unknown status of a
// known type gives "-" and an unknown type an empty string.
QString ElementVocabulary::getLocalizedFanStatus(int typeEnum, int status)
{
    switch (typeEnum) {
    case psoe_thermostat::FAN_TYPE_NONE:
        return QCoreApplication::translate(
            "ElementStore", "-", "Localized string for unknown status fan mode type none");

    // The status-only fans report their speed alone; an automatic state
    // reads like the manual one.
    case psoe_thermostat::FAN_TYPE_ONOFF:
        // Each text has two labels, one with the flag and one without. The combinations are listed
        // in full instead of masking the flag away, so a status with some other bit set reads "-"
        // and is not taken for a valid speed.
        switch (status) {
        case 0:
        case psoe_thermostat::FAN_MODE_AUTO:
            return QCoreApplication::translate(
                "ElementStore", "OFF", "Localized string for status off fan mode type ON-OFF");
        case 1:
        case psoe_thermostat::FAN_MODE_AUTO | 1:
            return QCoreApplication::translate(
                "ElementStore", "ON", "Localized string for status on fan mode type ON-OFF");
        default:
            return QCoreApplication::translate(
                "ElementStore", "-", "Localized string for unknown status fan mode type ON-OFF");
        }

    case psoe_thermostat::FAN_TYPE_OFF_SPEED1_3:
        // The labels also guard the flag's value: duplicate case labels do not compile, so
        // FAN_MODE_AUTO must be non-zero and must not use the two low bits that hold speeds 0 to
        // 3.
        switch (status) {
        case 0:
        case psoe_thermostat::FAN_MODE_AUTO:
            return QCoreApplication::translate(
                "ElementStore", "OFF", "Localized string for status off fan mode type OFF-SPEED1-3");
        case 1:
        case psoe_thermostat::FAN_MODE_AUTO | 1:
            return QCoreApplication::translate(
                "ElementStore", "1", "Localized string for status speed1 fan mode type OFF-SPEED1-3");
        case 2:
        case psoe_thermostat::FAN_MODE_AUTO | 2:
            return QCoreApplication::translate(
                "ElementStore", "2", "Localized string for status speed2 fan mode type OFF-SPEED1-3");
        case 3:
        case psoe_thermostat::FAN_MODE_AUTO | 3:
            // Speed 3 has always shared the catalogue comment of speed 2.
            return QCoreApplication::translate(
                "ElementStore", "3", "Localized string for status speed2 fan mode type OFF-SPEED1-3");
        default:
            return QCoreApplication::translate(
                "ElementStore", "-", "Localized string for unknown status fan mode type OFF-SPEED1-3");
        }

    case psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF:
        // Here the flag does change the text, so the four combinations are separate cases: 1 reads
        // "MAN ON" and FAN_MODE_AUTO | 1 reads "AUTO ON". Speeds above 1 do not exist for this
        // type and read "-".
        switch (status) {
        case 0:
            return QCoreApplication::translate("ElementStore", "MAN OFF",
                "Localized string for status man-off fan mode type AUTO-MAN_ON-OFF");
        case 1:
            return QCoreApplication::translate(
                "ElementStore", "MAN ON", "Localized string for status man-on fan mode type AUTO-MAN_ON-OFF");
        case psoe_thermostat::FAN_MODE_AUTO:
            return QCoreApplication::translate("ElementStore", "AUTO OFF",
                "Localized string for status auto-off fan mode type AUTO-MAN_ON-OFF");
        case psoe_thermostat::FAN_MODE_AUTO | 1:
            return QCoreApplication::translate("ElementStore", "AUTO ON",
                "Localized string for status auto-on fan mode type AUTO-MAN_ON-OFF");
        default:
            return QCoreApplication::translate(
                "ElementStore", "-", "Localized string for unknown status fan mode type AUTO-MAN_ON-OFF");
        }

    case psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3:
        // Four speeds, each with and without the flag, make eight valid states. Speed 0 is worded
        // "OFF" and not "0" in both groups.
        switch (status) {
        case 0:
            return QCoreApplication::translate("ElementStore", "MAN OFF",
                "Localized string for status man-off fan mode type AUTO-MAN_OFF-SPEED1-3");
        case 1:
            return QCoreApplication::translate("ElementStore", "MAN 1",
                "Localized string for status man-speed1 fan mode type AUTO-MAN_OFF-SPEED1-3");
        case 2:
            return QCoreApplication::translate("ElementStore", "MAN 2",
                "Localized string for status man-speed2 fan mode type AUTO-MAN_OFF-SPEED1-3");
        case 3:
            return QCoreApplication::translate("ElementStore", "MAN 3",
                "Localized string for status man-speed3 fan mode type AUTO-MAN_OFF-SPEED1-3");
        case psoe_thermostat::FAN_MODE_AUTO:
            return QCoreApplication::translate("ElementStore", "AUTO OFF",
                "Localized string for status auto-off fan mode type AUTO-MAN_OFF-SPEED1-3");
        case psoe_thermostat::FAN_MODE_AUTO | 1:
            return QCoreApplication::translate("ElementStore", "AUTO 1",
                "Localized string for status auto-speed1 fan mode type AUTO-MAN_OFF-SPEED1-3");
        case psoe_thermostat::FAN_MODE_AUTO | 2:
            return QCoreApplication::translate("ElementStore", "AUTO 2",
                "Localized string for status auto-speed2 fan mode type AUTO-MAN_OFF-SPEED1-3");
        case psoe_thermostat::FAN_MODE_AUTO | 3:
            return QCoreApplication::translate("ElementStore", "AUTO 3",
                "Localized string for status auto-speed3 fan mode type AUTO-MAN_OFF-SPEED1-3");
        default:
            return QCoreApplication::translate("ElementStore", "-",
                "Localized string for unknown status fan mode type AUTO-MAN_OFF-SPEED1-3");
        }

    case psoe_thermostat::FAN_TYPE_AUTOMAN_SWITCH:
        // This type knows only who is in control, not a speed. The status has to be exactly 0 or
        // the bare flag; FAN_MODE_AUTO | 1, valid for the types above, reads "-" here.
        switch (status) {
        case 0:
            return QCoreApplication::translate(
                "ElementStore", "MAN", "Localized string for status man fan mode type AUTO-MAN");
        case psoe_thermostat::FAN_MODE_AUTO:
            return QCoreApplication::translate(
                "ElementStore", "AUTO", "Localized string for status auto fan mode type AUTO-MAN");
        default:
            return QCoreApplication::translate(
                "ElementStore", "-", "Localized string for unknown status fan mode type AUTO-MAN");
        }

    default:
        return QString();
    }
}

// Gives the label for one state of a switch, while onOffFunctionName names both states together.
// The parameter order is state first and type second, the reverse of the two status methods above;
// since bool and int convert into each other silently, swapped arguments would still compile.
QString ElementVocabulary::getLocalizedOnOffStatus(bool status, int type)
{
    switch (type) {
    case psoe_onoff::ELEMENT_ONOFF_TYPE_PRESENCE:
        return status ? QCoreApplication::translate(
                   "ElementStore", "In", "Control_Switch button label for 1 'presence'")
                      : QCoreApplication::translate(
                          "ElementStore", "Out", "Control_Switch button label for 0 'presence'");
    // For doors, windows, garages and shutters "on" means closed, so true gives "Close". The cases
    // stay separate because each has its own comment in the catalogue.
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DOOR:
        return status
            ? QCoreApplication::translate("ElementStore", "Close", "Control_Switch button label for 1 'door'")
            : QCoreApplication::translate("ElementStore", "Open", "Control_Switch button label for 0 'door'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_LOCK:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Lock", "Control_Switch button label for 1 'padlock'")
                      : QCoreApplication::translate(
                          "ElementStore", "Unlock", "Control_Switch button label for 0 'padlock'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_ALARM:
        return status
            ? QCoreApplication::translate(
                "ElementStore", "Alarm", "Control_Switch button label for 1 'alarm'")
            : QCoreApplication::translate("ElementStore", "Ok", "Control_Switch button label for 0 'alarm'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_WINDOW:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Close", "Control_Switch button label for 1 'window'")
                      : QCoreApplication::translate(
                          "ElementStore", "Open", "Control_Switch button label for 0 'window'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DOORLOCK:
        // A door lock's "on" opens the door.
        return status ? QCoreApplication::translate(
                   "ElementStore", "Open", "Control_Switch button label for 1 'doorlock'")
                      : QCoreApplication::translate(
                          "ElementStore", "Close", "Control_Switch button label for 0 'doorlock'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_GARAGE:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Close", "Control_Switch button label for 1 'garage'")
                      : QCoreApplication::translate(
                          "ElementStore", "Open", "Control_Switch button label for 0 'garage'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_ROOFWINDOW:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Close", "Control_Switch button label for 1 'window roof'")
                      : QCoreApplication::translate(
                          "ElementStore", "Open", "Control_Switch button label for 0 'window roof'");
    // True is day and false is night. The day/night function of weather stations has a table row
    // of its own and does not pass through here.
    case psoe_onoff::ELEMENT_ONOFF_TYPE_DAYNIGHT:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Day", "Control_Switch button label for 1 'day/night'")
                      : QCoreApplication::translate(
                          "ElementStore", "Night", "Control_Switch button label for 0 'day/night'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN:
        return status ? QCoreApplication::translate(
                   "ElementStore", "Close", "Control_Switch button label for 1 'up/down'")
                      : QCoreApplication::translate(
                          "ElementStore", "Open", "Control_Switch button label for 0 'up/down'");
    case psoe_onoff::ELEMENT_ONOFF_TYPE_RGB_WHITE_COLOR:
        return status ? QCoreApplication::translate(
                   "ElementStore", "White", "Control_Switch button label for 1 'rgb white'")
                      : QCoreApplication::translate(
                          "ElementStore", "Colour", "Control_Switch button label for 0 'rgb color'");
    // Also reached by type values that have no case, so unlike the mode and fan names this method
    // never reports an unknown type; it falls back to "On" and "Off".
    default:
        return status
            ? QCoreApplication::translate("ElementStore", "On", "Control_Switch button default label for 1")
            : QCoreApplication::translate("ElementStore", "Off", "Control_Switch button default label for 0");
    }
}

// Searches the element's function map backwards, from the assigned item to the function key. The
// key is returned exactly as the map holds it, without passing through the table, so weather keys
// and keys the table does not know come back unchanged. An empty string means a null element or no
// match.
QString ElementVocabulary::functionKeyOfItem(const ps_object_element_t* element, const QString& functionId)
{
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    // A QMap is walked in ascending key order, so if one item is assigned to several functions,
    // the alphabetically first key wins: between "position" and "updown" the answer is "position".
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        // The values are variants, so both sides are compared as text. An empty functionId would
        // match the first function whose value has an empty text, so callers should pass a real
        // id.
        if (it.value().toString() == functionId)
            return it.key();
    }
    return QString();
}
