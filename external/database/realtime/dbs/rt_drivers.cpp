/*
 * Registers the drivers section when the library loads, so that no explicit set-up call is needed.
 */
#include "rt_drivers.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_drivers_t::rt_drivers_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_drivers_t>("rt_drivers_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
