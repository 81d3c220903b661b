#include "ps_items.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_items_t::ps_items_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_items_t>("ps_items_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
