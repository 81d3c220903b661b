/*
 * Registers the BAOS part of the drivers section at load time and phrases changes to it as
 * requests, either for its enabled flag or for a single bus.
 */
#include "ps_drivers_baos.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_drivers_baos_t::ps_drivers_baos_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_baos_t>("ps_drivers_baos_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_drivers_baos_t::requestSetEnabled(bool enabled)
{
    return base::request(this, QStringLiteral("enabled"), enabled);
}

// The request names just the entry under key, so the caller need not pass the whole bus map.
bool ps_drivers_baos_t::requestSetBus(const QString& key, objects::drivers::ps_object_drivers_baos_bus_t* bus)
{
    return base::requestKeyed(this, QStringLiteral("bus"), key, bus);
}

} // namespace dbs
} // namespace persistent
} // namespace database
