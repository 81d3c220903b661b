#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_notify.h"

namespace database {
namespace persistent {
namespace dbs {

// The "notify" section: the notifications the project can raise, by
// notification key, and how many raised notifications the core keeps. The
// notifications read from a project are children of the section; those handed
// in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_notify_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    // How many system and user notifications the core keeps.
    DB_PROPERTY_D(int, maxSysNotification, MaxSysNotification, 25)
    DB_PROPERTY_D(int, maxUserNotification, MaxUserNotification, 25)
    DB_PROPERTY(ps_notify_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_notify_t(QObject* parent = nullptr);

    ps_notify_map getObjects() const { return m_objects_list; }
    // The notification under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetNotification(
        const QString& key, database::persistent::objects::ps_object_notify_t* notification);
    bool requestSetEnabled(bool enabled);
};

} // namespace dbs
} // namespace persistent
} // namespace database
