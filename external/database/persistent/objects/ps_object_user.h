#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A user of the panel: a name, the permission bits and the hash of the PIN.
// User "0" is the anonymous user and "99" the administrator. The keys are
// declared here, on the class itself, because users are copied by their own
// properties.
class DATABASE_EXPORT ps_object_user_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, name, Name)
    // USER_PERMISSION bits; -1 grants everything.
    DB_PROPERTY(int, perm, Perm)
    // The PIN hash, or empty for a user without PIN.
    DB_PROPERTY(QString, pin, Pin)

public:
    enum USER_PERMISSION
    {
        USER_PERMISSION_NONE = 0,
        USER_PERMISSION_VIEW = 0x1,
        USER_PERMISSION_OPERATION = 0x2,
        USER_PERMISSION_SCHEDULES = 0x4,
        USER_PERMISSION_SCENARY = 0x8,
        USER_PERMISSION_PRESENCE_SIMULATION = 0x10,
        USER_PERMISSION_USER_PREF = 0x20,
        USER_PERMISSION_ADMIN_PREF = 0x8000,
    };
    Q_ENUM(USER_PERMISSION)

    Q_INVOKABLE explicit ps_object_user_t(QObject* parent = nullptr);
    ps_object_user_t(const QString& name, int perm, const QString& pin, QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_users_map = QMap<QString, database::persistent::objects::ps_object_user_t*>;
