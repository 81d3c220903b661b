#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>

namespace database {
namespace realtime {
namespace objects {

// A client the core's broker admits for this installation: a paired app or
// another MQTT client. The installation master is one of them, known by its
// serial.
class DATABASE_EXPORT rt_object_installation_mqtt_device_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, username, Username)
    DB_PROPERTY(QString, serial, Serial)
    DB_PROPERTY(QString, description, Description)
    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit rt_object_installation_mqtt_device_t(QObject* parent = nullptr);

    bool requestSetEnabled(bool enabled);
    bool requestSetDescription(const QString& description);
};

} // namespace objects
} // namespace realtime
} // namespace database

using rt_installation_mqtt_devices_map
    = QMap<QString, database::realtime::objects::rt_object_installation_mqtt_device_t*>;
