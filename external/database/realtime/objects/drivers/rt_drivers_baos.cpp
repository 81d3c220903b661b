/*
 * Gives null-safe lookups into the BAOS scan list and status map, and sends the scan request.
 */
#include "rt_drivers_baos.h"

#include "../../../base/registration.h"
#include "../../../base/request.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

rt_drivers_baos_t::rt_drivers_baos_t(QObject* parent) : base::topicbase_t(parent) { }

rt_object_driver_baos_interface_t* rt_drivers_baos_t::getInterfaces(int index) const
{
    // An index below zero or past the end gives null instead of asserting, as an empty list does
    // for index 0.
    return m_interfaces.value(index, nullptr);
}

rt_object_driver_baos_status_t* rt_drivers_baos_t::getStatus(const QString& key) const
{
    return m_status.value(key, nullptr);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_drivers_baos_t>("rt_drivers_baos_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_drivers_baos_t::requestSetScanInterfaces()
{
    // The scan takes no arguments, so the payload is an empty object.
    return base::request(this, QStringLiteral("scan"), QJsonObject());
}

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
