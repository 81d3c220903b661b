/*
 * Constructs a scene's running state, and registers the class together with its keyed map as the
 * library loads.
 */
#include "rt_object_scenary.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_scenary_t::rt_object_scenary_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_scenary_t>("rt_object_scenary_t");
    base::registerMapType<rt_scenary_map>("rt_scenary_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace realtime
} // namespace database
