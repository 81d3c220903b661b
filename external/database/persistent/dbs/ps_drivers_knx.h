#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/drivers/ps_object_drivers_knx_bus.h"

namespace database {
namespace persistent {
namespace dbs {

// The "driver_knx" part of the "drivers" section: the KNX bus drivers by bus
// key. The buses read from a project are children of this object; buses
// handed in through the bus setter stay with their owner.
class DATABASE_EXPORT ps_drivers_knx_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(ps_drivers_knx_bus_map, bus, Bus)
    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit ps_drivers_knx_t(QObject* parent = nullptr);

    // The bus driver under key, or null.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* list_bus(
        const QString& key) const
    {
        return m_bus.value(key);
    }

    bool requestSetBus(
        const QString& key, database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* bus);
};

} // namespace dbs
} // namespace persistent
} // namespace database
