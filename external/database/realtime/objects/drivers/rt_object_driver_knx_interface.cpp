#include "rt_object_driver_knx_interface.h"

#include "../../../base/registration.h"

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

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
