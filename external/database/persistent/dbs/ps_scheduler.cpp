#include "ps_scheduler.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_scheduler_t::ps_scheduler_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_scheduler_t>("ps_scheduler_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
