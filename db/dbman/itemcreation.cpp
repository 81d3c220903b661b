/*
 * Creates, rewrites and drops the items behind an element's functions, driven by tables: a row
 * names an element kind, a condition on its flags and thermostat types, and the functions whose
 * items are wanted or must go. autoCreateItems walks the tables, first taking out functions the
 * options no longer allow, then creating missing items one by one and waiting for the core's
 * answer to each. The element's function_map, from function key to item key, is the state these
 * steps share. Obsolete items leave only the local store; their keys go back to the caller.
 */
#include "itemcreation.h"

#include "dbman.h"
#include "itemnames.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/elements/psoe_music.h>
#include <database/persistent/objects/elements/psoe_raffstore.h>
#include <database/persistent/objects/elements/psoe_rgb.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <vector>

using namespace database::persistent::objects;
using Element = ps_object_element_t;
using F = ElementVocabulary::ElementFunctionEnum;

namespace {

// --- The rules per kind --------------------------------------------------------

// Thermostat operation-mode and fan types a row applies to, one bit per type;
// a type no bit names (a value from a newer project) counts as bit 15.
constexpr unsigned kAnyType = 0xFFFFu;

// Type 4 gives 0x0010, while 15, 20 and -1 all give 0x8000. The range test also keeps the shift
// defined, which it would not be for a negative or too large count.
constexpr unsigned typeBit(int type)
{
    return type >= 0 && type < 15 ? 1u << type : 1u << 15;
}

// The fold needs at least one type, as | has no value for an empty pack. oneOf(3, 4, 5) is 0x0008
// | 0x0010 | 0x0020 = 0x0038.
template <typename... T>
constexpr unsigned oneOf(T... types)
{
    return (typeBit(types) | ...);
}

// except(0, 4) is 0xFFFF & ~0x0011 = 0xFFEE. Bit 15 stays set, so a type outside 0 to 14 matches
// such a row, but not a oneOf row built from types within that range.
template <typename... T>
constexpr unsigned except(T... types)
{
    return kAnyType & ~oneOf(types...);
}

// The four conditions must hold together, and a default one holds for every element. In the short
// form When { a, b } the flags of a are required and those of b forbidden.
struct When
{
    unsigned allOf = 0; // flag bits that must all be set
    unsigned noneOf = 0; // flag bits that must all be clear
    unsigned opmTypes = kAnyType;
    unsigned fanTypes = kAnyType;
};

struct Options
{
    unsigned flags = 0;
    int opmType = 0;
    int fanType = 0;

    bool match(const When& when) const
    {
        // An empty flag mask asks nothing, since flags & 0 is 0. A type passes when its single bit
        // lies in the mask: fan type 4 (0x0010) fits oneOf(2, 4), which is 0x0014.
        return (flags & when.allOf) == when.allOf && (flags & when.noneOf) == 0
            && (typeBit(opmType) & when.opmTypes) && (typeBit(fanType) & when.fanTypes);
    }
};

// Only a thermostat has the two types. For the other kinds they stay 0, so their rows must leave
// the type masks at kAnyType.
Options optionsOf(const Element* element)
{
    Options options;
    options.flags = unsigned(element->getFlags());
    if (const auto* thermostat = qobject_cast<const psoe_thermostat*>(element)) {
        options.opmType = thermostat->getOpm_type();
        options.fanType = thermostat->getFan_type();
    }
    return options;
}

// The values are the element's own type numbers, so the kind of a row can be compared directly
// with getTypeEnum().
enum Kind
{
    ONOFF = Element::ELEMENT_TYPE_ONOFF,
    DIMMER = Element::ELEMENT_TYPE_DIMMER,
    RGB = Element::ELEMENT_TYPE_RGB,
    SHUTTER = Element::ELEMENT_TYPE_SHUTTER_UPDOWN,
    SHUTTER_PERCENT = Element::ELEMENT_TYPE_SHUTTER_PERCENT,
    THERMOSTAT = Element::ELEMENT_TYPE_THERMOSTAT,
    MUSIC = Element::ELEMENT_TYPE_MUSIC,
    SLIDER = Element::ELEMENT_TYPE_CUSTOM_SLIDER,
    SCENE = Element::ELEMENT_TYPE_SCENARIO,
    BLIND = Element::ELEMENT_TYPE_RAFFSTORE,
    BUTTON = Element::ELEMENT_TYPE_COMMAND_BUTTON,
};

// These masks come from different classes, so a bit has its meaning only within its own kind: test
// the kind of a row before its condition, as the loops below do. kLockUi belongs to the common
// element class and is tested for every supported kind.
constexpr unsigned kLockUi = Element::ELEMENT_FLAG_ENABLE_LOCK_UI;
constexpr unsigned kRgbMode = psoe_rgb::RGB_FLAG_RGB_DPT_MODE;
constexpr unsigned kRgbDimming = psoe_rgb::RGB_FLAG_ENABLE_DIMMING;
constexpr unsigned kRgbWhite = psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE;
constexpr unsigned kMusicTrack = psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS;
constexpr unsigned kMusicNextPrev = psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV;
constexpr unsigned kMusicVolume = psoe_music::MUSIC_FLAG_ENABLE_VOLUME;
constexpr unsigned kBlindStepLam = psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE;
constexpr unsigned kBlindPos = psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS;
constexpr unsigned kBlindPosLam = psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE;
constexpr unsigned kKnxScene = psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO;
constexpr unsigned kOpmBits = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS;
constexpr unsigned kSharedSp = psoe_thermostat::THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL;
constexpr unsigned kHeatCoolSp = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL;
constexpr unsigned kSpCalc = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC;
constexpr unsigned kHeatCoolStatus = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS;
constexpr unsigned kWinSum = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM;
constexpr unsigned kHumidity = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY;
constexpr unsigned kSpOffset = psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET;

constexpr When always {};
// Flags joined with | must all be set here and all be clear in without: with(kHeatCoolStatus |
// kWinSum) needs both. An "either of them" therefore takes two rows.
constexpr When with(unsigned flags) { return When { flags, 0, kAnyType, kAnyType }; }
constexpr When without(unsigned flags) { return When { 0, flags, kAnyType, kAnyType }; }
constexpr When opm(unsigned types, unsigned flags = 0) { return When { flags, 0, types, kAnyType }; }
constexpr When fan(unsigned types) { return When { 0, 0, kAnyType, types }; }

// One item that an element of this kind needs while the condition matches. The number in indexes,
// not the two flags, decides how many index values a new item takes: the up/down row of a shutter
// has status false but 2 indexes, so its new item still gets the second as status. The flags count
// when an item is rewritten or an index is missing.
struct FunctionRow
{
    int kind;
    F function;
    When when;
    const char* type; // the default, for a row whose type the run options choose
    const char* typeformat;
    bool command;
    bool status;
    int indexes; // taken from the block; the first of two is the command
    bool typeFromRunOptions = false;
    bool rewriteHeld = false; // an item the map holds already is made anew
};

// In creation order per kind.
const FunctionRow kFunctionRows[] = {
    { ONOFF, F::ELEMENT_FUNCTION_ONOFF, always, "dtp_1", "001", true, true, 2 },
    { DIMMER, F::ELEMENT_FUNCTION_ONOFF, always, "dtp_1", "001", true, true, 2 },
    { DIMMER, F::ELEMENT_FUNCTION_DIMMING, always, "dtp_5", "001", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_ONOFF, always, "dtp_1", "001", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_COLOR_RGB, with(kRgbMode), "dtp_232", "600", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_COLORRED, without(kRgbMode), "dtp_5", "010", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_COLORGREEN, without(kRgbMode), "dtp_5", "010", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_COLORBLUE, without(kRgbMode), "dtp_5", "010", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_DIMMING, with(kRgbDimming), "dtp_5", "001", true, true, 2 },
    { RGB, F::ELEMENT_FUNCTION_COLORWHITE, with(kRgbWhite), "dtp_5", "001", true, true, 2 },
    { SHUTTER, F::ELEMENT_FUNCTION_SHUTTERUPDOWN, always, "dtp_1", "008", true, false, 2 },
    { SHUTTER, F::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, always, "dtp_1", "007", true, false, 1 },
    { SHUTTER_PERCENT, F::ELEMENT_FUNCTION_SHUTTERUPDOWN, always, "dtp_1", "008", true, false, 2 },
    { SHUTTER_PERCENT, F::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, always, "dtp_1", "007", true, false, 1 },
    { SHUTTER_PERCENT, F::ELEMENT_FUNCTION_SHUTTERPOS, always, "dtp_5", "001", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_TEMPERATURE, always, "dtp_9", "001", false, true, 1 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_HUMIDITY, with(kHumidity), "dtp_9", "007", false, true, 1 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM, opm(except(0, 4)), "dtp_5", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, opm(oneOf(4)), "dtp_1", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, opm(oneOf(1), kOpmBits), "dtp_1", "", true, true, 2, false,
        true },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, opm(except(0), kOpmBits), "dtp_1", "", true, true, 2, false,
        true },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, opm(except(0), kOpmBits), "dtp_1", "", true, true, 2, false,
        true },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, opm(except(0), kOpmBits), "dtp_1", "", true, true, 2, false,
        true },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF, opm(except(0), kOpmBits), "dtp_1", "", true, true, 2, false,
        true },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_SP_CALC, with(kSpCalc), "dtp_9", "001", false, true, 1 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, fan(oneOf(3, 4, 5)), "dtp_1", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_FAN_SPEED, fan(oneOf(2, 4)), "dtp_5", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_FAN_ONOFF, fan(oneOf(1, 3)), "dtp_1", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_SP_OFFSET, with(kSpOffset), "dtp_6", "010", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_WINSUM, with(kWinSum), "dtp_1", "", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, with(kHeatCoolStatus), "dtp_1", "", false, true, 1 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF, with(kHeatCoolStatus | kWinSum), "dtp_1", "", false, true,
        1 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_SP_SHARED, with(kHeatCoolSp | kSharedSp), "dtp_9", "001", true, true, 2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_SP_HEATING, When { kHeatCoolSp, kSharedSp }, "dtp_9", "001", true, true,
        2 },
    { THERMOSTAT, F::ELEMENT_FUNCTION_THERMO_SP_COOLING, When { kHeatCoolSp, kSharedSp }, "dtp_9", "001", true, true,
        2 },
    { MUSIC, F::ELEMENT_FUNCTION_PLAYPAUSE, always, "dtp_1", "", true, true, 2 },
    { MUSIC, F::ELEMENT_FUNCTION_VOLUME, with(kMusicVolume), "dtp_5", "001", true, true, 2 },
    { MUSIC, F::ELEMENT_FUNCTION_NEXT, with(kMusicNextPrev), "dtp_1", "", true, false, 1 },
    { MUSIC, F::ELEMENT_FUNCTION_PREV, with(kMusicNextPrev), "dtp_1", "", true, false, 1 },
    { MUSIC, F::ELEMENT_FUNCTION_TRACKTITLE, with(kMusicTrack), "dtp_16", "", false, true, 1 },
    { MUSIC, F::ELEMENT_FUNCTION_TRACKINTERPRET, with(kMusicTrack), "dtp_16", "", false, true, 1 },
    { SLIDER, F::ELEMENT_FUNCTION_CUSTOMVALUE, always, "dtp_5", "001", true, true, 2, true },
    { SCENE, F::ELEMENT_FUNCTION_KNXSCENARIO, with(kKnxScene), "dtp_18", "001", true, false, 1 },
    { BLIND, F::ELEMENT_FUNCTION_SHUTTERUPDOWN, always, "dtp_1", "008", true, false, 2 },
    { BLIND, F::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, always, "dtp_1", "007", true, false, 1 },
    { BLIND, F::ELEMENT_FUNCTION_SHUTTERPOS, with(kBlindPos), "dtp_5", "001", true, true, 2 },
    { BLIND, F::ELEMENT_FUNCTION_LAMELLAE_UPDOWN, with(kBlindStepLam), "dtp_1", "008", true, false, 2 },
    { BLIND, F::ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP, with(kBlindStepLam), "dtp_1", "007", true, false, 1 },
    { BLIND, F::ELEMENT_FUNCTION_LAMELLAE_POS, with(kBlindPosLam), "dtp_5", "001", true, true, 2 },
    { BUTTON, F::ELEMENT_FUNCTION_CUSTOMVALUE, always, "dtp_1", "001", true, false, 1, true },
};

// Kinds whose new elements take the indexes of all their rows in one
// request; an on/off element asks for its two itself.
const int kBlockKinds[] = { DIMMER, RGB, SHUTTER, SHUTTER_PERCENT, THERMOSTAT, MUSIC, SLIDER, SCENE, BLIND, BUTTON };

// The counterpart of the function rows: what must leave the map while the condition matches. A
// condition changed in one table needs its opposite changed in the other, or a held item outlives
// its option, or is dropped and made again on each edit. The cooling on/off item, for example, is
// created only with both kHeatCoolStatus and kWinSum, so the loss of either flag has a row that
// removes it.
struct RemovalRow
{
    int kind;
    When when;
    std::vector<F> functions;
};

// Applied to an element that comes with a function map.
const std::vector<RemovalRow> kRemovalRows = {
    { RGB, with(kRgbMode), { F::ELEMENT_FUNCTION_COLORRED, F::ELEMENT_FUNCTION_COLORGREEN, F::ELEMENT_FUNCTION_COLORBLUE } },
    { RGB, without(kRgbMode), { F::ELEMENT_FUNCTION_COLOR_RGB } },
    { RGB, without(kRgbDimming), { F::ELEMENT_FUNCTION_DIMMING } },
    { RGB, without(kRgbWhite), { F::ELEMENT_FUNCTION_COLORWHITE } },
    { MUSIC, without(kMusicVolume), { F::ELEMENT_FUNCTION_VOLUME } },
    { MUSIC, without(kMusicNextPrev), { F::ELEMENT_FUNCTION_NEXT, F::ELEMENT_FUNCTION_PREV } },
    { MUSIC, without(kMusicTrack), { F::ELEMENT_FUNCTION_TRACKTITLE, F::ELEMENT_FUNCTION_TRACKINTERPRET } },
    { BLIND, without(kBlindPos), { F::ELEMENT_FUNCTION_SHUTTERPOS } },
    { BLIND, without(kBlindStepLam), { F::ELEMENT_FUNCTION_LAMELLAE_UPDOWN, F::ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP } },
    { BLIND, without(kBlindPosLam), { F::ELEMENT_FUNCTION_LAMELLAE_POS } },
    { SCENE, without(kKnxScene), { F::ELEMENT_FUNCTION_KNXSCENARIO } },
    { THERMOSTAT, without(kHumidity), { F::ELEMENT_FUNCTION_HUMIDITY } },
    { THERMOSTAT, opm(oneOf(0)), { F::ELEMENT_FUNCTION_THERMO_OPM } },
    { THERMOSTAT, opm(oneOf(0)),
        { F::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
            F::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
            F::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF } },
    { THERMOSTAT, without(kOpmBits),
        { F::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
            F::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, F::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
            F::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF } },
    { THERMOSTAT, opm(except(1)), { F::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO } },
    { THERMOSTAT, opm(except(4)), { F::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON } },
    { THERMOSTAT, without(kSpCalc), { F::ELEMENT_FUNCTION_THERMO_SP_CALC } },
    { THERMOSTAT, fan(except(3, 4, 5)), { F::ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN } },
    { THERMOSTAT, fan(except(2, 4)), { F::ELEMENT_FUNCTION_THERMO_FAN_SPEED } },
    { THERMOSTAT, fan(except(1, 3)), { F::ELEMENT_FUNCTION_THERMO_FAN_ONOFF } },
    { THERMOSTAT, without(kSpOffset), { F::ELEMENT_FUNCTION_THERMO_SP_OFFSET } },
    { THERMOSTAT, When { kWinSum, kHeatCoolStatus },
        { F::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, F::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF } },
    { THERMOSTAT, without(kWinSum), { F::ELEMENT_FUNCTION_THERMO_WINSUM, F::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF } },
    { THERMOSTAT, without(kWinSum | kHeatCoolStatus), { F::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF } },
    { THERMOSTAT, without(kHeatCoolSp),
        { F::ELEMENT_FUNCTION_THERMO_SP_SHARED, F::ELEMENT_FUNCTION_THERMO_SP_HEATING,
            F::ELEMENT_FUNCTION_THERMO_SP_COOLING } },
    { THERMOSTAT, When { kHeatCoolSp, kSharedSp }, { F::ELEMENT_FUNCTION_THERMO_SP_SHARED } },
    { THERMOSTAT, with(kHeatCoolSp | kSharedSp),
        { F::ELEMENT_FUNCTION_THERMO_SP_COOLING, F::ELEMENT_FUNCTION_THERMO_SP_HEATING } },
};

// The item of "lock_ui" takes one status index of its own, for every kind.
const FunctionRow kLockRow { -1, F::ELEMENT_FUNCTION_LOCK_UI, with(kLockUi), "dtp_1", "003", false, true, 1 };

// Upper end of the range check in autoCreateItems, which relies on no supported kind having a
// higher number than the button. A kind inside the range that has no rows passes the check and
// gets at most a lock item.
constexpr int kLastKindWithItems = Element::ELEMENT_TYPE_COMMAND_BUTTON;

QString functionKey(int function)
{
    return ElementStore::getFunctionKey(function);
}

// The item key the map holds for a function, "" when none.
QString heldItem(const Element* element, int function)
{
    // A missing entry is an invalid QVariant and reads as "", so a function without an entry and
    // one with an empty key are treated alike.
    return element->getFunction_map().value(functionKey(function)).toString();
}

// Invalid and empty entries are skipped. A key that two functions share comes twice, so a caller
// that needs each key once must drop the repeats.
QStringList itemKeysOf(const QVariantMap& map)
{
    QStringList keys;
    for (const QVariant& value : map) {
        const QString key = value.toString();
        if (value.isValid() && !key.isEmpty())
            keys.append(key);
    }
    return keys;
}

} // namespace

DbManItems::DbManItems(DbMan* owner)
    : m_owner(owner)
{
}

// Only the first room gives the prefix. Without a store, a room or a room element under that key
// the result is empty, which is no error: the item name is then built with an empty prefix.
QString DbManItems::roomPrefix(const Element* element) const
{
    ElementStore* store = m_owner->element_store();
    if (!element || !store || element->getRooms().isEmpty())
        return QString();
    const Element* room = store->getElementByKey(element->getRooms().constFirst());
    if (!room)
        return QString();
    return dbman::itemRoomPrefix(room->getName());
}

QString DbManItems::functionItemName(const QString& prefix, Element* element, int function)
{
    return dbman::functionItemName(prefix, element->getName(), ElementStore::getLocalizedFunctionName(function, element));
}

// Collects the status and command indexes of the items the element holds, to be handed to
// getNextBaosIndexes with a request. The map is read afresh on each call, so items made by earlier
// rows count once the store has them, and functions already removed no longer do. Keys without an
// item are skipped.
QStringList DbManItems::neighbourIndexes(const Element* element) const
{
    QStringList indexes;
    ItemStore* store = m_owner->item_store();
    if (!store)
        return indexes;
    const QVariantMap map = element->getFunction_map();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const ps_object_item_t* item = store->getModel()->getInstanceByKey(it.value().toString());
        if (!item)
            continue;
        if (!item->getStatus().isEmpty())
            indexes.append(item->getStatus());
        if (!item->getCommand().isEmpty())
            indexes.append(item->getCommand());
    }
    return indexes;
}

// Takes the function out of the element and its item out of the local store, and returns the
// item's key for the caller's list of obsolete items. The list is empty when the function has no
// entry or an empty one; an empty entry is removed all the same.
QStringList DbManItems::removeElementFunction(Element* element, int function)
{
    if (!element)
        return QStringList();
    const QString key = functionKey(function);
    QVariantMap map = element->getFunction_map();
    if (!map.contains(key))
        return QStringList();
    // The change is made on a local map, so it reaches the element only through the setProperty
    // that follows.
    const QString itemKey = map.take(key).toString();
    element->setProperty("function_map", map);
    if (itemKey.isEmpty())
        return QStringList();
    // Local only: the core keeps the item until the caller deletes it, and
    // a failed creation fetches it back; so its key is not given to a new
    // item of this call, which would overwrite it at the core.
    if (ItemStore* store = m_owner->item_store()) {
        store->removeInstance(itemKey);
        store->getModel()->holdId(itemKey);
    }
    return QStringList { itemKey };
}

// Waits until each key has been taken off the pending list, and returns false on a timeout, a
// rebuilt store or the end of the program. pending is a function and not a pointer because events
// run meanwhile and the list can vanish, so it is asked anew at each use. Call this right after
// the request, before events run again: a key answered earlier would be listed once more and wait
// for a second answer.
bool DbManItems::waitForKeys(
    DbMan* owner, const std::function<QStringList*()>& pending, QStringList keys, const QString& operation)
{
    // Empty keys name nothing to wait for, so a list of only such keys succeeds at once.
    keys.removeAll(QString());
    keys.removeDuplicates();
    if (keys.isEmpty())
        return true;
    // The sender may have listed its key already, as autoCreateItemDetail does, so a key is added
    // only when it is not there yet.
    if (QStringList* list = pending()) {
        for (const QString& key : qAsConst(keys)) {
            if (!list->contains(key))
                list->append(key);
        }
    }
    // With the list gone, all keys count as open, so a rebuilt store is not mistaken for an answer
    // to them.
    auto open = [&]() -> QStringList {
        QStringList* list = pending();
        if (!list)
            return keys;
        QStringList left;
        for (const QString& key : qAsConst(keys)) {
            if (list->contains(key))
                left.append(key);
        }
        return left;
    };
    // One deadline covers all the keys together, not one for each.
    const QDeadlineTimer deadline(owner->responseTimeout());
    QStringList left = open();
    bool ending = false;
    while (!left.isEmpty() && pending() && !deadline.hasExpired() && !ending) {
        // The answers arrive queued from the network manager's thread; the
        // user's input and the timers go on meanwhile.
        ending = !DbMan::waitStep(qMin<qint64>(deadline.remainingTime(), 10));
        // Read again after each step, so an answer that came during the last one counts even if
        // the deadline has passed by then.
        left = open();
    }
    if (left.isEmpty())
        return true;

    // Keys given up leave the list, so that none stays pending with no one waiting for it.
    if (QStringList* list = pending()) {
        for (const QString& key : qAsConst(left))
            list->removeAll(key);
    }
    // The program is ending: no one is left to tell.
    if (ending)
        return false;
    const QString text = pending()
        ? QStringLiteral("No answer of the core for %1 within %2 ms").arg(left.join(QLatin1Char(',')),
            QString::number(owner->responseTimeout()))
        : QStringLiteral("The store was rebuilt while waiting for %1").arg(left.join(QLatin1Char(',')));
    qWarning().noquote() << operation << text;
    TLOGF(utility::logs::LOG_ERROR, operation, text);
    emit owner->dbError(QCoreApplication::translate("DbMan", "The panel did not answer in time. Please try again.",
                            "Error: the core did not answer a request within the time limit"),
        DbMan::DBMAN_ERROR_UNKNOWN);
    return false;
}

bool DbManItems::waitForItem(const QString& key)
{
    ItemStore* store = m_owner->item_store();
    // QPointer turns null when the model is deleted while events run; a plain pointer would dangle
    // and could even equal the address of a new model.
    QPointer<ItemModel> model = store ? store->getModel() : nullptr;
    DbMan* owner = m_owner;
    // A rebuilt store has another model: the wait on this one fails.
    return waitForKeys(
        m_owner,
        [owner, model]() {
            ItemStore* now = owner->item_store();
            return model && now && now->getModel() == model ? &model->pendingSetKeys : nullptr;
        },
        QStringList { key }, QStringLiteral("autoCreateItems"));
}

// Ends a failed autoCreateItems. The obsolete items, dropped only locally, are fetched back, and
// the returned keys are those this run added: with a and b in the map at entry and b and c now, it
// returns c. mapAtEntry serves only this comparison and is not written back to the element.
QStringList DbManItems::failCreation(
    Element* element, const QVariantMap& mapAtEntry, const QStringList& obsolete, bool* ok)
{
    *ok = false;
    m_owner->getItemsWaitResponse(obsolete);
    const QStringList before = itemKeysOf(mapAtEntry);
    QStringList created;
    for (const QString& key : itemKeysOf(element->getFunction_map())) {
        if (!before.contains(key) && !created.contains(key))
            created.append(key);
    }
    return created;
}

// What the result means depends on ok. With true it lists items the element no longer names, to be
// deleted once the element itself has been changed; with false it lists the items this run had put
// into the map before the failure, which may be none. Events run during the waits, so the element
// must live until the call returns.
QStringList DbManItems::autoCreateItems(Element* element, bool* ok)
{
    // Lets the code below write through ok without asking whether the caller passed one.
    bool unused = false;
    if (!ok)
        ok = &unused;
    *ok = false;
    ItemStore* itemStore = m_owner->item_store();
    if (!element || !itemStore)
        return QStringList();
    const int kind = element->getTypeEnum();
    // Checked before anything leaves the local store: an unsupported kind
    // changes nothing.
    if (kind < 0 || kind > kLastKindWithItems) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("autoCreateItems"),
            QStringLiteral("Unknown element type, aborting auto creation of item"));
        return QStringList();
    }
    ItemModel* model = itemStore->getModel();
    // Taken before the first removal, because failCreation tells new keys from old ones by it.
    const QVariantMap mapAtEntry = element->getFunction_map();
    const QString prefix = roomPrefix(element);
    const Options options = optionsOf(element);
    QStringList obsolete;

    if (!options.match(kLockRow.when))
        obsolete += removeElementFunction(element, F::ELEMENT_FUNCTION_LOCK_UI);

    // Asked after the lock was removed: an element that held nothing but a lock which is now off
    // counts as new and can get its block.
    const bool newElement = element->getFunction_map().isEmpty();
    QStringList block;
    int position = 0;
    if (newElement && std::find(std::begin(kBlockKinds), std::end(kBlockKinds), kind) != std::end(kBlockKinds)) {
        // Adds up the same rows, under the same condition, that the creation loop walks, so the
        // block fits exactly: a dimmer needs 2 + 2 = 4, a percent shutter 2 + 1 + 2 = 5. The
        // lock's index is not part of it and is asked for at the end.
        int size = 0;
        for (const FunctionRow& row : kFunctionRows) {
            if (row.kind == kind && options.match(row.when))
                size += row.indexes;
        }
        if (size > 0) {
            block = model->getNextBaosIndexes(size, true, neighbourIndexes(element));
            // A shortage ends the call here, before the first item is created.
            if (block.size() < size)
                return failCreation(element, mapAtEntry, obsolete, ok);
        }
    }
    // Removal comes before creation, so the indexes of leaving items are no longer among the
    // neighbours given for the new ones.
    if (!newElement) {
        for (const RemovalRow& row : kRemovalRows) {
            if (row.kind != kind || !options.match(row.when))
                continue;
            for (F function : row.functions)
                obsolete += removeElementFunction(element, function);
        }
    }

    const QVariantMap runoptions = element->getRunoptions();
    for (const FunctionRow& row : kFunctionRows) {
        if (row.kind != kind || !options.match(row.when))
            continue;
        // A held item is left alone unless its row asks for a rewrite. Then no index is taken here
        // and command and status go on empty, as autoCreateItemDetail keeps the ones the item has.
        const bool held = !heldItem(element, row.function).isEmpty();
        if (held && !row.rewriteHeld)
            continue;
        QString command;
        QString status;
        if (!held) {
            QStringList taken;
            // Rows of a new element cut their share from the block in order: a dimmer's on/off
            // gets places 0 and 1, its dimming 2 and 3. Without a block, as for an on/off element
            // or one that already has functions, the sum exceeds a size of 0 and the row makes its
            // own request.
            if (position + row.indexes <= block.size()) {
                taken = block.mid(position, row.indexes);
                position += row.indexes;
            } else {
                taken = model->getNextBaosIndexes(row.indexes, true, neighbourIndexes(element));
                if (taken.size() < row.indexes)
                    return failCreation(element, mapAtEntry, obsolete, ok);
            }
            if (row.indexes == 2) {
                command = taken.at(0);
                status = taken.at(1);
            } else if (row.command) {
                command = taken.at(0);
            } else {
                status = taken.at(0);
            }
        }
        QString type = QString::fromLatin1(row.type);
        QString typeformat = QString::fromLatin1(row.typeformat);
        // loadBaosItemType writes these two options from the assigned item; where one is absent,
        // the value of the row stands.
        if (row.typeFromRunOptions) {
            const QString key = functionKey(row.function);
            type = runoptions.value(QStringLiteral("%1_item_type").arg(key), type).toString();
            typeformat = runoptions.value(QStringLiteral("%1_item_typeformat").arg(key), typeformat).toString();
        }
        // The wait is reached only when the creation worked, and its key is the one
        // createFunctionItem has just put into the map. As each item is answered before the next
        // row starts, at most one is still open when the call fails.
        if (!createFunctionItem(element, row.function, type, typeformat, row.command, row.status, command, status,
                prefix)
            || !waitForItem(heldItem(element, row.function)))
            return failCreation(element, mapAtEntry, obsolete, ok);
    }

    if (options.match(kLockRow.when) && heldItem(element, kLockRow.function).isEmpty()) {
        // A lock without an index to spare is left out; the element still works.
        const QStringList taken = model->getNextBaosIndexes(1, true, neighbourIndexes(element));
        if (!taken.isEmpty()) {
            // Unlike a shortage of indexes, a failed creation or a missing answer for the lock
            // still fails the whole call.
            if (!createFunctionItem(element, kLockRow.function, QString::fromLatin1(kLockRow.type),
                    QString::fromLatin1(kLockRow.typeformat), kLockRow.command, kLockRow.status, QString(),
                    taken.constFirst(), prefix)
                || !waitForItem(heldItem(element, kLockRow.function)))
                return failCreation(element, mapAtEntry, obsolete, ok);
        }
    }

    obsolete.removeAll(QString());
    // An item that a removed function shared with a remaining one is still named by the element,
    // so it must not reach the caller as one to delete.
    for (const QString& key : itemKeysOf(element->getFunction_map()))
        obsolete.removeAll(key);
    obsolete.removeDuplicates();
    *ok = true;
    return obsolete;
}

// Three cases: a key that names an item rewrites that item under the same key; an empty key adds a
// new item and fetches the flagged indexes that were not given; a key that names no item adds one
// with the indexes as they are. Returns the key of the item, or "" when a store is missing,
// indexes run out or the adding gives no key. It does not wait for the core.
QString DbManItems::autoCreateItemDetail(const QString& key, const QString& name, const QString& idDriver,
    const QString& type, const QString& typeformat, bool commandFlag, bool statusFlag, const QString& command,
    const QString& status)
{
    ItemStore* store = m_owner->item_store();
    DriverStore* drivers = m_owner->driver_store();
    if (!store || !drivers)
        return QString();
    ItemModel* model = store->getModel();
    QString commandIndex = command;
    QString statusIndex = status;
    const ps_object_item_t* existing = key.isEmpty() ? nullptr : model->getInstanceByKey(key);
    const bool rewrite = existing != nullptr;
    bool commandMissing = false;
    bool statusMissing = false;
    if (rewrite) {
        // The item's own index wins over the given one, so addresses in use survive a rewrite: an
        // item with status 12 keeps 12 even when 40 is passed. With the flag false the index is
        // cleared.
        statusIndex = !statusFlag ? QString() : !existing->getStatus().isEmpty() ? existing->getStatus() : statusIndex;
        commandIndex
            = !commandFlag ? QString() : !existing->getCommand().isEmpty() ? existing->getCommand() : commandIndex;
        statusMissing = statusFlag && statusIndex.isEmpty();
        commandMissing = commandFlag && commandIndex.isEmpty();
    } else if (key.isEmpty()) {
        statusMissing = statusFlag && statusIndex.isEmpty();
        commandMissing = commandFlag && commandIndex.isEmpty();
    }
    // A key that names no item: added anew with the indexes as given.

    const int missing = int(commandMissing) + int(statusMissing);
    // Both sides are asked for in one request, so a shortage leaves neither half filled.
    if (missing > 0) {
        const QStringList taken = model->getNextBaosIndexes(missing, true, QStringList());
        if (taken.size() < missing) {
            const QString text = rewrite
                ? QStringLiteral("Not possible to generate item, since not possible to get %1 free BAOS index values")
                : QStringLiteral(
                    "Not possible to generate items, since not possible to get %1 free BAOS index values");
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("autoCreateItemDetail"), text.arg(missing));
            return QString();
        }
        // The command takes the first value: with 7 and 8 fetched, it gets 7 and the status 8. If
        // only the status is missing, next is still 0 and the status gets the single value.
        int next = 0;
        if (commandMissing)
            commandIndex = taken.at(next++);
        if (statusMissing)
            statusIndex = taken.at(next);
    }

    // A rewrite fills a whole new object as well, so the item handed on has an empty description,
    // tracking off and flags 0, whatever the existing one held.
    auto* item = new ps_object_item_t();
    item->setProperty("id_driver", idDriver);
    item->setProperty("name", name);
    item->setProperty("description", QString());
    item->setProperty("enabled", true);
    item->setProperty("command", commandIndex);
    item->setProperty("status", statusIndex);
    // Feedback follows the status index and falls back to the command for an item without one.
    item->setProperty("feedback", statusIndex.isEmpty() ? commandIndex : statusIndex);
    item->setProperty("type", type);
    item->setProperty("typeformat", typeformat);
    item->setProperty(
        "interpreter", drivers->getInterpreterForDpt(DriverStore::DRIVER_TYPE_BAOS, type, typeformat));
    item->setProperty("tracking", false);
    item->setProperty("flags", 0);

    QString result;
    if (rewrite) {
        result = key;
        // updateItem leaves the object to this method, so it is released here, while addItem
        // releases it itself.
        m_owner->updateItem(key, item);
        item->deleteLater();
    } else {
        result = m_owner->addItem(item); // releases the item
    }
    if (result.isEmpty())
        return QString();
    // Listed before control returns to the event loop, so the queued answer finds the key there.
    // That is what lets waitForItem be called after this method has returned.
    if (!model->pendingSetKeys.contains(result))
        model->pendingSetKeys.append(result);
    return result;
}

// Passes the held item's key on, so a function that has an item gets it rewritten in place and one
// without gets a new item. The map is changed only on success, so a failed creation adds no key
// that failCreation would report.
bool DbManItems::createFunctionItem(Element* element, int function, const QString& type, const QString& typeformat,
    bool commandFlag, bool statusFlag, const QString& command, const QString& status, const QString& prefix)
{
    if (!element)
        return false;
    const QString key = functionKey(function);
    const QString result = autoCreateItemDetail(heldItem(element, function), functionItemName(prefix, element, function),
        DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")), type, typeformat,
        commandFlag, statusFlag, command, status);
    if (result.isEmpty())
        return false;
    QVariantMap map = element->getFunction_map();
    map.insert(key, result);
    element->setProperty("function_map", map);
    return true;
}

// Copies the type of the item assigned to a slider's or button's custom value into the run
// options, where autoCreateItems looks when it makes that item anew. Without this, a new item
// would fall back to the default type of its row. If no item is assigned or found, the options
// stay as they were.
void DbManItems::loadBaosItemType(QObject* object, int function)
{
    auto* element = qobject_cast<Element*>(object);
    if (!element) {
        qCritical("Cast element pointer to element generic class failed, aborting updating baos item type");
        return;
    }
    const int kind = element->getTypeEnum();
    // These two kinds, with this function, are the rows marked typeFromRunOptions; for others the
    // options would not be read by autoCreateItems.
    if ((kind != Element::ELEMENT_TYPE_CUSTOM_SLIDER && kind != Element::ELEMENT_TYPE_COMMAND_BUTTON)
        || function != F::ELEMENT_FUNCTION_CUSTOMVALUE)
        return;
    const QString key = functionKey(function);
    const QString itemKey = heldItem(element, function);
    if (itemKey.isEmpty()) {
        qWarning().noquote() << "No item assigned to function " + key + " aborting updating baos item type";
        return;
    }
    ItemStore* store = m_owner->item_store();
    const ps_object_item_t* item = store ? store->getModel()->getInstanceByKey(itemKey) : nullptr;
    if (!item) {
        qWarning().noquote() << "Item assigned to function " + key + " not found, aborting updating baos item type";
        return;
    }
    // The other options are kept, and an earlier type stored under the same names is replaced.
    QVariantMap options = element->getRunoptions();
    options.insert(QStringLiteral("%1_item_type").arg(key), item->getType());
    options.insert(QStringLiteral("%1_item_typeformat").arg(key), item->getTypeformat());
    element->setProperty("runoptions", options);
}
