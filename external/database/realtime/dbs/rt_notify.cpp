/*
 * Finds notifications in two separate maps, system and user, so a key is looked up only in the one
 * asked for. Resets are sent as requests.
 */
#include "rt_notify.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace realtime {
namespace dbs {

rt_notify_t::rt_notify_t(QObject* parent) : base::topicbase_t(parent) { }

objects::rt_object_notify_t* rt_notify_t::syslist(const QString& key) const
{
    return m_sys_notify.value(key, nullptr);
}

objects::rt_object_notify_t* rt_notify_t::userlist(const QString& key) const
{
    return m_user_notify.value(key, nullptr);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_notify_t>("rt_notify_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_notify_t::requestResetSysNotification()
{
    // Sends an empty object rather than null, so the request is for a map without entries, not for
    // deleting the key.
    return base::request(this, QStringLiteral("sys_notify"), QJsonObject());
}

bool rt_notify_t::requestResetUserNotification()
{
    return base::request(this, QStringLiteral("user_notify"), QJsonObject());
}

} // namespace dbs
} // namespace realtime
} // namespace database
