#include "ps_rules.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_rules_t::ps_rules_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_rules_t>("ps_rules_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
