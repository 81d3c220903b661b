/*
 * Builds schedule tasks from a pattern of six fields, in the order minute, hour, day, month,
 * weekday and year.
 */
#include "ps_object_cron.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_cron_t::ps_object_cron_t(QObject* parent) : ps_object_schedule_task_t(parent)
{
    // The base constructor gets only the parent, so the midnight pattern is set afterwards. Half
    // past six every day would be "30 6 * * * *".
    setPattern(QStringLiteral("0 0 * * * *"));
}

ps_object_cron_t::ps_object_cron_t(const QString& minute, const QString& hour, const QString& day,
    const QString& month, const QString& weekday, const QString& year, const QString& from, const QString& to,
    const ps_objects_map* actions, QObject* parent)
    : ps_object_schedule_task_t({ minute, hour, day, month, weekday, year }, from, to, actions, parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_cron_t>("ps_object_cron_t");
    base::registerMapType<ps_crons_map>("ps_crons_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
