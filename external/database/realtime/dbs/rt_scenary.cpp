/*
 * Looks up a scene's running state by key, and registers the class by name as the library loads.
 */
#include "rt_scenary.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_scenary_t::rt_scenary_t(QObject* parent) : base::topicbase_t(parent) { }

objects::rt_object_scenary_t* rt_scenary_t::list(const QString& key) const
{
    // An unknown key gives null, so callers must test the result.
    return m_objects_list.value(key, nullptr);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_scenary_t>("rt_scenary_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
