#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/rt_object_notify.h"

namespace database {
namespace realtime {
namespace dbs {

// The notifications the core has raised: its own (system) and those of the
// project's notification definitions (user), each keyed by the unix
// timestamp of the moment it was raised.
class DATABASE_EXPORT rt_notify_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(rt_notify_map, sys_notify, Sys_notify)
    DB_PROPERTY(rt_notify_map, user_notify, User_notify)

public:
    Q_INVOKABLE explicit rt_notify_t(QObject* parent = nullptr);

    rt_notify_map getSysNotify() const { return m_sys_notify; }
    rt_notify_map getUserNotify() const { return m_user_notify; }
    // The system or user notification under key, or null.
    objects::rt_object_notify_t* syslist(const QString& key) const;
    objects::rt_object_notify_t* userlist(const QString& key) const;

    // Empty the system or the user notifications.
    bool requestResetSysNotification();
    bool requestResetUserNotification();
};

} // namespace dbs
} // namespace realtime
} // namespace database
