/*
 * Builds schedule tasks tied to a sun event and registers the class and its map type during static
 * initialisation. The full constructor puts "*" in the first two pattern fields, minute and hour,
 * and hands the dates, from, to and the actions to the base class; only type and offset are kept
 * here.
 */
#include "ps_object_astro.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_astro_t::ps_object_astro_t(QObject* parent) : ps_object_schedule_task_t(parent) { }

ps_object_astro_t::ps_object_astro_t(const definition::type_sun_t& type, int offset, const QString& day,
    const QString& month, const QString& weekday, const QString& year, const QString& from, const QString& to,
    const ps_objects_map* actions, QObject* parent)
    : ps_object_schedule_task_t(
        { QStringLiteral("*"), QStringLiteral("*"), day, month, weekday, year }, from, to, actions, parent)
    , m_type(type.ToString())
    , m_offset(offset)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_astro_t>("ps_object_astro_t");
    base::registerMapType<ps_astro_map>("ps_astro_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
