/*
 * Builds the choices a step can set on an element's functions, and translates between the action
 * keys, the stored values and the labels shown. A static table links each settable function key to
 * a builder; getFunctionKeys filters an element's function map through that table, and
 * getFunctionActions consults this filter before it calls the builder. The lookups by key, value
 * or index start from the resulting map, whose text order fixes the positions they return. Choices
 * are not cached, so a changed element shows its new choices on the next call. A sequence without
 * the KNX scene flag skips the function map and has a single function.
 */
#include "elementvocabulary.h"

#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_music.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_rgb.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <iterator>

using namespace database::persistent::objects;
using ActionMap = ElementVocabulary::ActionMap;

namespace {

// On an on/off element this bit inverts its values; on a sequence it makes
// it a KNX scene.
constexpr int kInvertOrKnxSceneFlag = int(0x80000000u);
// Cast to int because getFlag is called with plain int masks here, as with the shared bit above.
constexpr int kSequenceLearnFlag = int(psoe_scenario::SCENARIO_FLAG_LEARN_ENABLED);
constexpr int kSequenceStopFlag = int(psoe_scenario::SCENARIO_FLAG_STOPPABLE);

// A slider's range comes from the project file. One whose step is tiny
// against its span would list millions of choices and stall the views, so it
// offers none and says why in the log.
constexpr double kMaxRangeEntries = 100000;

// Reads the element without a null check, so callers test the pointer first. Such a sequence gets
// one fixed function key in place of its function map.
bool isPlainSequence(const ps_object_element_t* element)
{
    return element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
        && !element->getFlag(kInvertOrKnxSceneFlag);
}

// The choices of a range, from `from` to `to` by repeated steps. The keys are
// padded to the width of `to` so that, ordered as text, whole numbers keep
// their numeric order; base 16 gives "00" to "FF" for the values "0" to "ff".
ActionMap rangeActions(double from, double to, double step, const QString& unit, int base)
{
    ActionMap actions;
    // Written as a negated comparison so that a NaN step, for which every comparison is false,
    // also leaves here. A range whose ends are equal offers nothing and is not logged.
    if (!(step > 0.0) || from == to)
        return actions;
    // An infinite end would keep the loop below from finishing, hence the finite tests. The
    // quotient estimates the number of entries: 0 to 1000 by 0.001 would be a million and is
    // refused, 0 to 1000 by 0.5 is 2000 and goes through.
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)
        || std::abs(to - from) / step >= kMaxRangeEntries) {
        TLOG(utility::logs::LOG_WARNING,
            QStringLiteral("Range from %1 to %2 by %3 has too many values to offer; none offered")
                .arg(from)
                .arg(to)
                .arg(step));
        return actions;
    }

    // The width counts the digits before the point: 100 gives 3, 40 gives 2, and 255 in base 16
    // gives 2 for "ff".
    const int width = base == 16 ? QString::number(qint64(to), 16).size()
                                 : QString::number(to).section(QLatin1Char('.'), 0, 0).size();
    // The step is positive by now, so a range that falls, as from 100 to 0, needs both its end
    // test and its direction turned round.
    const bool rising = from < to;
    for (double v = from; rising ? v <= to : v >= to; v = rising ? v + step : v - step) {
        QString value;
        QString label;
        if (base == 16) {
            // The stored value stays short and in small letters while the label is padded and in
            // capitals: 10 is stored as "a" and shown as "0A".
            value = QString::number(qint64(v), 16);
            label = value.rightJustified(width, QLatin1Char('0')).toUpper();
        } else {
            // Six significant digits without trailing zeros: 5.0 is stored as "5" and 4.5 as
            // "4.5". Lookups compare this exact text.
            value = QString::number(v, 'g', 6);
            const int dot = value.indexOf(QLatin1Char('.'));
            // Counts the point and the digits after it, so that padding applies to the whole part
            // alone. With a width of 2, "4.5" has a fraction of 2 and is padded to 4 characters, "
            // 4.5", which sorts after " 4" and before "10".
            const int fraction = dot < 0 ? 0 : value.size() - dot;
            label = value.rightJustified(width + fraction, QLatin1Char(' '));
        }
        // The unit follows the padded number, so it does not disturb the order, and it is part of
        // the action key but not of the value.
        actions.insert(label + unit, value);
    }
    return actions;
}

// Gives 21 choices, 0 to 100 by 5, with labels padded to three places before the unit. The unit is
// asked for without an element, so it depends on the function key alone.
ActionMap percentActions(const QString& functionKey)
{
    return rangeActions(0, 100, 5, ElementVocabulary::getFunctionUnit(nullptr, functionKey), 10);
}

// Gives 73 choices from 4 to 40. Halves add up exactly in binary, so the repeated steps land on 40
// and the last choice is not lost.
ActionMap setpointActions(const QString& functionKey)
{
    return rangeActions(4, 40, 0.5, ElementVocabulary::getFunctionUnit(nullptr, functionKey), 10);
}

// Up is 0 and down is 1, as the KNX up/down datapoint type defines it. Movement, step and lamella
// functions share this pair.
ActionMap upDownActions()
{
    return { { QStringLiteral("down"), QStringLiteral("1") }, { QStringLiteral("up"), QStringLiteral("0") } };
}

// Whether the number text parses decides between the two sets: a number makes it a scene sent on
// the bus, anything else a sequence the core runs. The flags add the second choice, "learn" for
// the former and "stop" for the latter.
ActionMap sequenceActions(const ps_object_element_t* element)
{
    ActionMap actions;
    const auto* sequence = qobject_cast<const psoe_scenario*>(element);
    if (!sequence)
        return actions;
    bool isKnxScene = false;
    const QString number = sequence->getKnx_nr();
    // The success flag is what matters here, since a failed conversion also returns 0, which would
    // look like a scene number.
    const qint64 scene = number.toLongLong(&isKnxScene, 10);
    if (isKnxScene) {
        // Passes on the stored text itself, not the parsed number, so the value equals what the
        // element holds.
        actions.insert(QStringLiteral("play"), number);
        // Learning sends the same scene number with the learn bit added, so the two choices differ
        // by that bit alone.
        if (sequence->getFlag(kSequenceLearnFlag))
            actions.insert(QStringLiteral("learn"), QString::number(scene + psoe_scenario::knxLearnBit));
    } else {
        // Run by the core, not on the bus ("nan" in the demo project).
        actions.insert(QStringLiteral("play"), QStringLiteral("1"));
        // A bus scene is not offered "stop", even with this flag set, because this branch is for
        // sequences without a number.
        if (sequence->getFlag(kSequenceStopFlag))
            actions.insert(QStringLiteral("stop"), QStringLiteral("0"));
    }
    return actions;
}

// The function has one choice, and its key is the function key itself, "next" or "previous"; that
// is why both words have a row in kActionLabels.
ActionMap musicTrackActions(const ps_object_element_t* element, const QString& actionKey)
{
    const auto* music = qobject_cast<const psoe_music*>(element);
    if (!music)
        return {};
    // The inversion set for play/pause also applies to the track commands: an inverted player gets
    // "0". A property that does not exist reads as false and gives "1".
    return { { actionKey,
        music->property("invert_playpause").toBool() ? QStringLiteral("0") : QStringLiteral("1") } };
}

// "value" means something different on each element type: a slider offers its range, a command
// button its own texts. Other types get an empty map, so the function is listed but has no
// choices.
ActionMap valueActions(const ps_object_element_t* element)
{
    ActionMap actions;
    const int type = element->getTypeEnum();
    if (type == ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER) {
        if (const auto* slider = qobject_cast<const psoe_customslider*>(element)) {
            // The stored step: a slider without a usable one has no values
            // to choose from, rather than values it never offers itself.
            actions = rangeActions(slider->getMinValue(), slider->getMaxValue(),
                slider->getSlider_valuestep(), slider->getMeasureUnit(), 10);
        }
    } else if (type == ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON) {
        if (const auto* button = qobject_cast<const psoe_cmdbtn*>(element)) {
            // A button sends what its owner entered, so an empty text means there is no such
            // action and no choice is offered for it.
            if (!button->getPress().isEmpty())
                actions.insert(QStringLiteral("pressed_value"), button->getPress());
            if (!button->getRelease().isEmpty())
                actions.insert(QStringLiteral("released_value"), button->getRelease());
        }
    }
    return actions;
}

// The number tells the mode's place and the thermostat's type gives it a name: 2 is PRE in one set
// and STBY in the other, 4 is OFF or FROST. A value must therefore be read together with the
// element it belongs to.
ActionMap operationModeActions(const ps_object_element_t* element)
{
    if (element->getTypeEnum() != ps_object_element_t::ELEMENT_TYPE_THERMOSTAT)
        return {};
    switch (element->property("opm_type").toInt()) {
    case psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF:
        return { { QStringLiteral("COMF"), QStringLiteral("1") },
            { QStringLiteral("ECO"), QStringLiteral("3") }, { QStringLiteral("OFF"), QStringLiteral("4") },
            { QStringLiteral("PRE"), QStringLiteral("2") }, { QStringLiteral("auto"), QStringLiteral("0") } };
    // The same modes as above without "auto", so 0 has no action key on this type.
    case psoe_thermostat::OPM_TYPE_COM_PRE_ECO_OFF:
        return { { QStringLiteral("COMF"), QStringLiteral("1") },
            { QStringLiteral("ECO"), QStringLiteral("3") }, { QStringLiteral("OFF"), QStringLiteral("4") },
            { QStringLiteral("PRE"), QStringLiteral("2") } };
    case psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION:
        return { { QStringLiteral("COMF"), QStringLiteral("1") },
            { QStringLiteral("FROST"), QStringLiteral("4") },
            { QStringLiteral("NIGHT"), QStringLiteral("3") },
            { QStringLiteral("STBY"), QStringLiteral("2") } };
    // An unknown type offers nothing, which is better than naming modes the device may not have.
    default:
        return {};
    }
}

ActionMap fanSpeedActions(const ps_object_element_t* element)
{
    // The cast gives null for an element of another class, so no separate type test is needed
    // before the fan type is read.
    const auto* thermostat = qobject_cast<const psoe_thermostat*>(element);
    if (!thermostat)
        return {};
    if (thermostat->getFan_type() == psoe_thermostat::FAN_TYPE_ONOFF)
        return { { QStringLiteral("off"), QStringLiteral("0") },
            { QStringLiteral("on"), QStringLiteral("1") } };
    // Fan types other than on/off share this set, in which the value is the speed number and 0 is
    // off.
    return { { QStringLiteral("off"), QStringLiteral("0") },
        { QStringLiteral("speed1"), QStringLiteral("1") }, { QStringLiteral("speed2"), QStringLiteral("2") },
        { QStringLiteral("speed3"), QStringLiteral("3") } };
}

using ActionBuilder = ActionMap (*)(const ps_object_element_t* element, const QString& functionKey);

// The functions a step can set, each with how its choices are made. Every
// other function (measurements, offsets, the season, the lock) only reports.
const QHash<QString, ActionBuilder>& actionBuilders()
{
    // Built on the first call and shared afterwards. A function becomes settable by having an
    // entry here, since getFunctionKeys drops the keys without one; the key must be spelled as in
    // the element's function map. The lambdas capture nothing, which is what lets them be stored
    // as plain function pointers.
    static const QHash<QString, ActionBuilder> builders {
        { QStringLiteral("onoff"),
            [](const ps_object_element_t* element, const QString&) -> ActionMap {
                // The type has to be tested as well, because the same bit means a KNX scene on a
                // sequence.
                const bool inverted = element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_ONOFF
                    && element->getFlag(kInvertOrKnxSceneFlag);
                // Inversion swaps the values and leaves the keys, so an inverted element stores
                // "0" for "on" and callers still ask for "on".
                return { { QStringLiteral("off"), inverted ? QStringLiteral("1") : QStringLiteral("0") },
                    { QStringLiteral("on"), inverted ? QStringLiteral("0") : QStringLiteral("1") } };
            } },
        { QStringLiteral("playpause"),
            [](const ps_object_element_t*, const QString&) -> ActionMap {
                return { { QStringLiteral("pause"), QStringLiteral("0") },
                    { QStringLiteral("play"), QStringLiteral("1") } };
            } },
        { QStringLiteral("dimming"),
            [](const ps_object_element_t*, const QString& key) { return percentActions(key); } },
        { QStringLiteral("value"),
            [](const ps_object_element_t* element, const QString&) { return valueActions(element); } },
        { QStringLiteral("volume"),
            [](const ps_object_element_t*, const QString& key) { return percentActions(key); } },
        { QStringLiteral("next"),
            [](const ps_object_element_t* element, const QString& key) {
                return musicTrackActions(element, key);
            } },
        { QStringLiteral("previous"),
            [](const ps_object_element_t* element, const QString& key) {
                return musicTrackActions(element, key);
            } },
        { QStringLiteral("updown"),
            [](const ps_object_element_t*, const QString&) { return upDownActions(); } },
        { QStringLiteral("updown_step"),
            [](const ps_object_element_t*, const QString&) { return upDownActions(); } },
        { QStringLiteral("lam_updown"),
            [](const ps_object_element_t*, const QString&) { return upDownActions(); } },
        { QStringLiteral("lam_updown_step"),
            [](const ps_object_element_t*, const QString&) { return upDownActions(); } },
        { QStringLiteral("lam_position"),
            [](const ps_object_element_t*, const QString& key) { return percentActions(key); } },
        { QStringLiteral("position"),
            [](const ps_object_element_t*, const QString& key) { return percentActions(key); } },
        { QStringLiteral("color_white"),
            [](const ps_object_element_t*, const QString&) {
                // 256 choices whose labels are padded to three places, "  7" for 7, so that they
                // sort as numbers. The single colour channels below work the same way.
                return rangeActions(0, 255, 1, QString(), 10);
            } },
        { QStringLiteral("color_red"),
            [](const ps_object_element_t*, const QString&) {
                return rangeActions(0, 255, 1, QString(), 10);
            } },
        { QStringLiteral("color_green"),
            [](const ps_object_element_t*, const QString&) {
                return rangeActions(0, 255, 1, QString(), 10);
            } },
        { QStringLiteral("color_blue"),
            [](const ps_object_element_t*, const QString&) {
                return rangeActions(0, 255, 1, QString(), 10);
            } },
        { QStringLiteral("color_rgb"),
            [](const ps_object_element_t*, const QString&) {
                // Base 16 offers "00" to "FF" for one byte. A whole colour stored on an RGB
                // element is not in this list; getFunctionActionKey converts it separately.
                return rangeActions(0, 255, 1, QString(), 16);
            } },
        { QStringLiteral("opm_offon"),
            [](const ps_object_element_t*, const QString&) -> ActionMap {
                return { { QStringLiteral("OFF"), QStringLiteral("0") },
                    { QStringLiteral("ON"), QStringLiteral("1") } };
            } },
        { QStringLiteral("operation_mode"),
            [](const ps_object_element_t* element, const QString&) {
                return operationModeActions(element);
            } },
        { QStringLiteral("fan_automan"),
            [](const ps_object_element_t*, const QString&) -> ActionMap {
                return { { QStringLiteral("auto"), QStringLiteral("0") },
                    { QStringLiteral("man"), QStringLiteral("1") } };
            } },
        { QStringLiteral("setpoint_heating"),
            [](const ps_object_element_t*, const QString& key) { return setpointActions(key); } },
        { QStringLiteral("setpoint_shared"),
            [](const ps_object_element_t*, const QString& key) { return setpointActions(key); } },
        { QStringLiteral("setpoint_cooling"),
            [](const ps_object_element_t*, const QString& key) { return setpointActions(key); } },
        { QStringLiteral("fan_speed"),
            [](const ps_object_element_t* element, const QString&) { return fanSpeedActions(element); } },
        { QStringLiteral("knxscenario"),
            [](const ps_object_element_t* element, const QString&) { return sequenceActions(element); } },
        { QStringLiteral("scen_exec"),
            [](const ps_object_element_t* element, const QString&) { return sequenceActions(element); } },
        { QStringLiteral("notify_exec"),
            [](const ps_object_element_t*, const QString&) -> ActionMap {
                // A trigger has no state to choose, so its one choice carries the fixed value "1".
                return { { QStringLiteral("trigger"), QStringLiteral("1") } };
            } },
        { QStringLiteral("rule_exec"),
            [](const ps_object_element_t*, const QString&) -> ActionMap {
                return { { QStringLiteral("calculate"), QStringLiteral("1") } };
            } },
    };
    return builders;
}

// The action keys that have a label; all but the last two read as the key.
const char* const kActionLabels[][2] = {
    { "on", QT_TRANSLATE_NOOP("ElementStore", "on") },
    { "off", QT_TRANSLATE_NOOP("ElementStore", "off") },
    { "play", QT_TRANSLATE_NOOP("ElementStore", "play") },
    { "pause", QT_TRANSLATE_NOOP("ElementStore", "pause") },
    { "stop", QT_TRANSLATE_NOOP("ElementStore", "stop") },
    { "down", QT_TRANSLATE_NOOP("ElementStore", "down") },
    { "up", QT_TRANSLATE_NOOP("ElementStore", "up") },
    { "auto", QT_TRANSLATE_NOOP("ElementStore", "auto") },
    { "man", QT_TRANSLATE_NOOP("ElementStore", "man") },
    { "ECO", QT_TRANSLATE_NOOP("ElementStore", "ECO") },
    { "PRE", QT_TRANSLATE_NOOP("ElementStore", "PRE") },
    { "COMF", QT_TRANSLATE_NOOP("ElementStore", "COMF") },
    { "OFF", QT_TRANSLATE_NOOP("ElementStore", "OFF") },
    { "ON", QT_TRANSLATE_NOOP("ElementStore", "ON") },
    { "FROST", QT_TRANSLATE_NOOP("ElementStore", "FROST") },
    { "NIGHT", QT_TRANSLATE_NOOP("ElementStore", "NIGHT") },
    { "STBY", QT_TRANSLATE_NOOP("ElementStore", "STBY") },
    { "speed1", QT_TRANSLATE_NOOP("ElementStore", "speed1") },
    { "speed2", QT_TRANSLATE_NOOP("ElementStore", "speed2") },
    { "speed3", QT_TRANSLATE_NOOP("ElementStore", "speed3") },
    { "heating", QT_TRANSLATE_NOOP("ElementStore", "heating") },
    { "cooling", QT_TRANSLATE_NOOP("ElementStore", "cooling") },
    { "N", QT_TRANSLATE_NOOP("ElementStore", "N") },
    { "NO", QT_TRANSLATE_NOOP("ElementStore", "NO") },
    { "O", QT_TRANSLATE_NOOP("ElementStore", "O") },
    { "SO", QT_TRANSLATE_NOOP("ElementStore", "SO") },
    { "S", QT_TRANSLATE_NOOP("ElementStore", "S") },
    { "SW", QT_TRANSLATE_NOOP("ElementStore", "SW") },
    { "W", QT_TRANSLATE_NOOP("ElementStore", "W") },
    { "NW", QT_TRANSLATE_NOOP("ElementStore", "NW") },
    { "day", QT_TRANSLATE_NOOP("ElementStore", "day") },
    { "night", QT_TRANSLATE_NOOP("ElementStore", "night") },
    { "OK", QT_TRANSLATE_NOOP("ElementStore", "OK") },
    { "alarm", QT_TRANSLATE_NOOP("ElementStore", "alarm") },
    { "learn", QT_TRANSLATE_NOOP("ElementStore", "learn") },
    { "next", QT_TRANSLATE_NOOP("ElementStore", "next") },
    { "previous", QT_TRANSLATE_NOOP("ElementStore", "previous") },
    { "trigger", QT_TRANSLATE_NOOP("ElementStore", "trigger") },
    { "calculate", QT_TRANSLATE_NOOP("ElementStore", "calculate") },
    { "pressed_value", QT_TRANSLATE_NOOP("ElementStore", "pressed value") },
    { "released_value", QT_TRANSLATE_NOOP("ElementStore", "released value") },
};
// Adding or removing a row fails to compile until the number is adjusted too, which catches a
// label dropped by accident. It does not find keys the builders use without a row; those are shown
// as they are.
static_assert(std::size(kActionLabels) == 41, "one label per action key");

} // namespace

// Builds the choices of all the element's functions at once, so for a colour light it is far more
// costly than asking for one function. A null element gives an empty map.
ElementVocabulary::FunctionActionMap ElementVocabulary::getFunctionActionsRaw(
    ps_object_element_t* element) const
{
    FunctionActionMap functions;
    const QStringList keys = getFunctionKeys(element);
    for (const QString& key : keys)
        functions.insert(key, getFunctionActions(element, key));
    return functions;
}

// The keys come in the text order of the function map, not in the order of the builder table.
// getFunctionKeyIndex counts positions in this list, so both change together when the element's
// functions change.
QStringList ElementVocabulary::getFunctionKeys(ps_object_element_t* element) const
{
    if (!element)
        return {};
    // This key does not pass the filter below, so it needs an entry in actionBuilders;
    // getFunctionActions relies on that when it calls the builder.
    if (isPlainSequence(element))
        return { getFunctionKey(ELEMENT_FUNCTION_SCENARIO_EXECUTE) };
    QStringList keys;
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (actionBuilders().contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

// Gives -1 for a null element as well as for a function that is missing or cannot be set.
int ElementVocabulary::getFunctionKeyIndex(ps_object_element_t* element, const QString& functionKey) const
{
    return getFunctionKeys(element).indexOf(functionKey);
}

QMap<QString, QString> ElementVocabulary::getFunctionActions(
    ps_object_element_t* element, const QString& functionKey) const
{
    // Only the asked function's choices are built: a colour light would
    // otherwise build several 256-entry lists for each lookup.
    if (!getFunctionKeys(element).contains(functionKey))
        return {};
    // A key without an entry would yield a null function pointer here. The check above rules that
    // out, and it also keeps a null element away from the builders, which read it unchecked.
    return actionBuilders().value(functionKey)(element, functionKey);
}

// In text order, which is the map's order. Position n here belongs to position n of the values
// that getFunctionActionValueIndex searches, so its index can be used in this list.
QStringList ElementVocabulary::getFunctionActionKeys(
    ps_object_element_t* element, const QString& functionKey) const
{
    return getFunctionActions(element, functionKey).keys();
}

// The reverse lookup, from a stored value to the action key. It starts from the id of the
// function's item, which is first turned into a function key, and returns an empty text when no
// choice has the value.
QString ElementVocabulary::getFunctionActionKey(
    ps_object_element_t* element, const QString& functionId, const QString& value) const
{
    if (!element)
        return QString();
    // A plain sequence has one function whatever the id says, so the id is not looked at.
    const QString functionKey = isPlainSequence(element) ? getFunctionKey(ELEMENT_FUNCTION_SCENARIO_EXECUTE)
                                                         : functionKeyOfItem(element, functionId);
    // An RGB element stores a whole colour, which would match none of the 256 single-byte choices,
    // so its text is made from the value directly.
    if (element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_RGB
        && functionKey == getFunctionKey(ELEMENT_FUNCTION_COLOR_RGB))
        return psoe_rgb::rgb_stringFromdbformat(value, 16);

    const ActionMap actions = getFunctionActions(element, functionKey);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        // Compares text, not numbers: "21.0" does not find the choice stored as "21". When two
        // choices share a value the first in key order wins, so a button with equal texts reports
        // "pressed_value".
        if (it.value() == value)
            return it.key();
    }
    return QString();
}

// The key must be the full map key, for ranges including padding and unit: "5" does not find "  5"
// followed by the unit. An unknown key gives an empty text.
QString ElementVocabulary::getFunctionActionValue(
    ps_object_element_t* element, const QString& functionId, const QString& actionKey) const
{
    return getFunctionActions(element, functionKeyOfItem(element, functionId)).value(actionKey);
}

// Gives -1 when no choice has the value, and the first position when several do.
int ElementVocabulary::getFunctionActionValueIndex(
    ps_object_element_t* element, const QString& functionId, const QString& value) const
{
    return getFunctionActions(element, functionKeyOfItem(element, functionId)).values().indexOf(value);
}

// On and off of an item take their wording from the kind of on/off element; other keys go through
// the label table, and what is left is shown unchanged.
QString ElementVocabulary::getLocalizedFunctionAction(
    const QString& actionKey, const QString& actionType, const QString& actionId) const
{
    if (actionType == database::definition::type_object_t::item.ToString()
        && (actionKey == QLatin1String("on") || actionKey == QLatin1String("off"))) {
        // The cast also fails when the id leads to no element or to one of another class; "on" and
        // "off" then fall through to the general labels.
        if (const auto* onoff = qobject_cast<const psoe_onoff*>(vocabularyElementWithFunctionId(actionId)))
            return getLocalizedOnOffStatus(actionKey == QLatin1String("on"), onoff->getElement_type());
    }
    for (const auto& label : kActionLabels) {
        // Translated at the time of the call, so the label follows the current language. The
        // comparison respects case: "off" and "OFF" are separate rows.
        if (actionKey == QLatin1String(label[0]))
            return QCoreApplication::translate("ElementStore", label[1]);
    }
    // The normal way out for range choices, whose keys are already readable numbers with their
    // unit.
    return actionKey;
}
