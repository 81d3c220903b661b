/*
 * Registers the rules section at load time and requests changes to one rule by its key.
 */
#include "ps_rules.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_rules_t::ps_rules_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
// The unnamed namespace keeps this function local, so other section files can reuse its name.
void registerTypes()
{
    base::registerObjectType<ps_rules_t>("ps_rules_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_rules_t::requestSetRules(const QString& key, objects::ps_object_rules_t* rule)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, rule);
}

} // namespace dbs
} // namespace persistent
} // namespace database
