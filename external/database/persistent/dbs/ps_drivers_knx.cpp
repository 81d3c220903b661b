#include "ps_drivers_knx.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_drivers_knx_t::ps_drivers_knx_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_knx_t>("ps_drivers_knx_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
