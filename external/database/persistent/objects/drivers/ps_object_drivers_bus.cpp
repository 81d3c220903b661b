/*
 * Holds the constructors that the bus driver kinds build on and registers the common type when the
 * library is loaded.
 */
#include "ps_object_drivers_bus.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_drivers_bus_t::ps_object_drivers_bus_t(QObject* parent) : base::topicbase_t(parent) { }

// Takes the type as text, so each kind converts its own interface enumeration before calling this.
ps_object_drivers_bus_t::ps_object_drivers_bus_t(
    bool enabled, int init_loop_interval, const QString& type, QObject* parent)
    : base::topicbase_t(parent), m_enabled(enabled), m_init_loop_interval(init_loop_interval), m_type(type)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_drivers_bus_t>("ps_object_drivers_bus_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
