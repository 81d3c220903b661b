/*
 * Registers the sensor type and the map of sensors by name when the library is loaded.
 */
#include "ps_object_driver_internal_sensor.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_driver_internal_sensor_t::ps_object_driver_internal_sensor_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_driver_internal_sensor_t>("ps_object_driver_internal_sensor_t");
    // The map needs its own registration, since to Qt a QMap of pointers is a separate type.
    base::registerMapType<ps_drivers_internal_sensors_map>("ps_drivers_internal_sensors_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
