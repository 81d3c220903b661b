#include "ps_notify.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_notify_t::ps_notify_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_notify_t>("ps_notify_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
