/*
 * Looks up the broker's clients by key and sends changes to the installation as requests on paths
 * relative to this object. The type itself is registered at library load.
 */
#include "rt_installation.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace realtime {
namespace dbs {

rt_installation_t::rt_installation_t(QObject* parent) : base::topicbase_t(parent) { }

objects::rt_object_installation_mqtt_device_t* rt_installation_t::list(const QString& key) const
{
    return m_mqtt_devices.value(key, nullptr);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_installation_t>("rt_installation_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_installation_t::requestSetCloudEnabled(bool enabled)
{
    return base::request(this, QStringLiteral("cloud_enabled"), enabled);
}

bool rt_installation_t::requestSetDescription(const QString& description)
{
    return base::request(this, QStringLiteral("description"), description);
}

// Passing a null object for the key asks for the removal of that one entry; the other devices are
// not part of the request.
bool rt_installation_t::requestSetDeleteMqttDevice(const QString& key)
{
    return base::requestKeyed(this, QStringLiteral("mqtt_devices"), key, nullptr);
}

} // namespace dbs
} // namespace realtime
} // namespace database
