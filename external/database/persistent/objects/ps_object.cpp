#include "ps_object.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_t::ps_object_t(QObject* parent) : base::topicbase_t(parent) { }

ps_object_t::ps_object_t(bool enabled, int order, int delay, const definition::type_object_t& type,
    const QString& id, const QString& value, QObject* parent)
    : base::topicbase_t(parent)
    , m_enabled(enabled)
    , m_id(id)
    , m_delay(delay)
    , m_order(order)
    , m_type(type.ToString())
    , m_value(value)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_t>("ps_object_t");
    // Also known by its spelled-out QMap name, which Qt registers by itself.
    base::registerMapType<ps_objects_map>("ps_objects_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
