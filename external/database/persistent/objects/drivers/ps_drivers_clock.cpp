#include "ps_drivers_clock.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_drivers_clock_t::ps_drivers_clock_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_clock_t>("ps_drivers_clock_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
