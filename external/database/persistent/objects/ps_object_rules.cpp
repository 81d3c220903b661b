/*
 * Builds logic rules, empty or from given values, and registers the rule class and its keyed map
 * by name as the library loads.
 */
#include "ps_object_rules.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_rules_t::ps_object_rules_t(QObject* parent) : base::topicbase_t(parent) { }

// The type arrives as a definition value but is stored as its text. The three rule texts are kept
// exactly as given; nothing here parses them.
ps_object_rules_t::ps_object_rules_t(bool enabled, const definition::type_rules_t& type, const QString& name,
    const QString& when_, const QString& then_, const QString& else_, int permission, QObject* parent)
    : base::topicbase_t(parent)
    , m_name(name)
    , m_enabled(enabled)
    , m_type(type.ToString())
    , m_when_(when_)
    , m_then_(then_)
    , m_else_(else_)
    , m_permission(permission)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_rules_t>("ps_object_rules_t");
    base::registerMapType<ps_rules_map>("ps_rules_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
