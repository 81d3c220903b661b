/*
 * Builds an element's schedule, empty or from given task maps, and registers the schedule class
 * and its keyed map by name as the library loads.
 */
#include "ps_object_scheduler.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_scheduler_t::ps_object_scheduler_t(QObject* parent) : base::topicbase_t(parent) { }

// Either map pointer may be null, which gives an empty list. Otherwise the map is copied, but its
// entries still point to the caller's tasks.
ps_object_scheduler_t::ps_object_scheduler_t(const QString& name, bool enabled, const ps_crons_map* crons,
    const ps_astro_map* astro, int permission, const QString& elementId, QObject* parent)
    : base::topicbase_t(parent)
    , m_name(name)
    , m_enabled(enabled)
    , m_cron_list(crons ? *crons : ps_crons_map())
    , m_astro_list(astro ? *astro : ps_astro_map())
    , m_permission(permission)
    , m_id_element(elementId)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_scheduler_t>("ps_object_scheduler_t");
    base::registerMapType<ps_schedulers_map>("ps_schedulers_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
