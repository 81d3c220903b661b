/*
 * Registers the type at load time and fills a new object with its default sensors.
 */
#include "ps_drivers_internal.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_drivers_internal_t::ps_drivers_internal_t(QObject* parent) : base::topicbase_t(parent)
{
    // Each sensor has this object as its Qt parent and is deleted with it; getSensor() needs these
    // exact, lower-case names.
    for (const char* name : { "humidity", "lux", "proximity", "temperature" })
        m_sensors.insert(
            QString::fromLatin1(name), new objects::drivers::ps_object_driver_internal_sensor_t(this));
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_internal_t>("ps_drivers_internal_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
