#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/drivers/ps_object_driver_internal_sensor.h"

namespace database {
namespace persistent {
namespace dbs {

// The "driver_internal" part of the "drivers" section: the sensors built into
// the panel. A new one lists the four sensors a panel has, all off; a project
// may list others, which are kept as they are.
class DATABASE_EXPORT ps_drivers_internal_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(ps_drivers_internal_sensors_map, sensors, Sensors)

public:
    Q_INVOKABLE explicit ps_drivers_internal_t(QObject* parent = nullptr);

    // The sensor named name, or null.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_driver_internal_sensor_t* getSensor(
        const QString& name) const
    {
        return m_sensors.value(name);
    }
};

} // namespace dbs
} // namespace persistent
} // namespace database
