#include "ps_elements.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_elements_t::ps_elements_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_elements_t>("ps_elements_t");
    base::registerMapType<map_stringlist>("map_stringlist");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
