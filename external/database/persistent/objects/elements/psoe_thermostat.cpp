/*
 * Translates between the thermostat's functions, which carry texts, and the typed statuses of the
 * element. The commands encode a value and pass it to sendFunction without setting a status;
 * applyFunctionValue decodes reported texts and sets the statuses, for the fan through two small
 * setters. Operation mode and fan mode are each spread over several functions, so one command may
 * send several values and several reports feed one status. The two invert flags have to be applied
 * alike in both directions.
 */
#include "psoe_thermostat.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"
#include "element_values.h"

#include <logs/classlogs.h>

#include <QHash>
#include <QtGlobal>

#include <iterator>

namespace database {
namespace persistent {
namespace objects {

namespace {

// The bit functions of the operation modes 0 to 4, in mode order.
const char* const opmBitFunctions[] = { "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off" };

// Mode 5 (on) has no bit and would give an empty name, so cmd_operation_mode turns it into comfort
// before asking.
QString opmBitFunction(int mode)
{
    return mode >= 0 && mode < int(std::size(opmBitFunctions)) ? QString::fromLatin1(opmBitFunctions[mode])
                                                               : QString();
}

// Inverse of opmBitFunction over the same table, where the place of a name is its mode: "opm_eco"
// gives 3. Any other name gives -1, which applyFunctionValue takes as "not a mode bit".
int opmBitMode(const QString& function)
{
    for (int mode = 0; mode < int(std::size(opmBitFunctions)); ++mode) {
        if (function == QLatin1String(opmBitFunctions[mode]))
            return mode;
    }
    return -1;
}

} // namespace

psoe_thermostat::psoe_thermostat(QObject* parent) : ps_object_element_t(parent) { }

qreal psoe_thermostat::getOffsetParameter(int index, qreal fallback) const
{
    // The fallback is the start value and comes back as it is for an index outside the list. For
    // an unreadable entry this counts on readNumber leaving number unchanged.
    double number = fallback;
    if (index >= 0 && index < getOffset_par().size())
        elementvalues::readNumber(getOffset_par().at(index), number);
    return number;
}

void psoe_thermostat::cmd_setpoint_offset(qreal value)
{
    sendFunction(QStringLiteral("setpoint_offset"), utility::numberText(value));
}

void psoe_thermostat::cmd_setpoint_heating(qreal value)
{
    sendFunction(QStringLiteral("setpoint_heating"), utility::numberText(value));
}

void psoe_thermostat::cmd_setpoint_cooling(qreal value)
{
    sendFunction(QStringLiteral("setpoint_cooling"), utility::numberText(value));
}

void psoe_thermostat::cmd_setpoint_shared(qreal value)
{
    sendFunction(QStringLiteral("setpoint_shared"), utility::numberText(value));
}

void psoe_thermostat::cmd_operation_mode(int mode)
{
    if (mode < OPM_MODE_AUTO || mode > OPM_MODE_ON) {
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("cmd_operation_mode"),
            QStringLiteral("Thermostat %1: no operation mode %2; command dropped").arg(getId()).arg(mode));
        return;
    }
    // The HVAC mode has no "on": the mode item and the mode bits take it as comfort.
    const int hvacMode = mode == OPM_MODE_ON ? int(OPM_MODE_COM) : mode;
    const QString bit = opmBitFunction(hvacMode);
    // Each function that is present gets its own send. Mode 5 sends 1 on "operation_mode", on to
    // "opm_offon" and sets "opm_com"; mode 4 sends 4, off, and sets "opm_off". One successful send
    // is enough to skip the warning.
    bool sent = false;
    if (hasFunction(QStringLiteral("operation_mode")))
        sent |= sendFunction(QStringLiteral("operation_mode"), QString::number(hvacMode));
    if (hasFunction(QStringLiteral("opm_offon")))
        sent |= sendFunction(QStringLiteral("opm_offon"), utility::boolText(mode != OPM_MODE_OFF));
    if (hasFunction(bit))
        sent |= sendFunction(bit, utility::boolText(true));
    if (!sent)
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("cmd_operation_mode"),
            QStringLiteral("Thermostat %1 has no item for operation mode %2; command dropped")
                .arg(getId())
                .arg(mode));
}

void psoe_thermostat::cmd_fan_mode(int mode)
{
    // Mode 130 (0x82) splits into automatic and speed 2, and the speed is then not sent; mode 2 is
    // manual at speed 2.
    const bool automatic = (mode & FAN_MODE_AUTO) != 0;
    const int speed = mode & FAN_MODE_SPEED_MASK;
    const bool inverted = getFlag(THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT);
    bool sent = false;
    // Without the flag the item reads 0 for automatic, so the value is true when automatic equals
    // inverted: manual without the flag, or automatic with it.
    if (hasFunction(QStringLiteral("fan_automan")))
        sent |= sendFunction(QStringLiteral("fan_automan"), utility::boolText(automatic == inverted));
    if (!automatic) {
        if (hasFunction(QStringLiteral("fan_speed")))
            sent |= sendFunction(QStringLiteral("fan_speed"), QString::number(speed));
        else if (hasFunction(QStringLiteral("fan_onoff")))
            sent |= sendFunction(QStringLiteral("fan_onoff"), utility::boolText(speed != 0));
    }
    if (!sent)
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("cmd_fan_mode"),
            QStringLiteral("Thermostat %1 has no item for fan mode %2; command dropped")
                .arg(getId())
                .arg(mode));
}

void psoe_thermostat::cmd_wintersummer(bool winter, bool applyToAll)
{
    if (applyToAll)
        emit broadcast_wintersummer(winter);
    else
        sendWinterSummer(winter);
}

void psoe_thermostat::onBroadcast_wintersummer(bool winter)
{
    // Thermostats without a season item have nothing to switch.
    if (hasFunction(QStringLiteral("wintersummer")))
        sendWinterSummer(winter);
}

bool psoe_thermostat::sendWinterSummer(bool winter)
{
    const bool inverted = getFlag(THERMOSTAT_FLAG_WIN_SUM_INVERT);
    // Without the flag winter goes out as true, with it as false. applyFunctionValue makes the
    // same comparison to read the item, since applying it twice gives back the season.
    return sendFunction(QStringLiteral("wintersummer"), utility::boolText(winter != inverted));
}

void psoe_thermostat::setFanAutomatic(bool automatic)
{
    // Automatic and speed are reported separately but share one status, so each setter replaces
    // its own bits and keeps the others: 130 with automatic turned off becomes 2.
    const int mode = getStatus_fan_mode();
    setStatus_fan_mode(automatic ? mode | FAN_MODE_AUTO : mode & ~int(FAN_MODE_AUTO));
}

void psoe_thermostat::setFanSpeed(int speed)
{
    setStatus_fan_mode((getStatus_fan_mode() & FAN_MODE_AUTO) | (speed & FAN_MODE_SPEED_MASK));
}

void psoe_thermostat::applyFunctionValue(const QString& function, const QString& value)
{
    using NumberSetter = void (psoe_thermostat::*)(const qreal&);
    static const QHash<QString, NumberSetter> measurements {
        { QStringLiteral("temperature"), &psoe_thermostat::setStatus_temperature },
        { QStringLiteral("humidity"), &psoe_thermostat::setStatus_humidity },
        { QStringLiteral("setpoint_calc"), &psoe_thermostat::setStatus_setpoint_eff },
        { QStringLiteral("setpoint_offset"), &psoe_thermostat::setStatus_setpoint_offset },
        { QStringLiteral("setpoint_heating"), &psoe_thermostat::setStatus_setpoint_heating },
        { QStringLiteral("setpoint_cooling"), &psoe_thermostat::setStatus_setpoint_cooling },
        { QStringLiteral("setpoint_shared"), &psoe_thermostat::setStatus_setpoint_shared },
    };

    double number = 0.0;
    const bool isNumber = elementvalues::readNumber(value, number);
    const bool on = utility::textBool(value);
    const int bitMode = opmBitMode(function);

    // A name outside the table yields a null pointer, which passes it on to the branches below. A
    // listed name with unreadable text ends here and leaves the old status standing.
    if (const NumberSetter setter = measurements.value(function)) {
        if (isNumber) {
            (this->*setter)(number);
            // Marked valid only after the number is stored, so whoever reacts to the mark finds
            // the temperature in place.
            if (function == QLatin1String("temperature"))
                setStatus_temperature_valid(true);
        }
    } else if (bitMode >= 0) {
        // A bit that turns off says nothing about which mode is on now.
        if (on)
            setStatus_operation_mode(bitMode);
    } else if (function == QLatin1String("operation_mode")) {
        // Bounding before rounding keeps a huge number within the range of int; 300 is stored as
        // 255.
        if (isNumber)
            setStatus_operation_mode(qRound(qBound(0.0, number, 255.0)));
    } else if (function == QLatin1String("opm_offon")) {
        // The mode number and the mode bits write this same status, so the latest report decides.
        setStatus_operation_mode(on ? OPM_MODE_ON : OPM_MODE_OFF);
    } else if (function == QLatin1String("fan_automan")) {
        setFanAutomatic(on == getFlag(THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT));
    } else if (function == QLatin1String("fan_speed")) {
        // Bounded here because the mask in setFanSpeed alone would turn 200 into 72; this way it
        // becomes 127.
        if (isNumber)
            setFanSpeed(qRound(qBound(0.0, number, double(FAN_MODE_SPEED_MASK))));
    } else if (function == QLatin1String("fan_onoff")) {
        setFanSpeed(on ? 1 : 0);
    } else if (function == QLatin1String("wintersummer")) {
        setStatus_wintersummer(on != getFlag(THERMOSTAT_FLAG_WIN_SUM_INVERT));
    } else if (function == QLatin1String("heating_onoff")) {
        setStatus_heating(on);
    } else if (function == QLatin1String("cooling_onoff")) {
        setStatus_cooling(on);
    } else {
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_thermostat>("psoe_thermostat");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
