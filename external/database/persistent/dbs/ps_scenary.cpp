/*
 * Registers the scenes section at load time and requests changes to one scene by its key.
 */
#include "ps_scenary.h"

#include "../../base/registration.h"
#include "../../base/request.h"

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

bool ps_scenary_t::requestSetScenary(const QString& key, objects::ps_object_scenary_t* scenary)
{
    // The path names the "objects_list" property, and the caller gets the result of requestKeyed
    // unchanged.
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, scenary);
}

} // namespace dbs
} // namespace persistent
} // namespace database
