#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_user.h"

namespace database {
namespace persistent {
namespace dbs {

// The "users" section: the users of the panel by user key.
// The users read from a project are children of the section; users
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_users_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(ps_users_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_users_t(QObject* parent = nullptr);

    ps_users_map getObjects() const { return m_objects_list; }
    // The user under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetUser(const QString& key, database::persistent::objects::ps_object_user_t* user);
    // The users of the map are set under their keys; an empty map removes every user.
    bool requestSetUsers(const ps_users_map& users);
};

} // namespace dbs
} // namespace persistent
} // namespace database
