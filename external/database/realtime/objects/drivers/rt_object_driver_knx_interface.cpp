/*
 * Sends a new individual address for a KNX interface, and registers the class with its list type
 * as the library loads.
 */
#include "rt_object_driver_knx_interface.h"

#include "../../../base/registration.h"
#include "../../../base/request.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

rt_object_driver_knx_interface_t::rt_object_driver_knx_interface_t(QObject* parent)
    : rt_object_driver_interface_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_driver_knx_interface_t>("rt_object_driver_knx_interface_t");
    base::registerListType<rt_drivers_knx_interfaces_list>("rt_drivers_knx_interfaces_list");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_object_driver_knx_interface_t::requestSetAddressKNX(const QString& address)
{
    // Blank text counts as empty, so "  " is refused just like "". The trimmed copy serves this
    // test alone; the request carries the address as passed.
    if (address.trimmed().isEmpty())
        return base::refuseRequest(this, QStringLiteral("empty KNX address"));
    return base::request(this, QStringLiteral("address"), address);
}

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
