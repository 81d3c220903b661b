/*
 * Turns a numeric element type id into a new object of the matching class, so callers can create
 * elements without knowing the kinds.
 */
#include "element_factory.h"

#include "psoe_cmdbtn.h"
#include "psoe_customslider.h"
#include "psoe_dimmer.h"
#include "psoe_music.h"
#include "psoe_onoff.h"
#include "psoe_pres_sim.h"
#include "psoe_raffstore.h"
#include "psoe_rgb.h"
#include "psoe_room.h"
#include "psoe_scenario.h"
#include "psoe_shutter.h"
#include "psoe_shutterpercent.h"
#include "psoe_thermostat.h"

namespace database {
namespace persistent {
namespace objects {

// The parent goes to the element's constructor and, by Qt's rules, deletes the element with
// itself; without a parent the caller has to delete it.
ps_object_element_t* createElementOfType(int typeId, QObject* parent)
{
    // A case has to agree with getTypeEnum of the class it creates: id 1 gives a psoe_dimmer,
    // which reports 1 again. A new kind needs its own case here.
    switch (typeId) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return new psoe_onoff(parent);
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return new psoe_dimmer(parent);
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return new psoe_rgb(parent);
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return new psoe_shutter(parent);
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        return new psoe_shutterpercent(parent);
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return new psoe_thermostat(parent);
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return new psoe_music(parent);
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        return new psoe_customslider(parent);
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return new psoe_scenario(parent);
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return new psoe_raffstore(parent);
    case ps_object_element_t::ELEMENT_TYPE_ROOM:
        return new psoe_room(parent);
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return new psoe_cmdbtn(parent);
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        return new psoe_pres_sim(parent);
    // The page (12) and the KNX scene (16) have ids but no case, so they end here like -1 or 10.
    default:
        return nullptr;
    }
}

} // namespace objects
} // namespace persistent
} // namespace database
