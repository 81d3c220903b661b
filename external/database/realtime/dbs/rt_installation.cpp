#include "rt_installation.h"

#include "../../base/registration.h"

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

} // namespace dbs
} // namespace realtime
} // namespace database
