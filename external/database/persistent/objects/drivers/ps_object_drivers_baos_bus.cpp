/*
 * Builds BAOS drivers on the common bus driver, which takes the interface type as text, and
 * registers the driver and its map when the library is loaded.
 */
#include "ps_object_drivers_baos_bus.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_drivers_baos_bus_t::ps_object_drivers_baos_bus_t(QObject* parent)
    : ps_object_drivers_bus_t(true, 0, definition::type_interfaces_baos_t::USB.ToString(), parent)
{ }

ps_object_drivers_baos_bus_t::ps_object_drivers_baos_bus_t(bool enabled, int init_loop_interval,
    const definition::type_interfaces_baos_t& type, ps_object_driver_baos_bus_detail_t* params,
    QObject* parent)
    : ps_object_drivers_bus_t(enabled, init_loop_interval, type.ToString(), parent)
{
    // A null params is not passed on, so the driver keeps the parameters it already has and the
    // rule that it always has some holds.
    if (params)
        setParams(params);
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_drivers_baos_bus_t>("ps_object_drivers_baos_bus_t");
    base::registerMapType<ps_drivers_baos_bus_map>("ps_drivers_baos_bus_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
