#include "ps_scenary.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_scenary_t::ps_scenary_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_scenary_t>("ps_scenary_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
