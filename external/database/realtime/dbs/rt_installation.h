#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/rt_object_installation_cloud.h"
#include "../objects/rt_object_installation_mqtt_device.h"

#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The installation the core serves: its id and description, its master
// client, its cloud access and the clients its broker admits.
class DATABASE_EXPORT rt_installation_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, installation_id, Installation_id)
    DB_PROPERTY(QString, description, Description)
    // The serial of the installation's master client.
    DB_PROPERTY(QString, master, Master)
    DB_PROPERTY(bool, cloud_enabled, Cloud_enabled)
    DB_PART(database::realtime::objects::rt_object_installation_cloud_t, cloud, Cloud)
    // Device key to client.
    DB_PROPERTY(rt_installation_mqtt_devices_map, mqtt_devices, Mqtt_devices)

public:
    Q_INVOKABLE explicit rt_installation_t(QObject* parent = nullptr);

    QString getInstallationid() const { return m_installation_id; }
    rt_installation_mqtt_devices_map getMqttDevices() const { return m_mqtt_devices; }
    // The client under key, or null.
    objects::rt_object_installation_mqtt_device_t* list(const QString& key) const;

    bool requestSetCloudEnabled(bool enabled);
    bool requestSetDescription(const QString& description);
    bool requestSetDeleteMqttDevice(const QString& key);
};

} // namespace dbs
} // namespace realtime
} // namespace database
