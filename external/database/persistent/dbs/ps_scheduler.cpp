/*
 * Registers the schedules section at load time and requests changes to one schedule by its key.
 */
#include "ps_scheduler.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_scheduler_t::ps_scheduler_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    // The registered name is the class name without its namespaces, not the section name
    // "schedulers".
    base::registerObjectType<ps_scheduler_t>("ps_scheduler_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_scheduler_t::requestSetSchedulers(const QString& key, objects::ps_object_scheduler_t* scheduler)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, scheduler);
}

} // namespace dbs
} // namespace persistent
} // namespace database
