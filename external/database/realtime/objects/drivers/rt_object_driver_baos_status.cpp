/*
 * Constructs the BAOS driver status and its detail part, and registers them for creation by name
 * as the library loads.
 */
#include "rt_object_driver_baos_status.h"

#include "../../../base/registration.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

rt_object_driver_baos_status_detail_t::rt_object_driver_baos_status_detail_t(QObject* parent)
    : rt_object_driver_status_detail_t(parent)
{ }

rt_object_driver_baos_status_t::rt_object_driver_baos_status_t(QObject* parent)
    : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_driver_baos_status_detail_t>("rt_object_driver_baos_status_detail_t");
    base::registerObjectType<rt_object_driver_baos_status_t>("rt_object_driver_baos_status_t");
    // The map type is registered apart from the class it points to, under the same alias that
    // property declarations spell out, so the two names must stay in step.
    base::registerMapType<rt_drivers_baos_status_map>("rt_drivers_baos_status_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
