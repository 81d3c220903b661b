/*
 * Builds the connection details of a BAOS interface, with or without starting values, and
 * registers the type when the library is loaded.
 */
#include "ps_object_driver_baos_bus_detail.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

// The values go straight into the members without passing through the setters.
ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(
    const QString& address, const QString& port, QObject* parent)
    : base::topicbase_t(parent), m_address(address), m_port(port)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_driver_baos_bus_detail_t>("ps_object_driver_baos_bus_detail_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
