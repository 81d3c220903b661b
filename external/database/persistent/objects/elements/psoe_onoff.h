/*
 * Declares the two-state element, where element_type tells what is switched and one flag swaps the
 * raw values. cmd_on and cmd_off both go through cmd_onoff, so a command is inverted in a single
 * place.
 */
#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A switched load: light, socket, door contact, alarm and the like.
class DATABASE_EXPORT psoe_onoff : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_onoff")

    DB_PROPERTY_D(int, element_type, Element_type, ELEMENT_ONOFF_TYPE_LIGHT)
    DB_STATUS(bool, status_onoff, Status_onoff)

public:
    // The numbers are explicit and have gaps. element_type holds them as a plain int, so
    // renumbering would change what existing values mean; psoe_room compares against the light and
    // shutter entries.
    enum ELEMENT_ONOFF_TYPE
    {
        ELEMENT_ONOFF_TYPE_LIGHT = 1,
        ELEMENT_ONOFF_TYPE_PRESENCE = 2,
        ELEMENT_ONOFF_TYPE_DOOR = 3,
        ELEMENT_ONOFF_TYPE_LOCK = 4,
        ELEMENT_ONOFF_TYPE_ALARM = 5,
        ELEMENT_ONOFF_TYPE_WINDOW = 6,
        ELEMENT_ONOFF_TYPE_DOORLOCK = 7,
        ELEMENT_ONOFF_TYPE_GARAGE = 8,
        ELEMENT_ONOFF_TYPE_SOCKET = 13,
        ELEMENT_ONOFF_TYPE_ROOFWINDOW = 15,
        ELEMENT_ONOFF_TYPE_DAYNIGHT = 16,
        ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN = 17,
        ELEMENT_ONOFF_TYPE_RGB_WHITE_COLOR = 200,
    };
    Q_ENUM(ELEMENT_ONOFF_TYPE)

    enum ONOFF_FLAG : unsigned
    {
        // This bit does not fit a signed 32-bit int, hence the unsigned enumeration and the cast
        // to int before getFlag.
        ONOFF_FLAG_INVERT = 0x80000000u,
    };
    Q_ENUM(ONOFF_FLAG)

    Q_INVOKABLE explicit psoe_onoff(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_ONOFF; }

public slots:
    void cmd_onoff(bool on);
    void cmd_on() { cmd_onoff(true); }
    void cmd_off() { cmd_onoff(false); }

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;

private:
    bool inverted() const { return getFlag(int(ONOFF_FLAG_INVERT)); }
};

} // namespace objects
} // namespace persistent
} // namespace database
