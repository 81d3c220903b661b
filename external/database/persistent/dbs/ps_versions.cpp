/*
 * Registers the versions section under its class name when the library is loaded, so no caller has
 * to do it.
 */
#include "ps_versions.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_versions_t::ps_versions_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_versions_t>("ps_versions_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
