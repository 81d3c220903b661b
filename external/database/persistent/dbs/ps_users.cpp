/*
 * Registers the users section as a type when the library is loaded, and turns changes to its users
 * into requests on objects_list, one entry by key or the whole map at once.
 */
#include "ps_users.h"

#include "../../base/registration.h"
#include "../../base/request.h"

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

bool ps_users_t::requestSetUser(const QString& key, objects::ps_object_user_t* user)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, user);
}

bool ps_users_t::requestSetUsers(const ps_users_map& users)
{
    // Replaces the whole property, so users absent from the map are dropped.
    return base::request(
        this, QStringLiteral("objects_list"), base::takeValuePayload(QVariant::fromValue(users)));
}

} // namespace dbs
} // namespace persistent
} // namespace database
