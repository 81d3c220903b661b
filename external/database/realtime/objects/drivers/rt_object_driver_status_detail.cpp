/*
 * Constructs the status part common to the bus drivers, which the KNX and BAOS details extend, and
 * registers it by name as the library loads.
 */
#include "rt_object_driver_status_detail.h"

#include "../../../base/registration.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

rt_object_driver_status_detail_t::rt_object_driver_status_detail_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_driver_status_detail_t>("rt_object_driver_status_detail_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
