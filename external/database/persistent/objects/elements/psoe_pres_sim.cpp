/*
 * Takes over the simulation state handed in from outside, after limiting it to the known states,
 * and registers the class.
 */
#include "psoe_pres_sim.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

psoe_pres_sim::psoe_pres_sim(QObject* parent) : ps_object_element_t(parent) { }

void psoe_pres_sim::synch_status(int status)
{
    // The range test relies on the states being consecutive, 0 to 2; a status of 3 or -1 is stored
    // as 0.
    const bool known = status >= PRESENCE_SIMULATION_STOPPED && status <= PRESENCE_SIMULATION_RECORDING;
    setStatus(known ? status : int(PRESENCE_SIMULATION_STOPPED));
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_pres_sim>("psoe_pres_sim");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
