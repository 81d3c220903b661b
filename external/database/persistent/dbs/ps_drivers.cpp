/*
 * Makes the drivers section known to the type registry when the library loads, and turns a new
 * clock driver into a change request addressed to the section's "driver_clock" part.
 */
#include "ps_drivers.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_drivers_t::ps_drivers_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_t>("ps_drivers_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_drivers_t::requestSetClock(objects::drivers::ps_drivers_clock_t* clock)
{
    return base::requestPart(this, QStringLiteral("driver_clock"), clock);
}

} // namespace dbs
} // namespace persistent
} // namespace database
