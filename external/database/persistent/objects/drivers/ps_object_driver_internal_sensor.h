#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// One sensor built into the panel (humidity, light, proximity, temperature).
class DATABASE_EXPORT ps_object_driver_internal_sensor_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit ps_object_driver_internal_sensor_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

// The built-in sensors by name: "humidity", "lux", "proximity", "temperature".
using ps_drivers_internal_sensors_map
    = QMap<QString, database::persistent::objects::drivers::ps_object_driver_internal_sensor_t*>;
