/*
 * Registers the KNX part of the drivers section at load time and requests changes to one bus at a
 * time, by its key.
 */
#include "ps_drivers_knx.h"

#include "../../base/registration.h"
#include "../../base/request.h"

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
// Runs during static initialisation, so registerTypes must not depend on a QCoreApplication.
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_drivers_knx_t::requestSetBus(const QString& key, objects::drivers::ps_object_drivers_knx_bus_t* bus)
{
    return base::requestKeyed(this, QStringLiteral("bus"), key, bus);
}

} // namespace dbs
} // namespace persistent
} // namespace database
