/*
 * Registers the astronomical values' type as the library loads; the class adds no behaviour beyond
 * its properties.
 */
#include "rt_astronomical.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_astronomical_t::rt_astronomical_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_astronomical_t>("rt_astronomical_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
