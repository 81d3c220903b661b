#pragma once

#include "../../../base/properties.h"

#include "../../../definition/type_interfaces_baos.h"
#include "ps_object_driver_baos_bus_detail.h"
#include "ps_object_drivers_bus.h"

#include <QMap>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// A BAOS bus driver: the interface it reaches the bus through. It owns its
// parameters and always has some.
class DATABASE_EXPORT ps_object_drivers_baos_bus_t : public ps_object_drivers_bus_t
{
    Q_OBJECT

    DB_PART(database::persistent::objects::drivers::ps_object_driver_baos_bus_detail_t, params, Params)

public:
    Q_INVOKABLE explicit ps_object_drivers_baos_bus_t(QObject* parent = nullptr);
    ps_object_drivers_baos_bus_t(bool enabled, int init_loop_interval,
        const definition::type_interfaces_baos_t& type, ps_object_driver_baos_bus_detail_t* params,
        QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

using ps_drivers_baos_bus_map
    = QMap<QString, database::persistent::objects::drivers::ps_object_drivers_baos_bus_t*>;
