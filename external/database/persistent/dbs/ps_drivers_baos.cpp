#include "ps_drivers_baos.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_drivers_baos_t::ps_drivers_baos_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_drivers_baos_t>("ps_drivers_baos_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
