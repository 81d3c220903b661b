/*
 * Registers the general section's type while the library loads; the section's data lives entirely
 * in the properties its header declares.
 */
#include "ps_general.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_general_t::ps_general_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_general_t>("ps_general_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
