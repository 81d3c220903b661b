#pragma once

#include "storecore/stores_global.h"

#include <database/realtime/objects/rt_object_installation_mqtt_device.h>

#include <QMap>
#include <QObject>
#include <QString>

// The client devices (MQTT users) the core knows, as the database manager
// hands them over. Only what the manager calls is here so far; the list
// model of the client-devices page (roles, rows, views) completes it.
class STORES_EXPORT UsersModel : public QObject
{
    Q_OBJECT

public:
    using UserMap = QMap<QString, database::realtime::objects::rt_object_installation_mqtt_device_t*>;

    Q_INVOKABLE explicit UsersModel(QObject* parent = nullptr);

    // Takes user under key (null removes the key); the model releases the
    // user it replaces.
    void setUser(const QString& key, database::realtime::objects::rt_object_installation_mqtt_device_t* user);
    // Replaces every user with a copy of users.
    void setObjectsList(const UserMap& users);

    Q_INVOKABLE int count() const { return m_users.size(); }
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t* getInstanceByKey(
        const QString& key) const;

signals:
    void usersChanged();

private:
    UserMap m_users;
};
