#include "ps_users.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_users_t::ps_users_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_users_t>("ps_users_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
