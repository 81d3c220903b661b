#pragma once

#include "ps_object_element.h"

#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A room thermostat. Which of its functions it has follows its flags, its
// operation-mode type (opm_type) and its fan type (fan_type). The operation
// mode is the KNX HVAC mode (0 auto, 1 comfort, 2 standby, 3 economy, 4
// protection; the on/off type uses 4 off and 5 on); the fan mode is the speed
// 0 to 3 (0/1 for on/off fans) plus FAN_MODE_AUTO while automatic.
class DATABASE_EXPORT psoe_thermostat : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_thermostat")

    DB_PROPERTY(int, fan_type, Fan_type)
    // [step, minimum, maximum] of the setpoint offset, as texts.
    DB_PROPERTY(QStringList, offset_par, Offset_par)
    DB_PROPERTY(int, opm_type, Opm_type)

    DB_STATUS(qreal, status_temperature, Status_temperature)
    // True once the bus reported a temperature: a thermostat that never did
    // reads 0, which must not pull a room's mean down.
    DB_STATUS(bool, status_temperature_valid, Status_temperature_valid)
    DB_STATUS(qreal, status_humidity, Status_humidity)
    DB_STATUS_NOTIFY(qreal, status_setpoint_eff, Status_setpoint_eff, setpoint_effChanged, )
    DB_STATUS_NOTIFY(qreal, status_setpoint_offset, Status_setpoint_offset, setpoint_offsetChanged, )
    DB_STATUS_NOTIFY(qreal, status_setpoint_heating, Status_setpoint_heating, setpoint_heatingChanged, )
    DB_STATUS_NOTIFY(qreal, status_setpoint_cooling, Status_setpoint_cooling, setpoint_coolingChanged, )
    DB_STATUS_NOTIFY(qreal, status_setpoint_shared, Status_setpoint_shared, setpoint_sharedChanged, )
    DB_STATUS(int, status_operation_mode, Status_operation_mode)
    DB_STATUS_NOTIFY(int, status_fan_mode, Status_fan_mode, fan_modeChanged, )
    DB_STATUS(bool, status_heating, Status_heating)
    DB_STATUS(bool, status_cooling, Status_cooling)
    // true: heating season (winter), false: cooling season (summer).
    DB_STATUS_D(bool, status_wintersummer, Status_wintersummer, true)

public:
    enum THERMOSTAT_FLAG
    {
        THERMOSTAT_FLAG_ENABLE_OPM_BITS = 0x200000,
        THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL = 0x400000,
        THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL = 0x800000,
        THERMOSTAT_FLAG_ENABLE_SP_CALC = 0x1000000,
        THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS = 0x2000000,
        // "fan_automan" reads "1" for automatic instead of "0".
        THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT = 0x4000000,
        THERMOSTAT_FLAG_ENABLE_WINSUM = 0x8000000,
        THERMOSTAT_FLAG_ENABLE_HUMIDITY = 0x10000000,
        THERMOSTAT_FLAG_ENABLE_SP_OFFSET = 0x20000000,
        // "wintersummer" reads "0" for winter instead of "1".
        THERMOSTAT_FLAG_WIN_SUM_INVERT = 0x40000000,
    };
    Q_ENUM(THERMOSTAT_FLAG)

    enum OPM_TYPE
    {
        OPM_TYPE_NONE = 0,
        OPM_TYPE_AUTO_COM_PRE_ECO_OFF = 1,
        OPM_TYPE_COM_PRE_ECO_OFF = 2,
        OPM_TYPE_COM_STBY_NIGHT_PROTECTION = 3,
        OPM_TYPE_ON_OFF = 4,
    };
    Q_ENUM(OPM_TYPE)

    enum OPM_MODE
    {
        OPM_MODE_AUTO = 0,
        OPM_MODE_COM = 1,
        OPM_MODE_PRE = 2,
        OPM_MODE_ECO = 3,
        OPM_MODE_OFF = 4,
        OPM_MODE_ON = 5,
    };
    Q_ENUM(OPM_MODE)

    enum FAN_TYPE
    {
        FAN_TYPE_NONE = 0,
        FAN_TYPE_ONOFF = 1,
        FAN_TYPE_OFF_SPEED1_3 = 2,
        FAN_TYPE_AUTOMAN_ONOFF = 3,
        FAN_TYPE_AUTOMAN_OFF_SPEED1_3 = 4,
        FAN_TYPE_AUTOMAN_SWITCH = 5,
    };
    Q_ENUM(FAN_TYPE)

    enum FAN_MODE
    {
        FAN_MODE_AUTO = 0x80,
        FAN_MODE_SPEED_MASK = 0x7f,
    };
    Q_ENUM(FAN_MODE)

    enum OFFSET_PARAMETER
    {
        OFFSET_PARAMETER_STEP = 0,
        OFFSET_PARAMETER_MINVALUE = 1,
        OFFSET_PARAMETER_MAXVALUE = 2,
    };
    Q_ENUM(OFFSET_PARAMETER)

    Q_INVOKABLE explicit psoe_thermostat(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_THERMOSTAT; }

    // Entry index of offset_par as a number, or fallback when it is missing or no number.
    Q_INVOKABLE qreal getOffsetParameter(int index, qreal fallback = 0.0) const;

signals:
    // Asks every thermostat of the project, this one included, to take the
    // season; the element store relays it to onBroadcast_wintersummer.
    void broadcast_wintersummer(bool winter);

public slots:
    void cmd_setpoint_offset(qreal value);
    void cmd_setpoint_heating(qreal value);
    void cmd_setpoint_cooling(qreal value);
    void cmd_setpoint_shared(qreal value);
    // Sent through every operation-mode function the thermostat has: the mode
    // number on "operation_mode", on/off on "opm_offon", "1" on the mode's bit.
    void cmd_operation_mode(int mode);
    // Automatic goes out on "fan_automan" alone; a manual mode also sends its
    // speed on "fan_speed", or on/off on "fan_onoff".
    void cmd_fan_mode(int mode);
    // With applyToAll the season goes out through the broadcast only, which
    // comes back to this thermostat as to every other.
    void cmd_wintersummer(bool winter, bool applyToAll = false);
    void onBroadcast_wintersummer(bool winter);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;

private:
    bool sendWinterSummer(bool winter);
    void setFanAutomatic(bool automatic);
    void setFanSpeed(int speed);
};

} // namespace objects
} // namespace persistent
} // namespace database
