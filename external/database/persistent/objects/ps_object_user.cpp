/*
 * Builds panel users and registers their class and keyed map by name as the library loads.
 */
#include "ps_object_user.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_user_t::ps_object_user_t(QObject* parent) : base::topicbase_t(parent) { }

// The pin is stored as given, without hashing, so the caller must pass the hash and not the
// digits.
ps_object_user_t::ps_object_user_t(const QString& name, int perm, const QString& pin, QObject* parent)
    : base::topicbase_t(parent), m_name(name), m_perm(perm), m_pin(pin)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_user_t>("ps_object_user_t");
    base::registerMapType<ps_users_map>("ps_users_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
