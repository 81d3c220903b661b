/*
 * Sends changes to one MQTT client's fields, and registers the class with its keyed map as the
 * library loads.
 */
#include "rt_object_installation_mqtt_device.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_installation_mqtt_device_t::rt_object_installation_mqtt_device_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_installation_mqtt_device_t>("rt_object_installation_mqtt_device_t");
    base::registerMapType<rt_installation_mqtt_devices_map>("rt_installation_mqtt_devices_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_object_installation_mqtt_device_t::requestSetEnabled(bool enabled)
{
    // The sub-path names a single field, so the request carries that value alone and not the
    // client's user name, serial or description.
    return base::request(this, QStringLiteral("enabled"), enabled);
}

bool rt_object_installation_mqtt_device_t::requestSetDescription(const QString& description)
{
    return base::request(this, QStringLiteral("description"), description);
}

} // namespace objects
} // namespace realtime
} // namespace database
