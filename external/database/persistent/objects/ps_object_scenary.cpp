/*
 * Builds scenes from their steps, asks the core to start or stop one, and registers the scene
 * class and its keyed map by name at load time.
 */
#include "ps_object_scenary.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_scenary_t::ps_object_scenary_t(QObject* parent) : base::topicbase_t(parent) { }

// Copying the map copies pointers, not steps. There is no name parameter, so the name keeps its
// default until it is set.
ps_object_scenary_t::ps_object_scenary_t(
    bool enabled, const ps_objects_map& steps, int permission, const QString& smvalue, QObject* parent)
    : base::topicbase_t(parent)
    , m_enabled(enabled)
    , m_objects_list(steps)
    , m_permission(permission)
    , m_smvalue(smvalue)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_scenary_t>("ps_object_scenary_t");
    base::registerMapType<ps_scenary_map>("ps_scenary_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_object_scenary_t::requestSetExecution(bool execute)
{
    // Execution is running state, not one of the scene's stored keys, so it goes out on the
    // realtime channel.
    return base::request(
        this, QString(), QJsonObject { { QStringLiteral("execution"), execute } }, base::realtimeChannel());
}

} // namespace objects
} // namespace persistent
} // namespace database
